#include <QTest>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "curation/internal/similarity/SceneDetector.h"
#include "curation/internal/similarity/SeriesDetector.h"

using namespace tessel;
using namespace tessel::curation::internal::similarity;
using namespace curationtest;
using namespace tesseltest;

namespace {

struct Shot
{
    data::MediaId id;
    int64_t timestamp;
    data::MomentId moment;
    data::FeaturePrintPtr print;
};
using ShotPtr = const Shot*;

SceneDetector<ShotPtr> sceneDetector()
{
    return SceneDetector<ShotPtr>([](const ShotPtr& s) -> const data::MediaId& { return s->id; },
                                  [](const ShotPtr& s) { return s->timestamp; },
                                  [](const ShotPtr& s) -> const data::MomentId& { return s->moment; },
                                  [](const ShotPtr& s) { return s->print.get(); });
}

SeriesDetector<ShotPtr> seriesDetector()
{
    return SeriesDetector<ShotPtr>([](const ShotPtr& s) -> const data::MediaId& { return s->id; },
                                   [](const ShotPtr& s) { return s->timestamp; },
                                   [](const ShotPtr& s) { return s->print.get(); });
}

Shot shot(const std::string& id, int64_t t, data::FeaturePrintPtr print, const std::string& moment = "m")
{
    return Shot{data::MediaId(id), t, data::MomentId(moment), std::move(print)};
}

std::vector<ShotPtr> pointers(const std::vector<Shot>& shots)
{
    std::vector<ShotPtr> result;
    for (const auto& s : shots)
        result.push_back(&s);
    return result;
}

template <typename Group>
QString groupsText(const std::vector<Group>& groups)
{
    QStringList parts;
    for (const auto& group : groups) {
        QStringList ids;
        for (ShotPtr s : group.values())
            ids << q(s->id.value());
        parts << ids.join(',');
    }
    return parts.join('|');
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Shot>)

class TestSceneAndSeriesDetection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scenes_data()
    {
        QTest::addColumn<std::vector<Shot>>("shots");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << std::vector<Shot>{} << "";
        QTest::newRow("one") << std::vector<Shot>{shot("a", 1, angledPrint(0))} << "a";
        QTest::newRow("identical prints, two moments")
            << std::vector<Shot>{shot("a", 1, angledPrint(0), "m1"), shot("b", 2, angledPrint(0), "m2")} << "a|b";
        QTest::newRow("no print is a scene of its own")
            << std::vector<Shot>{shot("a", 1, angledPrint(0)), shot("b", 2, nullptr), shot("c", 3, angledPrint(0))}
            << "a|b|c";
        // a-b 0.5 lies in the band and below its surroundings (0.7 - 0.02).
        QTest::newRow("split in the band")
            << std::vector<Shot>{shot("a", 1, angledPrint(0)), shot("b", 2, angledPrint(angleFor(0.5))),
                                 shot("c", 3, angledPrint(angleFor(0.5) + angleFor(0.9)))}
            << "a|b,c";
        QTest::newRow("equal instants sort by id")
            << std::vector<Shot>{shot("b", 5, angledPrint(0)), shot("a", 5, angledPrint(0)), shot("c", 1, angledPrint(0))}
            << "c,a,b";
        QTest::newRow("clearly dissimilar")
            << std::vector<Shot>{shot("a", 1, angledPrint(0)), shot("b", 2, angledPrint(80))} << "a|b";
    }

    void scenes()
    {
        QFETCH(std::vector<Shot>, shots);
        QFETCH(QString, expected);
        const auto scenes = sceneDetector().process(pointers(shots));
        QCOMPARE(groupsText(scenes), expected);
        // Detection is repeatable: the same input gives equal scenes with equal hashes.
        const auto again = sceneDetector().process(pointers(shots));
        QVERIFY(again == scenes);
        const auto idHash = [](const ShotPtr& s) { return s->id.hashCode(); };
        for (size_t i = 0; i < scenes.size(); ++i)
            QCOMPARE(again[i].hashCode(idHash), scenes[i].hashCode(idHash));
        for (const auto& scene : scenes) {
            std::vector<data::MediaId> ids;
            for (ShotPtr s : scene.values())
                ids.push_back(s->id);
            QVERIFY(scene.id() == data::SceneId::fromMediaIds(ids));
        }
    }

