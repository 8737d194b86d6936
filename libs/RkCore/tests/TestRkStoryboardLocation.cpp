#include <QProcess>
#include <QTest>

#include "RkStoryboardLocation.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

class TestRkStoryboardLocation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesAndHotkeys()
    {
        QCOMPARE(RkStoryboardLocation(STORYBOARD_RIGHT).humanReadableName(), QString("Miniaturansicht rechts"));
        QCOMPARE(RkStoryboardLocation(STORYBOARD_FULL).humanReadableName(), QString("Miniaturansicht vollflächig"));
        QCOMPARE(RkStoryboardLocation(RkStoryboardLocationEnum(6)).humanReadableName(), QString());
        QCOMPARE(RkStoryboardLocation(STORYBOARD_OFF).hotkey(), QKeySequence(Qt::Key_F5));
        QCOMPARE(RkStoryboardLocation(STORYBOARD_BOTTOM).hotkey(), QKeySequence(Qt::Key_F7));
    }

    void allValues()
    {
        QList<int> values;
        for (const RkStoryboardLocation& location : RkStoryboardLocation::allValues())
            values.append(location.value());
        QCOMPARE(values, QList<int>({1, 2, 4, 8}));
    }

    void hotkeyOfCombinationEndsProcess()
    {
        QProcess child;
        RkTestHelpers::startTestChild(child, "RK_STORYBOARD_HOTKEY_CHILD", "1",
                                      {"TestRkStoryboardLocation", "hotkeyOfCombinationChild"});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        QVERIFY2(output.contains("es gibt keine Hotkeys"), output.constData());
    }

    // Runs only inside the child of the test above.
    void hotkeyOfCombinationChild()
    {
        if (!qEnvironmentVariableIsSet("RK_STORYBOARD_HOTKEY_CHILD"))
            QSKIP("runs in the child process only");
        (void)RkStoryboardLocation(RkStoryboardLocationEnum(STORYBOARD_RIGHT | STORYBOARD_FULL)).hotkey();
    }
};

RK_REGISTER_TEST(TestRkStoryboardLocation)
#include "TestRkStoryboardLocation.moc"
