#include <QTest>

#include "RkBugFixSettingsBase.h"
#include "RkSettingsLock.h"
#include "RkSystemSettings.h"
#include "RkTestRegistry.h"

namespace {
class RecordingRules : public RkBugFixSettingsBase
{
public:
    QList<int> applied;
    void applyStartupRuleForApplication(int rule) override { applied.append(rule); }
};
} // namespace

class TestRkBugFixSettingsBase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { RkSettings().clearAllSettings(); }

    void ruleKey() { QCOMPARE(RkBugFixSettingsBase::identifierForRule(8010), QStringLiteral("rule_8010_already_applied")); }

    void ruleRunsOnce()
    {
        RecordingRules rules;
        QVERIFY(!rules.alreadyAppliedThisRule(8010));
        QVERIFY(rules.applyStartupRule(8010));
        QCOMPARE(rules.applied, QList<int>{8010});
        QCOMPARE(RkSystemSettings::instance()->settings()->value(QStringLiteral("rule_8010_already_applied")).toString(),
                 QStringLiteral("1"));
        QVERIFY(!rules.applyStartupRule(8010));
        QCOMPARE(rules.applied, QList<int>{8010});
        // Another instance sees the marker in the store.
        RecordingRules later;
        QVERIFY(later.alreadyAppliedThisRule(8010));
        QVERIFY(!later.applyStartupRule(8010));
        QVERIFY(later.applied.isEmpty());
        QVERIFY(later.applyStartupRule(8011));
    }

    void clearingTheStoreRunsRulesAgain()
    {
        RecordingRules rules;
        QVERIFY(rules.applyStartupRule(8010));
        rules.clearAllSettings();
        QVERIFY(rules.applyStartupRule(8010));
        QCOMPARE(rules.applied, (QList<int>{8010, 8010}));
    }
};

RK_REGISTER_TEST(TestRkBugFixSettingsBase)
#include "TestRkBugFixSettingsBase.moc"