    void neighbourWindows()
    {
        const std::vector<Shot> shots{shot("a", 1, nullptr), shot("b", 1, nullptr), shot("c", 2, nullptr),
                                      shot("d", 5, nullptr)};
        const auto detector = seriesDetector();
        std::vector<ClusterItem<ShotPtr>> items;
        for (ShotPtr s : pointers(shots))
            items.push_back({s, std::nullopt});
        QStringList pairs;
        for (const auto& [p, r] : detector.generateNeighboursByTimestamp(items))
            pairs << q(p.value->id.value() + r.value->id.value());
        QCOMPARE(pairs.join(' '), QString("ab ac bc cd"));
    }

    void seriesPropagation()
    {
        // a, b at one instant, c, d at the next; only a-c, b-d and c-d are similar.
        // 30 degrees apart is similar (cos 30 = 0.87), 60 degrees is not.
        const std::vector<Shot> shots{shot("a", 1, angledPrint(0)), shot("b", 1, angledPrint(90)),
                                      shot("c", 2, angledPrint(30)), shot("d", 2, angledPrint(60))};
        const auto series = seriesDetector().process(pointers(shots));
        QCOMPARE(groupsText(series), QString("a,c,d|b"));
        QVERIFY(series[0].id() == data::SeriesId::fromMediaIds({data::MediaId("a"), data::MediaId("c")}));
        QVERIFY(series[1].id() == data::SeriesId::fromMediaIds({data::MediaId("b"), data::MediaId("d")}));
    }

    void seriesNeedSimilarNeighbours()
    {
        // Far apart in time but adjacent instants still pair; a shot without a print never joins.
        const std::vector<Shot> shots{shot("a", 0, angledPrint(0)), shot("b", 1000000000, angledPrint(1)),
                                      shot("c", 2000000000, nullptr), shot("d", 3000000000, angledPrint(1))};
        QCOMPARE(groupsText(seriesDetector().process(pointers(shots))), QString("a,b"));
        QVERIFY(seriesDetector().process({}).empty());
    }

    void burstAtOneInstantMatchesPairwiseWalk()
    {
        // All shots at one instant: every pair is a candidate. The result must
        // equal a plain walk over all pairs in lexicographic order.
        std::vector<Shot> shots;
        for (int i = 0; i < 40; ++i)
            shots.push_back(shot("s" + std::to_string(i), 7, angledPrint((i * 37) % 120)));
        const auto series = seriesDetector().process(pointers(shots));

        std::vector<std::optional<std::string>> ids(shots.size());
        for (size_t p = 0; p < shots.size(); ++p)
            for (size_t r = p + 1; r < shots.size(); ++r) {
                if (!data::isSimilar(shots[p].print.get(), shots[r].print.get()))
                    continue;
                auto id = ids[p] ? ids[p] : ids[r];
                if (!id)
                    id = data::SeriesId::fromMediaIds({shots[p].id, shots[r].id}).value();
                ids[p] = ids[r] = id;
            }
        size_t members = 0;
        for (const auto& s : series)
            for (ShotPtr member : s.values()) {
                ++members;
                QCOMPARE(ids[static_cast<size_t>(member - shots.data())], std::optional<std::string>(s.id().value()));
            }
        QCOMPARE(members, static_cast<size_t>(std::count_if(ids.begin(), ids.end(), [](const auto& id) { return id.has_value(); })));
        QVERIFY(members > 0);
    }
};

RK_REGISTER_TEST(TestSceneAndSeriesDetection)
#include "TestSceneAndSeriesDetection.moc"
