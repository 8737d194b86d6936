#include <QTest>

#include "RkProActiveHelpSettings.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkProActiveHelpSettings : public QObject
{
    Q_OBJECT

    RkProActiveHelpSettings* help() { return RkProActiveHelpSettings::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }
    QString inProgramGroup(const QString& key) { return RkSettings::programNameIntern() + QLatin1Char('/') + key; }

private Q_SLOTS:
    void init()
    {
        help()->clearAllSettings();
        help()->loadSettings();
    }

    void freshStoreLetsEveryTourRun()
    {
        QCOMPARE(help()->showTours().value(), UNDECIDED);
        QCOMPARE(help()->dontShowCompletedTours().value(), DECIDE_YES);
        QCOMPARE(help()->showNews().value(), UNDECIDED);
        QCOMPARE(help()->showContextSensitiveHelp().value(), UNDECIDED);
        QVERIFY(help()->completedTours().isEmpty());
        QVERIFY(help()->tourIsActive(QStringLiteral("intro")));
    }

    void tourActivity_data()
    {
        QTest::addColumn<int>("showTours");
        QTest::addColumn<int>("dontShowCompleted");
        QTest::addColumn<bool>("completedActive");
        QTest::addColumn<bool>("openActive");
        QTest::newRow("defaults") << int(UNDECIDED) << int(DECIDE_YES) << false << true;
        QTest::newRow("completed shown again") << int(UNDECIDED) << int(DECIDE_NO) << true << true;
        QTest::newRow("undecided about completed") << int(DECIDE_YES) << int(UNDECIDED) << true << true;
        QTest::newRow("tours off") << int(DECIDE_NO) << int(DECIDE_NO) << false << false;
    }
    void tourActivity()
    {
        QFETCH(int, showTours);
        QFETCH(int, dontShowCompleted);
        QFETCH(bool, completedActive);
        QFETCH(bool, openActive);
        help()->addCompletedTour(QStringLiteral("intro"));
        help()->setShowTours(RkDecision(RkDecisionEnum(showTours)));
        help()->setDontShowToursIfCompleted(RkDecision(RkDecisionEnum(dontShowCompleted)));
        QCOMPARE(help()->tourIsActive(QStringLiteral("intro")), completedActive);
        QCOMPARE(help()->tourIsActive(QStringLiteral("other")), openActive);
        // Names compare case-sensitively.
        QCOMPARE(help()->tourIsActive(QStringLiteral("Intro")), openActive);
    }

    void completedToursAreStoredPerProgram()
    {
        help()->addCompletedTour(QStringLiteral("intro"));
        help()->addCompletedTour(QStringLiteral("intro"));
        help()->addCompletedTour(QStringLiteral("cart"));
        QCOMPARE(help()->completedTours(), (QStringList{QStringLiteral("intro"), QStringLiteral("cart")}));
        QCOMPARE(store()->value(inProgramGroup(QStringLiteral("ToursCompletelySeen"))).toStringList(),
                 (QStringList{QStringLiteral("intro"), QStringLiteral("cart")}));
        help()->setShowNews(RkDecision(DECIDE_NO));
        QCOMPARE(store()->value(inProgramGroup(QStringLiteral("showProactiveNews"))).toString(),
                 QStringLiteral("DECIDE_NO"));
        help()->clearCompletedTours();
        help()->loadSettings();
        QVERIFY(help()->completedTours().isEmpty());
        QCOMPARE(help()->showNews().value(), DECIDE_NO);
    }

    void scenarioPositions()
    {
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("never")), 0);
        help()->setTourScenarioPosition(QStringLiteral("a"), 3);
        help()->setTourScenarioPosition(QStringLiteral("b"), 7);
        QCOMPARE(store()->value(inProgramGroup(QStringLiteral("tourPositions/b"))).toInt(), 7);
        help()->loadSettings();
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("a")), 3);
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("b")), 7);
        // Removed positions stay removed after the next start.
        help()->removeTourPositions();
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("a")), 0);
        help()->loadSettings();
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("a")), 0);
        QCOMPARE(help()->tourScenarioPosition(QStringLiteral("b")), 0);
    }
};

RK_REGISTER_TEST(TestRkProActiveHelpSettings)
#include "TestRkProActiveHelpSettings.moc"
