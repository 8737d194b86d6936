#include <QTest>

#include <algorithm>
#include <random>
#include <set>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "base/SafeOperations.h"
#include "curation/CuratorBuilder.h"
#include "curation/CurationOperations.h"
#include "curation/internal/CurationProcessor.h"
#include "data/media/VisionedMediaItemBuilder.h"

using namespace tessel;
using namespace tessel::curation;
namespace ci = tessel::curation::internal;
using ci::CurationProcessor;
using namespace curationtest;
using namespace tesseltest;

using FacesAndScores = std::vector<std::pair<bool, float>>;

namespace {

using VisionedConfigure = std::function<void(data::VisionedMediaItemBuilder&)>;

data::VisionedMediaItemPtr photo(const std::string& id, int64_t t, const VisionedConfigure& configure = {})
{
    data::VisionedMediaItemBuilder builder;
    builder.setId(data::MediaId(id)).setTimestamp(t).setWidth(4000).setHeight(3000);
    if (configure)
        configure(builder);
    return builder.build();
}

// Working records of one scene, with the given faces and scores.
CurationProcessor::WorkingList scene(const std::vector<std::pair<bool, float>>& facesAndScores)
{
    CurationProcessor::WorkingList records;
    int i = 0;
    for (const auto& entry : facesAndScores) {
        const bool faces = entry.first;
        const float score = entry.second;
        const std::string id = (faces ? "F" : "N") + std::to_string(i++);
        records.emplace_back(photo(id, baseTime + i, [&](data::VisionedMediaItemBuilder& b) {
            if (faces)
                b.setFaces(facesOf({{0.2f, 0.9f}}));
        }));
        records.back().setSceneId(data::SceneId("s"));
        records.back().setMomentId(data::MomentId("m"));
        records.back().setScoreInScene(score);
    }
    return records;
}

std::vector<std::string> byRank(const CurationProcessor::WorkingList& records)
{
    std::vector<const ci::data::MutableCuratedMediaItem*> sorted;
    for (const auto& r : records)
        sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return *a->rankInScene() > *b->rankInScene(); });
    std::vector<std::string> ids;
    for (auto r : sorted)
        ids.push_back(r->item()->id().value());
    return ids;
}

} // namespace

