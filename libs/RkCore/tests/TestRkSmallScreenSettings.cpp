#include <QTest>

#include "RkProgramConfig.h"
#include "RkSettingsLock.h"
#include "RkSmallScreenSettings.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

class TestRkSmallScreenSettings : public QObject
{
    Q_OBJECT

    QSettings* store() { return RkSystemSettings::instance()->settings(); }

private Q_SLOTS:
    void freshStoreIsUndecided()
    {
        RkSmallScreenSettings* settings = RkSmallScreenSettings::instance();
        QCOMPARE(settings->preferNavigationPaneSmall().value(), UNDECIDED);
        QCOMPARE(settings->preferToolBoxRight().value(), UNDECIDED);
    }

    // Setters keep the change in memory; saveSettings() writes it into the
    // group of the running program, and a later load reads it back.
    void decisionsAreStoredPerProgram()
    {
        RkSmallScreenSettings* settings = RkSmallScreenSettings::instance();
        settings->setPreferNavigationPaneSmall(RkDecision(DECIDE_YES));
        settings->setPreferToolBoxRight(RkDecision(DECIDE_NO));
        const QString group = RkSettings::programNameIntern();
        QVERIFY(!store()->contains(group + QStringLiteral("/PreferNavigationSmall")));
        settings->saveSettings();
        QCOMPARE(store()->value(group + QStringLiteral("/PreferNavigationSmall")).toString(),
                 QStringLiteral("DECIDE_YES"));
        QCOMPARE(store()->value(group + QStringLiteral("/PreferToolBoxRight")).toString(),
                 QStringLiteral("DECIDE_NO"));
        QVERIFY(!store()->contains(QStringLiteral("PreferNavigationSmall")));

        settings->setPreferNavigationPaneSmall(RkDecision(UNDECIDED));
        settings->loadSettings();
        QCOMPARE(settings->preferNavigationPaneSmall().value(), DECIDE_YES);
    }

    void editorAndViewerDecideSeparately()
    {
        RkSmallScreenSettings* settings = RkSmallScreenSettings::instance();
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        settings->setPreferToolBoxRight(RkDecision(DECIDE_YES));
        settings->saveSettings();
        QCOMPARE(store()->value(QStringLiteral("zep/PreferToolBoxRight")).toString(), QStringLiteral("DECIDE_YES"));
        RkProgramConfig::instance()->setProgramID(RkProgramID(2));
        settings->loadSettings();
        QCOMPARE(settings->preferToolBoxRight().value(), UNDECIDED);
        settings->setPreferToolBoxRight(RkDecision(DECIDE_NO));
        settings->saveSettings();
        QCOMPARE(store()->value(QStringLiteral("vistello/PreferToolBoxRight")).toString(), QStringLiteral("DECIDE_NO"));
        RkProgramConfig::instance()->setProgramID(RkProgramID(1));
        settings->loadSettings();
        QCOMPARE(settings->preferToolBoxRight().value(), DECIDE_YES);
        RkProgramConfig::instance()->setProgramID(RkProgramID());
    }

    void unknownKeywordReadsAsDefault()
    {
        store()->setValue(RkSettings::programNameIntern() + QStringLiteral("/PreferToolBoxRight"),
                          QStringLiteral("sideways"));
        RkSmallScreenSettings* settings = RkSmallScreenSettings::instance();
        settings->loadSettings();
        QCOMPARE(settings->preferToolBoxRight().value(), RkDecision().enumToStringTable()->myDefaultEnum);
    }
};

RK_REGISTER_TEST(TestRkSmallScreenSettings)
#include "TestRkSmallScreenSettings.moc"
