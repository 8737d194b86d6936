#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/vision/AestheticsAttributes.h"
#include "data/vision/Categories.h"
#include "data/vision/ClipFeaturePrint.h"
#include "data/vision/ConvenienceClassification.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/GeneralOccasionVector.h"
#include "data/vision/MobileNetFeaturePrint.h"
#include "data/vision/SunsetCategories.h"

using namespace tessel::data;
using namespace tessel::geometry;
using namespace tesseltest;

class TestVisionValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void categoryVectors()
    {
        std::vector<float> all(25);
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = float(i) / 100.0f;
        QCOMPARE(Categories(all).values().size(), size_t(25));
        QCOMPARE(Categories(all).values().at(Categories::Labels::Winter), 0.24f);

        const Categories three({0.1f, 0.2f, 0.3f});
        QCOMPARE(three.values().size(), size_t(3));
        QVERIFY(three.values().count(Categories::Labels::Baby));
        QCOMPARE(Categories::labels().size(), size_t(25));
        QCOMPARE(three.labelNames().size(), size_t(25));
        QCOMPARE(q(three.labelNames()[18]), QString("OldCivilisations"));

        std::vector<float> thirty(30, 0.5f);
        const Categories long1(thirty);
        QCOMPARE(long1.values().size(), size_t(25));
        QCOMPARE(long1.inputValues().size(), size_t(30));
        thirty[27] = 0.9f;
        const Categories long2(thirty);
        QVERIFY(long1.equals(long2));
        QCOMPARE(long1.hashCode(), long2.hashCode());

        QVERIFY(!Categories({0.5f}).equals(GeneralOccasionVector({0.5f})));
        QVERIFY(!Categories({0.5f}).equals(SunsetCategories({0.5f})));
        QVERIFY(!Categories({0.5f}).equals(Categories({0.25f})));
        QCOMPARE(q(Categories({0.25f, 0.5f}).toString()), QString("ProbabilityVector(values={Abstract=0.25, Animals=0.5})"));
        QCOMPARE(q(GeneralOccasionVector({}).toString()), QString("ProbabilityVector(values={})"));
        QCOMPARE(q(GeneralOccasionVector({1, 2, 3, 4, 5}).toString()),
                 QString("ProbabilityVector(values={Family=1.0, FreeTime=2.0, General=3.0, Travel=4.0})"));
        // values are not validated
        QVERIFY(std::isnan(SunsetCategories({NAN}).values().at(SunsetCategories::Labels::Sunset)));
        // a map's hash: the sum of key hash ^ value hash, the key hashed by its entry name
        QCOMPARE(Categories({0.25f, 0.5f}).hashCode(),
                 int32_t(uint32_t(asciiHash("Abstract") ^ floatBits(0.25f)) + uint32_t(asciiHash("Animals") ^ floatBits(0.5f))));
    }

    void labelTexts()
    {
        QCOMPARE(q(Categories::label(Categories::Labels::BeachVacation)), QString("Beach Vacation"));
        QCOMPARE(q(Categories::label(Categories::Labels::CityBreak)), QString("Citybreak"));
        QCOMPARE(q(Categories::label(Categories::Labels::OldCivilisations)), QString("Old civilisations"));
        QCOMPARE(q(Categories::label(Categories::Labels::Winter)), QString("Winter landscape"));
        QCOMPARE(q(Categories::name(Categories::Labels::Winter)), QString("Winter"));
        QCOMPARE(int(Categories::Labels::Wedding), 23);
        QCOMPARE(q(GeneralOccasionVector::label(GeneralOccasionVector::Labels::FreeTime)), QString("Free time"));
        QCOMPARE(int(GeneralOccasionVector::Labels::Travel), 3);
        QCOMPARE(q(SunsetCategories::label(SunsetCategories::Labels::Nosunset)), QString("Nosunset"));
    }

    void aestheticsAttributes()
    {
        QCOMPARE(failureOf([] { AestheticsAttributes(-1, 1, -1, 1, 0, 0); }), QString("no failure"));
        QCOMPARE(failureOf([] { AestheticsAttributes(2, 0, 0, 0, 0, 3); }),
                 QString("InvalidArgument: ColorHarmony must be in -1.0..1.0 but was 2.0."));
        QCOMPARE(failureOf([] { AestheticsAttributes(0, 0, 0, 0, 0, NAN); }),
                 QString("InvalidArgument: VividColors must be in -1.0..1.0 but was NaN."));
        QCOMPARE(failureOf([] { AestheticsAttributes(0, 0, 0, -1.5f, 0, 0); }),
                 QString("InvalidArgument: InterestingContent must be in -1.0..1.0 but was -1.5."));
        const AestheticsAttributes a(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f);
        QCOMPARE(q(a.toString()), QString("AestheticsAttributes(colorHarmony=0.1, depthOfField=0.2, goodLighting=0.3, "
                                          "interestingContent=0.4, objectEmphasis=0.5, vividColors=0.6)"));
        int32_t h = floatBits(0.1f);
        for (float f : {0.2f, 0.3f, 0.4f, 0.5f, 0.6f})
            h = mix(h, floatBits(f));
        QCOMPARE(a.hashCode(), h);
        QVERIFY(a == AestheticsAttributes(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f));
    }

    void convenience()
    {
        QCOMPARE(failureOf([] { ConvenienceClassification(1.5f); }),
                 QString("InvalidArgument: Confidence must be in 0.0..1.0 but was 1.5."));
        QCOMPARE(failureOf([] { ConvenienceClassification(NAN); }),
                 QString("InvalidArgument: Confidence must be in 0.0..1.0 but was NaN."));
        const float threshold = ConvenienceClassification::convenienceThreshold;
        QVERIFY(!(ConvenienceClassification(0.6629f).confidence() > threshold));
        QVERIFY(ConvenienceClassification(std::nextafter(0.6629f, 1.0f)).confidence() > threshold);
        QCOMPARE(q(ConvenienceClassification(0.5f).toString()), QString("ConvenienceClassification(confidence=0.5)"));
        QCOMPARE(ConvenienceClassification(0.5f).hashCode(), floatBits(0.5f));
    }

    void faces()
    {
        QCOMPARE(failureOf([] { FaceBuilder().setCaptureQuality(7).build(); }),
                 QString("InvalidArgument: Required boundingBox was null."));
        const Rect box(0.1f, 0.2f, 0.3f, 0.4f);
        QCOMPARE(FaceBuilder().setBoundingBox(box).build().captureQuality(), 0.0f);
        QCOMPARE(failureOf([&] { FaceBuilder().setBoundingBox(box).setCaptureQuality(1.0f).build(); }), QString("no failure"));
        QCOMPARE(failureOf([&] { FaceBuilder().setBoundingBox(box).setCaptureQuality(1.5f).build(); }),
                 QString("InvalidArgument: CaptureQuality must be in 0..1 but was 1.5."));
        const Face f = face([&](FaceBuilder& b) { b.setBoundingBox(box).setCaptureQuality(0.5f); });
        QCOMPARE(q(f.toString()),
                 QString("Face(boundingBox=Rect(left=0.1, top=0.2, width=0.3, height=0.4), captureQuality=0.5)"));
        QCOMPARE(f.hashCode(), mix(box.hashCode(), floatBits(0.5f)));
        QVERIFY(f == face([&](FaceBuilder& b) { b.setBoundingBox(box).setCaptureQuality(0.5f); }));
    }

    void featurePrints()
    {
        QCOMPARE(failureOf([] { MobileNetFeaturePrint(std::vector<float>(768, 1.0f)); }),
                 QString("InvalidArgument: Feature vector requires a size of 160 but was 768 for MobileNetFeaturePrint"));
        std::vector<float> values(160, 0.0f);
        values[0] = 1.0f;
        values[1] = 2.0f;
        const MobileNetFeaturePrint print(values);
        QCOMPARE(print.similarity(&print), 1.0);
        QVERIFY(print.isSimilar(&print));
        const MobileNetFeaturePrint zero(std::vector<float>(160, 0.0f));
        QCOMPARE(zero.similarity(&zero), 0.0);
        std::vector<float> negative = values;
        for (float& v : negative)
            v = -v;
        const MobileNetFeaturePrint opposite(negative);
        QCOMPARE(print.similarity(&opposite), -1.0);
        QCOMPARE(similarity(&print, nullptr), -1.0);
        QVERIFY(!isSimilar(nullptr, &print));

        const ClipFeaturePrint clip(std::vector<float>(768, 1.0f));
        QCOMPARE(print.similarity(&clip), -1.0);
        QVERIFY(!print.isSimilar(&clip));
        QVERIFY(!print.equals(clip));
        QCOMPARE(clip.size(), 768);

        // similar only above the threshold
        std::vector<float> a(160, 0.0f), b(160, 0.0f);
        a[0] = 1.0f;
        b[0] = 0.82f;
        b[1] = float(std::sqrt(1.0 - 0.82 * 0.82));
        const MobileNetFeaturePrint pa(a), pb(b);
        const double s = pa.similarity(&pb);
        QVERIFY(std::fabs(s - 0.82) < 1e-6);
        QCOMPARE(pa.isSimilar(&pb), s > 0.82);

        const MobileNetFeaturePrint same(values);
        QVERIFY(print.equals(same));
        int32_t h = 1;
        for (float v : values)
            h = mix(h, floatBits(v));
        QCOMPARE(print.hashCode(), h);
        QVERIFY(q(print.toString()).startsWith("MobileNetFeaturePrint(data=[1.0, 2.0, 0.0"));
    }
};

RK_REGISTER_TEST(TestVisionValues)
#include "TestVisionValues.moc"
