#pragma once

#include <QByteArray>
#include <lcms2.h>

// The colour management module of one conversion: a transform from a source
// profile to sRGB with perceptual intent. Owns the profiles it was given.
class RkColorProfileConverterCmm
{
public:
    RkColorProfileConverterCmm() = default;
    ~RkColorProfileConverterCmm();
    RkColorProfileConverterCmm(const RkColorProfileConverterCmm&) = delete;
    RkColorProfileConverterCmm& operator=(const RkColorProfileConverterCmm&) = delete;

    // Source first, then the destination; false when a profile is missing.
    bool addTransform(cmsHPROFILE profile);
    // Builds the transform; false when the colour spaces are not convertible.
    bool begin();
    bool isValid() const { return myTransform != nullptr; }
    cmsColorSpaceSignature sourceSpace() const { return mySourceSpace; }
    cmsColorSpaceSignature destinationSpace() const { return myDestinationSpace; }
    bool isCmyk() const { return mySourceSpace == cmsSigCmykData; }

    // Channel values in 0..1 in place (four for CMYK, else three); the first
    // three are the output's red, green and blue in 0..1 afterwards.
    void apply(float* values) const;
    // Many colours at once: count sets of four inputs, count sets of three outputs.
    void applyMany(const float* input, float* output, int count) const;

private:
    cmsHPROFILE mySource = nullptr;
    cmsHPROFILE myDestination = nullptr;
    cmsHTRANSFORM myTransform = nullptr;
    cmsColorSpaceSignature mySourceSpace = cmsSigRgbData;
    cmsColorSpaceSignature myDestinationSpace = cmsSigRgbData;
    cmsUInt32Number myInputFormat = 0;
};
