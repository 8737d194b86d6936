#include <QProcess>
#include <QTest>

#include "RkStoryboardLocation.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

class TestRkStoryboardLocation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("right") << "right" << 2;
        QTest::newRow("upper case") << "RIGHT" << 2;
        QTest::newRow("list") << "right, full" << 10;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown reads as bottom") << "sideways" << 4;
        QTest::newRow("unknown part adds bottom") << "off, sideways" << 5;
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkStoryboardLocation(text).value()), value);
    }

    void encodeAndTexts()
    {
        QCOMPARE(RkStoryboardLocation(STORYBOARD_FULL).encode(), QString("full"));
        QCOMPARE(RkStoryboardLocation(STORYBOARD_NONE).encode(), QString());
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
