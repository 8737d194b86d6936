#include <QTest>

#include "RkPlatformIndependent.h"
#include "RkPrestartMode.h"
#include "RkTestRegistry.h"

namespace {
RkPrestartMode* mode()
{
    return RkPrestartMode::instance();
}
} // namespace

class TestRkPrestartMode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void queriesAlwaysAnswerNormalStart_data()
    {
        QTest::addColumn<int>("state");
        for (int state = 0; state <= 4; ++state)
            QTest::addRow("state %d", state) << state;
    }
    void queriesAlwaysAnswerNormalStart()
    {
        QFETCH(int, state);
        const auto set = [state] { mode()->setStealthMode(RkPrestartMode::StealthModeState(state)); };
        set();
        QVERIFY(mode()->shouldShowMainWindow());
        set();
        QVERIFY(mode()->shouldShowEditorWindow());
        set();
        QVERIFY(mode()->shouldShowSplashScreen());
        set();
        QVERIFY(!mode()->shouldPrestart());
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_NORMAL);
    }

    void stateFiles_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("selected, undecided") << 0 << "productSelected.state" << 1 << "Hidden Start Mode: NO";
        QTest::newRow("selected, active") << 2 << "productSelected.state" << 3 << "Hidden Start Mode: TURNED OFF";
        QTest::newRow("selected, ended") << 3 << "productSelected.state" << 3 << "Hidden Start Mode: REMAIN IN 3";
        QTest::newRow("showing, normal") << 1 << "dialogShowing.state" << 2 << "Hidden Start Mode: ACITVE";
        QTest::newRow("canceled, active") << 2 << "canceled.state" << 4 << "Hidden Start Mode: QUIT REQ";
        QTest::newRow("canceled, normal") << 1 << "canceled.state" << 1 << "Hidden Start Mode: REMAIN IN 1";
        QTest::newRow("any, quit requested") << 4 << "other.state" << 2 << "Hidden Start Mode: ACITVE";
        QTest::newRow("case matters") << 2 << "Canceled.state" << 2 << "Hidden Start Mode: REMAIN IN 2";
    }
    void stateFiles()
    {
        QFETCH(int, before);
        QFETCH(QString, file);
        QFETCH(int, after);
        QFETCH(QString, message);
        mode()->setStealthMode(RkPrestartMode::StealthModeState(before));
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Hidden Start Mode: State File " + file));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        mode()->updateState(file);
        QCOMPARE(int(mode()->stealthMode()), after);
    }

    void requests()
    {
        mode()->setStealthMode(RkPrestartMode::STEALTH_MODE_UNDECIDED);
        mode()->stealthRequestReceived();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_ACTIVE);
        mode()->applicationDidFinishLaunching();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_ACTIVE);
        mode()->fileOpenRequestReceived();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_NORMAL);

        mode()->setStealthMode(RkPrestartMode::STEALTH_MODE_UNDECIDED);
        mode()->applicationDidFinishLaunching();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_NORMAL);
        mode()->setStealthMode(RkPrestartMode::STEALTH_MODE_ENDED);
        mode()->fileOpenRequestReceived();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_ENDED);
    }

    void quitCheckNeverQuitsHere()
    {
        mode()->setStealthMode(RkPrestartMode::STEALTH_MODE_QUIT_REQUESTED);
        QTest::ignoreMessage(QtDebugMsg, "Hidden Start Mode: QUIT CHK");
        QTest::ignoreMessage(QtDebugMsg, "Hidden Start Mode: QUIT CHK RSLT: 1");
        mode()->checkStealthModeQuit();
        QCOMPARE(mode()->stealthMode(), RkPrestartMode::STEALTH_MODE_NORMAL);
        // In the normal state the check ends at once, silently.
        mode()->checkStealthModeQuit();
    }

    void clearStateFiles()
    {
        const QDir folder = RkPlatformIndependent::instance()->programData();
        QVERIFY(mode()->clearStateFiles());
        for (const QString& name : {RkPrestartMode::dialogShowingFile, RkPrestartMode::canceledFile}) {
            QFile file(folder.absoluteFilePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(mode()->clearStateFiles());
        for (const QString& name : RkPrestartMode::allStateFiles)
            QVERIFY(!QFileInfo::exists(folder.absoluteFilePath(name)));

        // A folder in place of a state file cannot be removed as a file.
        QVERIFY(folder.mkpath(RkPrestartMode::productSelectedFile + "/x"));
        QVERIFY(!mode()->clearStateFiles());
        QVERIFY(QDir(folder.absoluteFilePath(RkPrestartMode::productSelectedFile)).removeRecursively());
    }
};

RK_REGISTER_TEST(TestRkPrestartMode)
#include "TestRkPrestartMode.moc"
