#include <QDir>
#include <QTest>

#include "RkDBusBridgeLinux.h"
#include "RkTestRegistry.h"

// Without any bus: every service of the bridge says so and does nothing.
class TestRkDBusBridgeLinuxNoBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Addresses where no bus listens, set before the process's first bus connection.
        const QByteArray nowhere = "unix:path=" + QFile::encodeName(QDir::temp().filePath("no-bus-here"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", nowhere);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", nowhere);
    }

    void everythingIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "Cannot connect to the D-Bus system bus.");
        RkDBusBridgeLinux bridge;
        QTest::ignoreMessage(QtWarningMsg, "Cannot connect to the D-Bus session bus.");
        QCOMPARE(bridge.sendNotification(QStringLiteral("Titel"), QStringLiteral("Text")), 4294967295u);
        QTest::ignoreMessage(QtWarningMsg, "Cannot connect to the D-Bus session bus.");
        bridge.forbidComputerToSleep();
        QTest::ignoreMessage(QtWarningMsg, "Cannot connect to the D-Bus session bus.");
        bridge.allowComputerToSleep();
        QVERIFY(!RkDBusBridgeLinux::connectToActionInvoked(this, SLOT(deleteLater())));
    }
};

RK_REGISTER_TEST(TestRkDBusBridgeLinuxNoBus)
#include "TestRkDBusBridgeLinuxNoBus.moc"
