#include "RkColorProfileConverterCmm.h"

#include <cmath>

RkColorProfileConverterCmm::~RkColorProfileConverterCmm()
{
    if (myTransform)
        cmsDeleteTransform(myTransform);
    if (mySource)
        cmsCloseProfile(mySource);
    if (myDestination)
        cmsCloseProfile(myDestination);
}

bool RkColorProfileConverterCmm::addTransform(cmsHPROFILE profile)
{
    if (!profile)
        return false;
    if (!mySource) {
        mySource = profile;
        return true;
    }
    if (!myDestination) {
        myDestination = profile;
        return true;
    }
    cmsCloseProfile(profile);
    return false;
}

bool RkColorProfileConverterCmm::begin()
{
    if (!mySource || !myDestination)
        return false;
    mySourceSpace = cmsGetColorSpace(mySource);
    myDestinationSpace = cmsGetColorSpace(myDestination);
    switch (mySourceSpace) {
    case cmsSigRgbData:
        myInputFormat = TYPE_RGB_FLT;
        break;
    case cmsSigCmykData:
        myInputFormat = TYPE_CMYK_FLT;
        break;
    // The pixel bytes are taken as normalised Lab or XYZ encodings, which the
    // 16-bit forms express directly.
    case cmsSigLabData:
        myInputFormat = TYPE_Lab_16;
        break;
    case cmsSigXYZData:
        myInputFormat = TYPE_XYZ_16;
        break;
    default:
        return false;
    }
    if (myDestinationSpace != cmsSigRgbData)
        return false;
    myTransform = cmsCreateTransform(mySource, myInputFormat, myDestination, TYPE_RGB_FLT, INTENT_PERCEPTUAL,
                                     cmsFLAGS_NOCACHE);
    return myTransform != nullptr;
}

void RkColorProfileConverterCmm::applyMany(const float* input, float* output, int count) const
{
    if (!myTransform || count <= 0)
        return;
    if (myInputFormat == TYPE_RGB_FLT) {
        // Inputs come in sets of four; the transform wants packed triples.
        for (int i = 0; i < count; ++i) {
            float rgb[3] = {input[4 * i], input[4 * i + 1], input[4 * i + 2]};
            cmsDoTransform(myTransform, rgb, output + 3 * i, 1);
        }
        return;
    }
    if (myInputFormat == TYPE_CMYK_FLT) {
        // LittleCMS reads floating-point CMYK as 0..100.
        for (int i = 0; i < count; ++i) {
            float cmyk[4] = {input[4 * i] * 100.0f, input[4 * i + 1] * 100.0f, input[4 * i + 2] * 100.0f,
                             input[4 * i + 3] * 100.0f};
            cmsDoTransform(myTransform, cmyk, output + 3 * i, 1);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        cmsUInt16Number words[3];
        for (int c = 0; c < 3; ++c)
            words[c] = static_cast<cmsUInt16Number>(std::lround(std::clamp(input[4 * i + c], 0.0f, 1.0f) * 65535.0f));
        cmsDoTransform(myTransform, words, output + 3 * i, 1);
    }
}

void RkColorProfileConverterCmm::apply(float* values) const
{
    float input[4] = {values[0], values[1], values[2], isCmyk() ? values[3] : 0.0f};
    float output[3] = {0, 0, 0};
    applyMany(input, output, 1);
    values[0] = output[0];
    values[1] = output[1];
    values[2] = output[2];
}
