#include <QTest>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "curation/Occasion.h"
#include "curation/Ranking.h"
#include "curation/internal/CurationItemHelpers.h"
#include "curation/internal/data/MutableCuratedMediaItem.h"
#include "curation/internal/data/ShuffleGroup.h"
#include "curation/internal/data/TopsisRankingItem.h"
#include "data/media/VisionedMediaItemBuilder.h"
#include "data/quality/ImageQualityAssessment.h"

using namespace tessel;
using namespace tessel::curation;
using namespace curationtest;
namespace ci = tessel::curation::internal;
using namespace tesseltest;

namespace {

data::VisionedMediaItemPtr visioned(const std::string& id)
{
    return data::VisionedMediaItemBuilder()
        .setId(data::MediaId(id))
        .setTimestamp(baseTime)
        .setWidth(4000)
        .setHeight(3000)
        .setRating(3)
        .setAestheticsScore(0.7f)
        .build();
}

data::ImageQualityAssessmentPtr quality(double sharpness, bool graphic)
{
    const data::ImageQualityParameters parameters(sharpness, 0.0, 0.0, 0.0, 0.0, 0.0, graphic, {}, {});
    return std::make_shared<data::ImageQualityAssessment>(parameters, geometry::Size(4000, 3000));
}

} // namespace

class TestCuratedMediaItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void buildFailuresComeInOrder()
    {
        CuratedMediaItemBuilder complete(*visioned("a"));
        QCOMPARE(failureOf([&] { complete.build(); }), QString("InvalidArgument: Required momentId was null."));
        // The inner builder's failure comes before the moment id's.
        QCOMPARE(failureOf([] { CuratedMediaItemBuilder().build(); }),
                 QString("InvalidArgument: Required id was null."));
        // A failed build leaves the builder as it was.
        QVERIFY(!complete.momentId());
        QCOMPARE(complete.rating(), std::optional<int32_t>(3));
    }

    void defaultsAndForwardedValues()
    {
        const auto source = visioned("a");
        CuratedMediaItemBuilder builder(*source);
        builder.setMomentId(data::MomentId("m1"));
        const auto plain = builder.build();
        QVERIFY(!plain->representsSeries());
        QVERIFY(!plain->sceneId() && !plain->seriesId() && !plain->scoreInScene() && !plain->rankInScene());
        QCOMPARE(plain->aestheticsScore(), std::optional<float>(0.7f));
        QCOMPARE(plain->rating(), 3);
        builder.setRating(5);
        QCOMPARE(builder.build()->rating(), 5);
        QCOMPARE(plain->rating(), 3);
    }

    void equalityAndHash()
    {
        auto make = [](std::optional<float> rank) {
            return curated("a", baseTime, [&](CuratedMediaItemBuilder& b) {
                b.setSceneId(data::SceneId("s")).setScoreInScene(0.5f).setRankInScene(rank);
            });
        };
        const auto a = make(1.0f);
        const auto b = make(1.0f);
        QVERIFY(a->equals(static_cast<const data::MediaItem&>(*b)));
        QCOMPARE(a->hashCode(), b->hashCode());
        QVERIFY(!a->equals(static_cast<const data::MediaItem&>(*make(0.5f))));
        QVERIFY(!a->equals(static_cast<const data::MediaItem&>(*make(std::nullopt))));
        // 0.0 equals -0.0 as a number, and hashes alike.
        QVERIFY(make(0.0f)->equals(static_cast<const data::MediaItem&>(*make(-0.0f))));
        QCOMPARE(make(0.0f)->hashCode(), make(-0.0f)->hashCode());
        // A plain visioned item is never equal to a curated one.
        QVERIFY(!a->equals(static_cast<const data::MediaItem&>(*visioned("a"))));
    }

    void textForm()
    {
        const auto item = curated("a");
        const std::string text = item->toString();
        QVERIFY(text.rfind("CuratedMediaItem(id=MediaId(value=a), timestamp=", 0) == 0);
        QVERIFY(text.find(", sceneId = null, scoreInScene=null, seriesId=null, representsSeries=false)")
                != std::string::npos);
        QVERIFY(text.find("rankInScene") == std::string::npos);
        QVERIFY(text.find(", momentId=MomentId(value=m), categories=null") != std::string::npos);
    }

    void workingRecords()
    {
        using ci::data::MutableCuratedMediaItem;
        MutableCuratedMediaItem first(visioned("a"));
        MutableCuratedMediaItem second(visioned("a"));
        first.setSceneId(data::SceneId("s1"));
        second.setSceneId(data::SceneId("s2"));
        QVERIFY(first == second);
        QVERIFY(first.equals(static_cast<const data::MediaItem&>(second)));
        QCOMPARE(first.hashCode(), second.hashCode());
        // A working record answers the photo's queries and is not a curated item.
        QCOMPARE(first.rating(), 3);
        QVERIFY(!first.equals(static_cast<const data::MediaItem&>(*visioned("a"))));
        QVERIFY(!dynamic_cast<const CuratedMediaItem*>(static_cast<const data::MediaItem*>(&first)));
        QVERIFY(first.representsSeries());
        QCOMPARE(failureOf([&] { first.toCuratedMediaItem(); }), QString("InvalidArgument: Required momentId was null."));
        first.setMomentId(data::MomentId("m"));
        const auto item = first.toCuratedMediaItem();
        QVERIFY(item->representsSeries());
        QVERIFY(*item->sceneId() == data::SceneId("s1"));

        QCOMPARE(q(ci::data::ShuffleGroup(3).toString()),
                 QString("ShuffleGroup(items=[], rankingId=3, categories=[], moments=[])"));
        const auto photo = curated("p");
        QVERIFY(!(ci::data::TopsisRankingItem(0.0f, true, photo) == ci::data::TopsisRankingItem(-0.0f, true, photo)));
        QVERIFY(ci::data::TopsisRankingItem(0.5f, true, photo) == ci::data::TopsisRankingItem(0.5f, true, photo));
    }

    void rankingAndOccasion()
    {
        QCOMPARE(Ranking(CuratedMediaItemList{}).limit(), 0);
        CuratedMediaItemList five;
        for (int i = 0; i < 5; ++i)
            five.push_back(curated("p" + std::to_string(i)));
        QCOMPARE(Ranking(five).limit(), 5);
        QVERIFY(Ranking(five) == Ranking(five, 5));
        QVERIFY(!(Ranking(five) == Ranking(five, 4)));

        const Occasion birthday("Birthday", 45, Occasion::OccasionSource::ImageContent);
        QCOMPARE(q(birthday.toString()), QString("Occasion(keyword=Birthday, probability=45%, source=ImageContent)"));
        QVERIFY(!(birthday == Occasion("Birthday", 45, Occasion::OccasionSource::GeneralImageContent)));
        QCOMPARE(Occasion::generalOccasionOf("Travel"), std::optional<std::string>("Travel"));
        QCOMPARE(Occasion::generalOccasionOf("Beach Vacation"), std::optional<std::string>("Travel"));
        QCOMPARE(Occasion::generalOccasionOf("Winter landscape"), std::optional<std::string>("Travel"));
        QCOMPARE(Occasion::generalOccasionOf("Baby"), std::optional<std::string>("Family"));
        QCOMPARE(Occasion::generalOccasionOf("Free time"), std::optional<std::string>("Free time"));
        QVERIFY(!Occasion::generalOccasionOf("Moon"));
        QCOMPARE(birthday.generalOccasion(), std::optional<std::string>("General"));
    }

    void mediaScore()
    {
        auto item = [](std::optional<float> rank, std::optional<float> score, std::optional<float> aesthetics) {
            return curated("a", baseTime, [&](CuratedMediaItemBuilder& b) {
                b.setRankInScene(rank).setScoreInScene(score).setAestheticsScore(aesthetics);
            });
        };
        QCOMPARE(ci::mediaScore(*item(0.4f, 0.9f, 0.7f)), 0.4f);
        QCOMPARE(ci::mediaScore(*item(std::nullopt, 0.9f, 0.7f)), 0.9f);
        QCOMPARE(ci::mediaScore(*item(std::nullopt, std::nullopt, 0.7f)), 0.7f);
        QCOMPARE(ci::mediaScore(*item(std::nullopt, std::nullopt, std::nullopt)), 0.0f);
    }

    void qualityFlags_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("lowResolution");
        QTest::newRow("zoom 2 halves the sides") << 3200 << 2400 << 2.0 << true;
        QTest::newRow("zoom below 1 is ignored") << 3200 << 2400 << 0.5 << false;
        QTest::newRow("one long side suffices") << 1600 << 4000 << 0.0 << false;
        QTest::newRow("1600 square is low") << 1600 << 1600 << 0.0 << true;
        QTest::newRow("1601 is enough") << 1601 << 1000 << 0.0 << false;
    }

    void qualityFlags()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, zoom);
        QFETCH(bool, lowResolution);
        const auto item = curated("a", baseTime, [&](CuratedMediaItemBuilder& b) {
            b.setWidth(width).setHeight(height);
            if (zoom > 0)
                b.setDigitalZoomRatio(zoom);
        });
        QCOMPARE(ci::isLowResolution(*item), lowResolution);
    }

    void convenienceAndBlur()
    {
        auto withConfidence = [](float confidence) {
            return curated("a", baseTime, [&](CuratedMediaItemBuilder& b) {
                b.setConvenienceClassification(data::ConvenienceClassification(confidence));
            });
        };
        QVERIFY(!ci::isConvenience(*withConfidence(0.6629f)));
        QVERIFY(ci::isConvenience(*withConfidence(std::nextafter(0.6629f, 1.0f))));
        QVERIFY(!ci::isConvenience(*curated("a")));

        auto withSharpness = [](double sharpness, bool graphic) {
            return curated("a", baseTime, [&](CuratedMediaItemBuilder& b) { b.setImageQualityAssessment(quality(sharpness, graphic)); });
        };
        QVERIFY(!ci::isBlurry(*withSharpness(0.5, true)));
        QVERIFY(ci::isBlurry(*withSharpness(1.59, false)));
        QVERIFY(!ci::isBlurry(*withSharpness(1.6, false)));
        QVERIFY(!ci::isBlurry(*withSharpness(std::nan(""), false)));
        QVERIFY(!ci::isBlurry(*curated("a")));
    }

    void roundingHalvesUp()
    {
        QCOMPARE(ci::roundTo(0.8123f, 3), 0.812f);
        QCOMPARE(ci::roundTo(0.8125f, 3), 0.813f);
        QCOMPARE(ci::roundTo(-0.5f, 0), 0.0f);
        QCOMPARE(failureOf([] { ci::roundTo(std::nanf(""), 2); }), QString("InvalidArgument: Cannot round NaN value."));
    }
};

RK_REGISTER_TEST(TestCuratedMediaItem)
#include "TestCuratedMediaItem.moc"
