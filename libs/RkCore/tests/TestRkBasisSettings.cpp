#include <QDir>
#include <QFile>
#include <QTest>

#include "RkBasisSettings.h"
#include "RkBugFixSettingsBase.h"
#include "RkPlatformIndependent.h"
#include "RkSettingsLock.h"
#include "RkSystemSettings.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
// A program's rule handler that passes the rules on to the basis settings.
class ForwardingRules : public RkBugFixSettingsBase
{
public:
    void applyStartupRuleForApplication(int rule) override
    {
        RkBasisSettings::instance()->applyStartupRuleInternal(rule);
    }
};

QFileDevice::Permissions mode(int bits)
{
    return RkTestHelpers::permissionsFromMode(bits);
}

// Owner, group and other bits only (the "user" bits mirror the owner's).
QFileDevice::Permissions modeOf(const QString& path)
{
    return QFile::permissions(path) & mode(0777);
}
} // namespace

class TestRkBasisSettings : public QObject
{
    Q_OBJECT

    RkBasisSettings* basis() { return RkBasisSettings::instance(); }
    QSettings* store() { return RkSystemSettings::instance()->settings(); }
    QString defaultTemporaryDirectory()
    {
        return RkPlatformIndependent::instance()->appData().absolutePath() + QStringLiteral("/tmp");
    }

private Q_SLOTS:
    void cleanup()
    {
        basis()->setRunOption(PROGRAM_OPTION_NORMAL);
        basis()->setQualityEngineType(QUALITY_ENGINE_TESSEL);
    }

    void defaultsOnAFreshStore()
    {
        QVERIFY(basis()->useSoftwareRendering());
        QVERIFY(!basis()->forceLegacyLQF());
        QCOMPARE(basis()->highDpiScaleFactorRoundingPolicy(), 5);
        QCOMPARE(basis()->runOption(), PROGRAM_OPTION_NORMAL);
        QVERIFY(basis()->allowDialogs());
        QCOMPARE(basis()->qualityEngineType().value(), QUALITY_ENGINE_TESSEL);
        // No "/Applications" on this platform: the move dialog stays suppressed.
        QVERIFY(basis()->suppressMoveProgramDialog());
        const QString temporary = basis()->temporaryDirectory();
        QCOMPARE(temporary, defaultTemporaryDirectory());
        QVERIFY(QFileInfo(temporary).isDir());
    }

    void runOptions()
    {
        basis()->setRunOption(PROGRAM_OPTION_PRICE_UPDATE);
        QVERIFY(basis()->runsInPriceUpdateMode());
        QVERIFY(!basis()->runsInMasterMode());
        QCOMPARE(basis()->qualityEngineType().value(), QUALITY_ENGINE_TESSEL);
        basis()->setRunOption(PROGRAM_OPTION_BOOK_PROPOSAL);
        QVERIFY(!basis()->allowDialogs());
        basis()->setRunOption(PROGRAM_OPTION_SAMPLE_EDIT);
        QVERIFY(basis()->runsInSampleEditMode());
        basis()->setRunOption(PROGRAM_OPTION_CUSTOM_PLACEHOLDER);
        QVERIFY(basis()->runsInCustomPlaceHolderMode());
        basis()->setRunOption(PROGRAM_OPTION_MASTER_MODE);
        QVERIFY(basis()->runsInMasterMode());
        QCOMPARE(basis()->qualityEngineType().value(), QUALITY_ENGINE_BOTH);
    }

    void masterModeUsesStoredPolicyAndLegacyFormat()
    {
        store()->setValue(QStringLiteral("dpiScaleFactorRoundingPolicy"), QStringLiteral("2"));
        store()->setValue(QStringLiteral("forceLegacyLQF"), QStringLiteral("0"));
        basis()->loadSettings();
        QCOMPARE(basis()->highDpiScaleFactorRoundingPolicy(), 5);
        QVERIFY(!basis()->forceLegacyLQF());
        basis()->setRunOption(PROGRAM_OPTION_MASTER_MODE);
        QCOMPARE(basis()->highDpiScaleFactorRoundingPolicy(), 2);
        QVERIFY(basis()->forceLegacyLQF());
        basis()->setHighDpiScaleFactorRoundingPolicy(3);
        QCOMPARE(store()->value(QStringLiteral("dpiScaleFactorRoundingPolicy")).toString(), QStringLiteral("3"));
    }

    void softwareRenderingIsSavedAtOnce()
    {
        basis()->setUseSoftwareRendering(false);
        QCOMPARE(store()->value(QStringLiteral("useSoftwareRendering")).toString(), QStringLiteral("0"));
        basis()->setUseSoftwareRendering(true);
        QCOMPARE(store()->value(QStringLiteral("useSoftwareRendering")).toString(), QStringLiteral("1"));
    }