class TestCurationPipeline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyAndSingle()
    {
        QVERIFY(CurationProcessor().process({}).empty());
        const auto result = CurationProcessor().process(
            {photo("a", baseTime, [](data::VisionedMediaItemBuilder& b) { b.setAestheticsScore(0.8123f); })});
        QCOMPARE(result.size(), size_t(1));
        const auto& item = *result[0];
        QVERIFY(item.momentId() == data::MomentId::fromMediaIds({data::MediaId("a")}));
        QVERIFY(*item.sceneId() == data::SceneId::fromMediaIds({data::MediaId("a")}));
        QVERIFY(!item.seriesId());
        QVERIFY(item.representsSeries());
        QCOMPARE(item.rankInScene(), std::optional<float>(1.0f));
        QCOMPARE(item.scoreInScene(), std::optional<float>(0.812f));
    }

    void outputKeepsInputOrder()
    {
        std::vector<data::VisionedMediaItemPtr> items;
        std::mt19937 random(7);
        for (int i = 0; i < 60; ++i)
            items.push_back(photo("p" + std::to_string(i), baseTime + static_cast<int64_t>(random() % 5000) * second,
                                  [&](data::VisionedMediaItemBuilder& b) {
                                      b.setFeaturePrint(angledPrint(static_cast<double>(random() % 40)));
                                      b.setAestheticsScore(static_cast<float>(random() % 100) / 100.0f);
                                  }));
        const auto result = CurationProcessor().process(items);
        QCOMPARE(result.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i)
            QVERIFY(result[i]->id() == items[i]->id());
    }

    void oneRepresentativePerSeries()
    {
        // A burst of near-identical shots a second apart: one series; the best
        // rated shot stands for it even though its score is the lowest.
        std::vector<data::VisionedMediaItemPtr> items;
        for (int i = 0; i < 6; ++i)
            items.push_back(photo("b" + std::to_string(i), baseTime + i * second, [&](data::VisionedMediaItemBuilder& b) {
                b.setFeaturePrint(angledPrint(i * 0.5));
                b.setAestheticsScore(i == 3 ? 0.1f : 0.9f);
                b.setRating(i == 3 ? 4 : 2);
            }));
        items.push_back(photo("alone", baseTime + 10 * second, [](data::VisionedMediaItemBuilder& b) {
            b.setFeaturePrint(angledPrint(80));
        }));
        const auto result = CurationProcessor().process(items);
        std::set<std::string> series;
        int representatives = 0;
        for (size_t i = 0; i < 6; ++i) {
            QVERIFY(result[i]->seriesId());
            series.insert(result[i]->seriesId()->value());
            representatives += result[i]->representsSeries() ? 1 : 0;
        }
        QCOMPARE(series.size(), size_t(1));
        QCOMPARE(representatives, 1);
        QVERIFY(result[3]->representsSeries());
        QVERIFY(!result[6]->seriesId());
        QVERIFY(result[6]->representsSeries());
    }

    void rankValuesFallByStep_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<std::vector<float>>("ranks");
        QTest::newRow("3") << 3 << std::vector<float>{1.0f, 0.66667f, 0.33334f};
        QTest::newRow("7") << 7 << std::vector<float>{1.0f, 0.85714f, 0.71428f, 0.57142f, 0.42856f, 0.2857f, 0.14284f};
    }

    void rankValuesFallByStep()
    {
        QFETCH(int, size);
        QFETCH(std::vector<float>, ranks);
        std::vector<std::pair<bool, float>> sceneMembers;
        for (int i = 0; i < size; ++i)
            sceneMembers.emplace_back(false, 1.0f - static_cast<float>(i) * 0.1f);
        auto records = scene(sceneMembers);
        CurationProcessor::calculateRankInScene(records);
        for (int i = 0; i < size; ++i)
            QCOMPARE(*records[static_cast<size_t>(i)].rankInScene(), ranks[static_cast<size_t>(i)]);
    }

    void facesInterleave_data()
    {
        QTest::addColumn<FacesAndScores>("members");
        QTest::addColumn<QString>("order");
        QTest::newRow("1 face, 3 plain") << FacesAndScores{
            {false, 0.9f}, {false, 0.8f}, {true, 0.1f}, {false, 0.7f}} << "F2,N0,N1,N3";
        QTest::newRow("2 faces, 3 plain: runs of 2") << FacesAndScores{
            {true, 0.5f}, {false, 0.9f}, {true, 0.6f}, {false, 0.8f}, {false, 0.7f}} << "F2,N1,N3,F0,N4";
        QTest::newRow("4 faces, 1 plain") << FacesAndScores{
            {true, 0.4f}, {true, 0.3f}, {false, 0.1f}, {true, 0.2f}, {true, 0.9f}} << "N2,F4,F0,F1,F3";
    }

    void facesInterleave()
    {
        QFETCH(FacesAndScores, members);
        QFETCH(QString, order);
        auto records = scene(members);
        CurationProcessor::calculateRankInScene(records);
        QCOMPARE(joined(byRank(records)), order);
    }

    void scoresInScene()
    {
        // One photo without faces and aesthetics scores 0.
        auto single = scene({{false, 0.0f}});
        single[0].setScoreInScene(std::nullopt);
        CurationProcessor::calculateScoreInScene(single);
        QCOMPARE(single[0].scoreInScene(), std::optional<float>(0.0f));

        // Equal rounded aesthetics: deviation 1, every one scores Phi(0) = 0.5; none without a score.
        CurationProcessor::WorkingList group;
        for (int i = 0; i < 4; ++i) {
            group.emplace_back(photo("g" + std::to_string(i), baseTime + i, [&](data::VisionedMediaItemBuilder& b) {
                if (i < 3)
                    b.setAestheticsScore(0.701f + 0.001f * static_cast<float>(i));
                // Faces below 0.002 of the image do not count.
                b.setFaces(facesOf({{0.04f, 0.9f}}));
            }));
            group.back().setSceneId(data::SceneId("s"));
        }
        CurationProcessor::calculateScoreInScene(group);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(*group[static_cast<size_t>(i)].scoreInScene(), 0.5f);
        QCOMPARE(*group[3].scoreInScene(), 0.0f);
    }

    void normalDistribution()
    {
        QCOMPARE(CurationProcessor::normalCdf(0.0f), 0.5f);
        QVERIFY(std::fabs(CurationProcessor::normalCdf(1.0f) - 0.8413447f) < 1e-6f);
        QVERIFY(std::fabs(CurationProcessor::normalCdf(-1.0f) - 0.1586553f) < 1e-6f);
    }

    void curatorCuratesPlainItems()
    {
        const CuratorPtr curator = CuratorBuilder().build();
        QVERIFY(curator->curate({}).empty());
        const std::vector<data::MediaItemPtr> items{tesseltest::photo("plain", baseTime),
                                                    tesseltest::photo("plain", baseTime + minute),
                                                    photo("vis", baseTime + 2 * minute, [](data::VisionedMediaItemBuilder& b) {
                                                        b.setAestheticsScore(0.6f);
                                                    })};
        const auto result = curator->curate(items);
        QCOMPARE(result.size(), size_t(3));
        QVERIFY(!result[0]->featurePrint() && !result[0]->aestheticsScore());
        QCOMPARE(result[0]->scoreInScene(), std::optional<float>(0.0f));
        QCOMPARE(result[0]->rankInScene(), std::optional<float>(1.0f));
        // Two photos with the same id get the same moment.
        QVERIFY(result[0]->momentId() == result[1]->momentId());
        // Without prints every photo is a scene of its own.
        QVERIFY(!(*result[0]->sceneId() == *result[2]->sceneId()));
        QCOMPARE(result[2]->aestheticsScore(), std::optional<float>(0.6f));
    }

    void safeOperationStoresFailure()
    {
        const CuratorPtr curator = CuratorBuilder().build();
        const auto result = getRankingSafety(curator, {curated("a")});
        QVERIFY(result.has_value());
        QVERIFY(!tessel::internal::checkForException());
        QVERIFY(getOccasionWithoutGeolocation({}).has_value());
        QVERIFY(getOccasionWithoutGeolocation({})->empty());
        const auto cover = getTopsisCoverRankingSafety(curator, {curated("a")}, {});
        QVERIFY(cover.has_value());
        QCOMPARE(cover->value().size(), size_t(1));
    }
};

RK_REGISTER_TEST(TestCurationPipeline)
#include "TestCurationPipeline.moc"
