#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "RkJigRegistry.h"
#include "RkJigTestDoubles.h"
#include "RkTestRegistry.h"

namespace {

QList<int> values(const QList<RkJigType>& types)
{
    QList<int> result;
    for (const RkJigType& type : types)
        result.append(int(type.value()));
    std::sort(result.begin(), result.end());
    return result;
}

RkJigKey keyOf(RkJigTypeEnum type, int id)
{
    return RkJigKey(QStringLiteral("test"), QStringLiteral("element"), RkJigType(type), RkDesignElementID(id));
}

} // namespace

// Code that holds only a key reaches the element through the registry of its kind.
class TestRkJigRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyAggregateFindsNothing()
    {
        RkJigRegistry registry;
        QVERIFY(!registry.find(keyOf(JigTypeBackground, 1)));
        QVERIFY(!registry.consumeLastAddedJig(RkJigType(JigTypeBackground)));
        QVERIFY(registry.supportedJigs().isEmpty());
        QVERIFY(!registry.isInstalled(RkDesignElementID(1)));
        QVERIFY(!registry.isActive(RkDesignElementID(1)));
    }

    void kindsGoToTheirRegistry()
    {
        RkJigRegistry registry;
        RkTestJigRegistry templates({RkJigType(JigTypeBackground), RkJigType(JigTypeContent), RkJigType(JigTypeLayout),
                                     RkJigType(JigTypeFrame), RkJigType(JigTypeWallholder)});
        RkTestJig sea(JigTypeBackground, 201);
        templates.myJigs = {&sea};
        registry.addRegistry(&templates);
        QCOMPARE(values(registry.supportedJigs()), (QList<int>{1, 4, 8, 128, 1024}));
        QCOMPARE(registry.find(keyOf(JigTypeBackground, 201)), &sea);
        // Lookups go by the exact kind: several flags or a foreign kind find nothing.
        QVERIFY(!registry.find(keyOf(RkJigTypeEnum(JigTypeBackground | JigTypeContent), 201)));
        QVERIFY(!registry.find(keyOf(JigTypeClipart, 201)));
    }

    void lastRegistrationWins()
    {
        RkJigRegistry registry;
        RkTestJigRegistry decorations({RkJigType(JigTypeClipart), RkJigType(JigTypePassepartout)});
        RkTestJigRegistry second({RkJigType(JigTypeClipart)});
        RkTestJig leaf(JigTypeClipart, 12);
        decorations.myJigs = {&leaf};
        second.myJigs = {&leaf};
        registry.addRegistry(&decorations);
        registry.addRegistry(&second);
        QCOMPARE(registry.find(keyOf(JigTypeClipart, 12)), &leaf);
        QCOMPARE(second.myFindCalls, 1);
        QCOMPARE(decorations.myFindCalls, 0);
        QCOMPARE(values(registry.supportedJigs()), (QList<int>{2, 16}));
    }

    void lastAddedIsConsumedOnce()
    {
        RkJigRegistry registry;
        RkTestJigRegistry styles({RkJigType(JigTypeStylesV2)});
        RkTestJig style(JigTypeStylesV2, 3000);
        styles.myLastAdded = &style;
        registry.addRegistry(&styles);
        QVERIFY(!registry.consumeLastAddedJig(RkJigType(JigTypeClipart)));
        QCOMPARE(registry.consumeLastAddedJig(RkJigType(JigTypeStylesV2)), &style);
        QVERIFY(!registry.consumeLastAddedJig(RkJigType(JigTypeStylesV2)));
    }

    // Any registry that knows the ID answers, whatever kind the element has.
    void idQuestionsAskEveryRegistry()
    {
        RkJigRegistry registry;
        RkTestJigRegistry templates({RkJigType(JigTypeBackground)});
        RkTestJigRegistry decorations({RkJigType(JigTypeClipart)});
        decorations.myInstalled = {{55, false}, {56, true}};
        registry.addRegistry(&templates);
        registry.addRegistry(&decorations);
        QVERIFY(registry.isInstalled(RkDesignElementID(55)));
        QVERIFY(!registry.isActive(RkDesignElementID(55)));
        QVERIFY(registry.isActive(RkDesignElementID(56)));
        QVERIFY(!registry.isInstalled(RkDesignElementID(57)));
    }

    // Kind registries are built on worker threads while others look up.
    void registrationWhileLookingUp()
    {
        RkJigRegistry registry;
        std::vector<std::unique_ptr<RkTestJigRegistry>> kinds;
        std::vector<std::unique_ptr<RkTestJig>> jigs;
        const RkJigTypeEnum types[] = {JigTypeBackground, JigTypeClipart, JigTypeContent, JigTypeLayout,
                                       JigTypePassepartout, JigTypeFrame, JigTypeWallholder, JigTypeStylesV2};
        for (RkJigTypeEnum type : types) {
            jigs.push_back(std::make_unique<RkTestJig>(type, int(type)));
            kinds.push_back(std::make_unique<RkTestJigRegistry>(QList<RkJigType>{RkJigType(type)}));
            kinds.back()->myJigs = {jigs.back().get()};
        }
        std::atomic<bool> done{false};
        std::atomic<int> found{0};
        std::unique_ptr<QThread> reader(QThread::create([&] {
            while (!done.load()) {
                for (RkJigTypeEnum type : types)
                    if (registry.find(keyOf(type, int(type))))
                        ++found;
                registry.isInstalled(RkDesignElementID(1));
                registry.supportedJigs();
            }
        }));
        reader->start();
        std::vector<std::unique_ptr<QThread>> writers;
        for (auto& kind : kinds)
            writers.emplace_back(QThread::create([&registry, &kind] { registry.addRegistry(kind.get()); }));
        for (auto& writer : writers)
            writer->start();
        for (auto& writer : writers)
            QVERIFY(writer->wait());
        done = true;
        QVERIFY(reader->wait());
        QCOMPARE(registry.supportedJigs().size(), 8);
        for (RkJigTypeEnum type : types)
            QVERIFY(registry.find(keyOf(type, int(type))));
    }

    void processWideAggregateStartsEmpty()
    {
        QVERIFY(RkJigRegistry::instance()->supportedJigs().isEmpty());
        QCOMPARE(RkJigRegistry::instance(), RkJigRegistry::instance());
    }
};

RK_REGISTER_TEST(TestRkJigRegistry)
#include "TestRkJigRegistry.moc"