    // A folder below a plain file can neither be created nor written.
    void inaccessibleTemporaryFolderFallsBackToTheDefault()
    {
        const QString blocker = QDir::homePath() + QStringLiteral("/blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString unusable = blocker + QStringLiteral("/tmp");

        basis()->setTemporaryDirectory(unusable);
        QCOMPARE(store()->value(QStringLiteral("temporaryDirectory")).toString(), unusable);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("-- Temporäres Verzeichnis '%1' konnte nicht angelegt werden.")
                                            .arg(unusable)));
        QCOMPARE(basis()->temporaryDirectory(), unusable);

        basis()->loadSettings(); // the next start
        QCOMPARE(basis()->temporaryDirectory(), defaultTemporaryDirectory());
        QCOMPARE(store()->value(QStringLiteral("temporaryDirectory")).toString(), unusable);
        basis()->saveSettings();
        QCOMPARE(store()->value(QStringLiteral("temporaryDirectory")).toString(), defaultTemporaryDirectory());
    }

    // The temporary folder is opened up for reading by everybody, never for
    // writing by everybody; links out of the folder are not followed.
    void accessRightsInTheTemporaryFolder()
    {
        const QString temporary = basis()->temporaryDirectory();
        QVERIFY(QDir(temporary).mkpath(QStringLiteral("sub")));
        const QString folder = temporary + QStringLiteral("/sub");
        const QString file = folder + QStringLiteral("/data.txt");
        const QString script = temporary + QStringLiteral("/run.sh");
        const QString outside = QDir::homePath() + QStringLiteral("/private.txt");
        for (const QString& path : {file, script, outside}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(outside, temporary + QStringLiteral("/link.txt")));
        QVERIFY(QFile::setPermissions(folder, mode(0777)));
        QVERIFY(QFile::setPermissions(file, mode(0666)));
        QVERIFY(QFile::setPermissions(script, mode(0700)));
        QVERIFY(QFile::setPermissions(outside, mode(0600)));

        basis()->loadSettings();
        QCOMPARE(modeOf(folder), mode(0755));
        QCOMPARE(modeOf(file), mode(0644));
        QCOMPARE(modeOf(script), mode(0755));
        QCOMPARE(modeOf(outside), mode(0600));
    }

    void openClFollowsTheGraphicsInformation()
    {
        basis()->setGpuInfo(QString());
        QVERIFY(!basis()->openClAvailable());
        basis()->setGpuInfo(QStringLiteral("GL=(4.6),[OpenCl=(3.0)]"));
        QVERIFY(basis()->openClAvailable());
        QCOMPARE(store()->value(QStringLiteral("gpu_info")).toString(), QStringLiteral("GL=(4.6),[OpenCl=(3.0)]"));
        // The answer is cached until the information is set or refreshed.
        store()->setValue(QStringLiteral("gpu_info"), QStringLiteral("[opencl=("));
        QVERIFY(basis()->openClAvailable());
        basis()->updateOpenGlAndClInfo();
        QVERIFY(!basis()->openClAvailable());
    }

    void environmentSwitches_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("3") << 3;
        QTest::newRow("not a number") << QByteArray("yes") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
    }
    void environmentSwitches()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        qunsetenv("SQUISH_NO_CRASHHANDLER");
        qunsetenv("RK_USE_STATIC_IMAGE_PLACEHOLDER");
        qunsetenv("TEST_MOVE_AND_RESTART_ON_MAC");
        QVERIFY(!basis()->runsWithSquish());
        QVERIFY(!basis()->useStaticImagePlaceholder());
        QCOMPARE(basis()->testMoveAndRestartOnMac(), 0);
        qputenv("SQUISH_NO_CRASHHANDLER", value);
        qputenv("RK_USE_STATIC_IMAGE_PLACEHOLDER", value);
        qputenv("TEST_MOVE_AND_RESTART_ON_MAC", value);
        QVERIFY(basis()->runsWithSquish());
        QVERIFY(basis()->useStaticImagePlaceholder());
        QCOMPARE(basis()->testMoveAndRestartOnMac(), expected);
        qunsetenv("SQUISH_NO_CRASHHANDLER");
        qunsetenv("RK_USE_STATIC_IMAGE_PLACEHOLDER");
        qunsetenv("TEST_MOVE_AND_RESTART_ON_MAC");
    }

    void softwareRenderingRuleRunsOnce()
    {
        basis()->setUseSoftwareRendering(false);
        ForwardingRules rules;
        QVERIFY(rules.applyStartupRule(23374));
        QVERIFY(basis()->useSoftwareRendering());
        basis()->setUseSoftwareRendering(false);
        QVERIFY(!rules.applyStartupRule(23374));
        QVERIFY(!basis()->useSoftwareRendering());
        basis()->applyStartupRuleInternal(8010);
        QVERIFY(!basis()->useSoftwareRendering());
    }
};

RK_REGISTER_TEST(TestRkBasisSettings)
#include "TestRkBasisSettings.moc"
