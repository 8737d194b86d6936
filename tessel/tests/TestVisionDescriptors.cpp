#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/MobileNetFeaturePrint.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "data/media/VisionedMediaItemBuilder.h"

using namespace tessel::data;
using namespace tesseltest;

namespace {

FaceListPtr someFaces()
{
    return std::make_shared<FaceList>(FaceList{face([](FaceBuilder& b) { b.setBoundingBox(tessel::geometry::Rect(0.1f, 0.1f, 0.2f, 0.2f)); })});
}

} // namespace

class TestVisionDescriptors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyDescriptors()
    {
        const VisionDescriptorsPtr empty = VisionDescriptorsBuilder().build();
        QVERIFY(!empty->aestheticsScore() && !empty->faces() && !empty->saliencyMap() && !empty->categories());
        QCOMPARE(q(empty->toString()),
                 QString("VisionDescriptors(aestheticsScore=null, aestheticsAttributes=null, convenienceClassification=null, "
                         "featurePrint=null, faces=null, saliencyRegion=null, imageQualityAssessment=null, categories=null)"));
        QCOMPARE(empty->hashCode(), 0);
    }

    void scores()
    {
        for (float score : {0.0f, -0.0f, 1.0f})
            QVERIFY(VisionDescriptorsBuilder().setAestheticsScore(score).buildOrNull());
        QCOMPARE(failureOf([] { VisionDescriptorsBuilder().setAestheticsScore(1.0000001f).build(); }),
                 QString("InvalidArgument: AestheticsScore must be null or in 0..1 but was 1.0000001."));
        QCOMPARE(failureOf([] { VisionDescriptorsBuilder().setAestheticsScore(NAN).build(); }),
                 QString("InvalidArgument: AestheticsScore must be null or in 0..1 but was NaN."));
        VisionDescriptorsBuilder builder;
        builder.setAestheticsScore(2.0f);
        QVERIFY(!builder.buildOrNull());
        QCOMPARE(*builder.aestheticsScore(), 2.0f);
        QCOMPARE(*builder.setAestheticsScore(0.5f).build()->aestheticsScore(), 0.5f);
    }

    void copying()
    {
        const FaceListPtr faces = someFaces();
        VisionDescriptorsBuilder builder;
        builder.setFaces(faces).setAestheticsScore(0.3f);
        builder.copyFrom(*VisionDescriptorsBuilder().setFaces(std::make_shared<FaceList>()).build());
        QVERIFY(builder.faces() == faces);
        QCOMPARE(*builder.aestheticsScore(), 0.3f);
        const FaceListPtr others = someFaces();
        builder.copyFrom(*VisionDescriptorsBuilder().setFaces(others).setAestheticsScore(0.9f).build());
        QVERIFY(builder.faces() == others);
        QCOMPARE(*builder.aestheticsScore(), 0.9f);
        // the very list object travels into the built descriptors
        QVERIFY(builder.build()->faces() == others);
    }

    void mapsTakeNoPartInEquality()
    {
        const auto map1 = std::make_shared<SaliencyMap>(1, 1, std::vector<float>{0.5f});
        const auto map2 = std::make_shared<SaliencyMap>(1, 1, std::vector<float>{0.9f});
        const auto categories = std::make_shared<Categories>(std::vector<float>{0.1f, 0.2f});
        const auto a = VisionDescriptorsBuilder().setSaliencyMap(map1).setCategories(categories).setAestheticsScore(0.5f).build();
        const auto b = VisionDescriptorsBuilder().setSaliencyMap(map2).setCategories(categories).setAestheticsScore(0.5f).build();
        QVERIFY(a->equals(*b));
        QCOMPARE(a->hashCode(), b->hashCode());
        int32_t h = floatBits(0.5f);
        for (int i = 0; i < 6; ++i)
            h = mix(h, 0);
        h = mix(h, categories->hashCode());
        QCOMPARE(a->hashCode(), h);
        QVERIFY(!a->equals(*VisionDescriptorsBuilder().setAestheticsScore(0.5f).build()));
    }

    void visionedItems()
    {
        QCOMPARE(failureOf([] { VisionedMediaItemBuilder().setAestheticsScore(2.0f).build(); }),
                 QString("InvalidArgument: Required id was null."));
        const auto print = std::make_shared<MobileNetFeaturePrint>(std::vector<float>(160, 0.5f));
        VisionedMediaItemBuilder builder;
        builder.setId(MediaId("v")).setWidth(400).setHeight(300).setTimestamp(77).setAestheticsScore(0.25f)
            .setFeaturePrint(print).setFaces(someFaces());
        const VisionedMediaItemPtr item = builder.build();
        QCOMPARE(item->width(), 400);
        QCOMPARE(*item->aestheticsScore(), 0.25f);
        QVERIFY(item->featurePrint() == print);

        const VisionedMediaItemPtr again = VisionedMediaItemBuilder(*item).build();
        QVERIFY(item->equals(static_cast<const MediaItem&>(*again)));
        QCOMPARE(item->hashCode(), again->hashCode());

        VisionedMediaItemBuilder changed(*item);
        QCOMPARE(*changed.width(), 400);
        QCOMPARE(changed.setWidth(800).build()->width(), 800);

        const MediaItemPtr plain = MediaItemBuilder(*item).build();
        QVERIFY(!plain->equals(*item));
        QVERIFY(!item->equals(*plain));
        const auto descriptors = VisionDescriptorsBuilder(*item).build();
        QCOMPARE(item->hashCode(), mix(plain->hashCode(), descriptors->hashCode()));

        const QString text = q(item->toString());
        QVERIFY(text.startsWith("VisionedMediaItem(id=MediaId(value=v), timestamp=77, width=400, height=300, coordinate=null, "
                                "screenshot=false, rating=0, favorite=false, digitalZoomRatio=null, aestheticsScore=0.25, "));
        QVERIFY(text.contains(", faces=[Face(boundingBox=Rect(left=0.1, top=0.1, width=0.2, height=0.2), captureQuality=0.0)], "
                              "imageQualityAssessment=null, categories=null, saliencyRegion=null)"));
        QVERIFY(text.endsWith(", saliencyRegion=null)"));

        // an empty faces list is not copied, so the rebuilt item has none
        const VisionedMediaItemPtr noFaces =
            visionedMediaItem([](VisionedMediaItemBuilder& b) { b.setId(MediaId("n")).setWidth(1).setHeight(1).setFaces(std::make_shared<FaceList>()); });
        QVERIFY(noFaces->faces());
        QVERIFY(!VisionedMediaItemBuilder(*noFaces).build()->faces());

        const VisionedMediaItemPtr viaValues = visionedMediaItem(*plain, *descriptors, [](VisionedMediaItemBuilder& b) { b.setRating(5); });
        QCOMPARE(viaValues->rating(), 5);
        QVERIFY(viaValues->featurePrint() == print);
    }
};

RK_REGISTER_TEST(TestVisionDescriptors)
#include "TestVisionDescriptors.moc"
