#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/quality/ImageQualityAssessment.h"
#include "data/quality/ImageQualityRating.h"

using namespace tessel::data;
using namespace tesseltest;

namespace {

BlockResults block(double raw, const CorrectionFactors& factors = CorrectionFactors(1, 2, 3))
{
    return BlockResults(1, 2, raw, 7, factors, 0.5, 0.25, 0.125, false);
}

ImageQualityParameters parameters(double sharpness, double resolution = 2.0)
{
    return ImageQualityParameters(sharpness, 0.1, 0.2, resolution, 0.3, 0.4, true, {block(1.0)}, {});
}

} // namespace

class TestImageQualityData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comparisons()
    {
        QVERIFY(CorrectionFactors(NAN, 0, 0) == CorrectionFactors(NAN, 0, 0));
        QVERIFY(!(CorrectionFactors(0, 0, 0) == CorrectionFactors(-0.0, 0, 0)));
        QVERIFY(!(block(1.0, CorrectionFactors(0, 0, 0)) == block(1.0, CorrectionFactors(-0.0, 0, 0))));
        QVERIFY(block(NAN) == block(NAN));
        const ImageQualityParameters withNaN = parameters(NAN);
        QVERIFY(!(withNaN == parameters(NAN)));
        QVERIFY(withNaN == withNaN);
        QVERIFY(parameters(0.0) == parameters(-0.0));
        QVERIFY(!(parameters(1.0) == parameters(1.0).withHighLumBlockResults({block(1.0), block(2.0)})));
        QVERIFY(parameters(1.0) == parameters(1.0).withIsGraphic(false).withIsGraphic(true));
    }

    void assessments()
    {
        const ImageQualityAssessment a(parameters(1.0, 2.0), tessel::geometry::Size(4000, 3000));
        const ImageQualityAssessment b(parameters(1.0, 5.0), tessel::geometry::Size(4000, 3000));
        QVERIFY(!(a == b));
        QCOMPARE(a.hashCode(), b.hashCode());
        QCOMPARE(q(a.toString()), QString("ImageQualityParameters(sharpness=1.0, noise=0.1, texture=0.2, jpeg=0.3, "
                                          "structThr=0.4, isGraphic=true, imageSize=Size(width=4000.0, height=3000.0))"));
        int32_t h = doubleBits(1.0);
        for (double v : {0.1, 0.2, 0.3, 0.4})
            h = mix(h, doubleBits(v));
        h = mix(h, 1231);
        h = mix(h, mix(1, block(1.0).hashCode()));
        h = mix(h, 1);
        h = mix(h, tessel::geometry::Size(4000, 3000).hashCode());
        QCOMPARE(a.hashCode(), h);
    }

    void texts()
    {
        QCOMPARE(q(CorrectionFactors(1, 2.5, -3).toString()),
                 QString("CorrectionFactors(lightCorrection=1.0, clippingFactor=2.5, contrastEdgeFactor=-3.0)"));
        QCOMPARE(q(block(1.0).toString()),
                 QString("BlockResults(hInd=1, wInd=2, rawSharpness=1.0, structure=7, corrFactors=CorrectionFactors("
                         "lightCorrection=1.0, clippingFactor=2.0, contrastEdgeFactor=3.0), texture=0.5, jpeg=0.25, "
                         "noise=0.125, isGraphic=false)"));
        QVERIFY(q(parameters(1.0).toString()).endsWith(", highLumBlockResults=[" + q(block(1.0).toString()) + "], lowLumBlockResults=[])"));
        const ImageQualityRating resolutionOnly(0.7f, -1, -1, -1, -1, 0.7f, false, ImageQualitySmiley::GREEN,
                                                ImageQualitySmiley::NONE, ImageQualitySmiley::NONE,
                                                ImageQualitySmiley::NONE, ImageQualitySmiley::NONE,
                                                ImageQualitySmiley::GREEN);
        QCOMPARE(resolutionOnly.sharpnessRating(), -1.0f);
        QVERIFY(resolutionOnly.qualityJPEG() == ImageQualitySmiley::NONE);
        QCOMPARE(q(resolutionOnly.toString()),
                 QString("ImageQualityRating(score=0.7, sharpnessRating=-1.0, noiseRating=-1.0, textureRating=-1.0, "
                         "jpegRating=-1.0, resolutionRating=0.7, detailed=false, qualityScore=GREEN, qualitySharpness=NONE, "
                         "qualityNoise=NONE, qualityTexture=NONE, qualityJPEG=NONE, qualityResolution=GREEN)"));
        QCOMPARE(int(ImageQualitySmiley::YELLOW), 2);
    }

    void copiesAndPositions()
    {
        const BlockResults b = block(1.0);
        QCOMPARE(b.withNoise(9.0).noise(), 9.0);
        QCOMPARE(b.withNoise(9.0).rawSharpness(), 1.0);
        QCOMPARE(b.component3(), 1.0);
        QCOMPARE(CorrectionFactors(1, 2, 3).component2(), 2.0);
        QCOMPARE(parameters(1.0).component4(), 2.0);
        QCOMPARE(int(b.hashCode()), int(block(1.0).hashCode()));
    }

    void nanEqualsOnlyNaN()
    {
        // The tiny number whose low half holds NaN's high bits hashes like NaN,
        // but is no NaN: records holding it and NaN differ.
        const double tiny = std::bit_cast<double>(uint64_t(0x000000007ff80000));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(block(nan) == block(std::nan("7")));
        QVERIFY(!(block(nan) == block(tiny)));
        QVERIFY(!(block(tiny) == block(nan)));
        QVERIFY(block(tiny) == block(tiny));
    }
};

RK_REGISTER_TEST(TestImageQualityData)
#include "TestImageQualityData.moc"
