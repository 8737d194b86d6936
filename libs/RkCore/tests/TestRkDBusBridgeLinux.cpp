#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "RkDBusBridgeLinux.h"
#include "RkKeyAccount.h"
#include "RkPlatformLinux.h"
#include "RkProgramConfig.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

namespace {

// What the stand-in services were asked, in order.
QMutex theCallsMutex;
QStringList theCalls;

void record(const QString& call)
{
    QMutexLocker locker(&theCallsMutex);
    theCalls << call;
}

QStringList takeCalls()
{
    QMutexLocker locker(&theCallsMutex);
    return std::exchange(theCalls, {});
}

using Interfaces = QMap<QString, QVariantMap>;

} // namespace

Q_DECLARE_METATYPE(Interfaces)

// Stands in for the desktop's screen saver.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason)
    {
        record(QStringLiteral("Inhibit %1|%2").arg(application, reason));
        return ++myCookie;
    }
    void UnInhibit(uint cookie) { record(QStringLiteral("UnInhibit %1").arg(cookie)); }

private:
    uint myCookie = 0;
};

// Stands in for the notification server; with withActions false it lacks the action signal.
class FakeNotifications : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    uint Notify(const QString& application, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        QStringList keys = hints.keys();
        record(QStringLiteral("Notify %1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(application)
                   .arg(replacesId)
                   .arg(icon, summary, body, actions.join(u','), keys.join(u','))
                   .arg(timeout));
        if (summary == QLatin1String("fail")) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused"));
            return 0;
        }
        return ++myId;
    }
Q_SIGNALS:
    void ActionInvoked(uint id, const QString& actionKey);

private:
    uint myId = 100;
};

class FakeNotificationsWithoutActions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public Q_SLOTS:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        record(QStringLiteral("Notify %1").arg(summary));
        return 1;
    }
};

// Receives the server's action signal.
class ActionReceiver : public QObject
{
    Q_OBJECT
public:
    QList<QPair<uint, QString>> actions;
public Q_SLOTS:
    void onAction(uint id, const QString& key) { actions.append({id, key}); }
};

namespace {
class BusPlatform : public RkPlatformLinux
{
public:
    BusPlatform() = default;
};
} // namespace

class TestRkDBusBridgeLinux : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qDBusRegisterMetaType<Interfaces>();
        // Two private buses: one as the session bus, one as the system bus.
        const QString session = startBus(mySessionDaemon);
        const QString system = startBus(mySystemDaemon);
        QVERIFY(!session.isEmpty());
        QVERIFY(!system.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.toUtf8());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", system.toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(QDBusConnection::systemBus().isConnected());

        // The stand-in services answer on a thread of their own, since the bridge
        // blocks the calling thread until the reply arrives.
        myServiceThread.start();
        for (QObject* service : std::initializer_list<QObject*>{&myScreenSaver, &myNotifications, &myBareNotifications})
            service->moveToThread(&myServiceThread);
        myServices = QDBusConnection::connectToBus(session, QStringLiteral("stand-in services"));
        myDrives = QDBusConnection::connectToBus(system, QStringLiteral("stand-in drives"));
        QVERIFY(myServices.isConnected());
        QVERIFY(myDrives.registerService(QStringLiteral("org.freedesktop.UDisks2")));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in services"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in drives"));
        // Back to this thread, where they are destroyed.
        QThread* here = QThread::currentThread();
        for (QObject* service : std::initializer_list<QObject*>{&myScreenSaver, &myNotifications, &myBareNotifications})
            QMetaObject::invokeMethod(service, [service, here] { service->moveToThread(here); },
                                      Qt::BlockingQueuedConnection);
        myServiceThread.quit();
        myServiceThread.wait();
        for (QProcess* daemon : {&mySessionDaemon, &mySystemDaemon}) {
            daemon->kill();
            daemon->waitForFinished();
        }
    }

    void cleanup()
    {
        unregister(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"));
        unregister(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"));
        takeCalls();
    }

    void atMostOneInhibitionIsHeld()
    {
        offer(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"), &myScreenSaver);
        RkDBusBridgeLinux bridge;
        bridge.allowComputerToSleep();
        QCOMPARE(takeCalls(), QStringList{QStringLiteral("UnInhibit 0")});
        bridge.forbidComputerToSleep();
        QCOMPARE(takeCalls(), QStringList{QStringLiteral("Inhibit ZEP|Upload running")});
        bridge.forbidComputerToSleep();
        QCOMPARE(takeCalls(), (QStringList{QStringLiteral("UnInhibit 1"),
                                           QStringLiteral("Inhibit ZEP|Upload running")}));
        bridge.allowComputerToSleep();
        bridge.allowComputerToSleep();
        QCOMPARE(takeCalls(), (QStringList{QStringLiteral("UnInhibit 2"), QStringLiteral("UnInhibit 0")}));
    }

    void withoutScreenSaverNothingHappens()
    {
        RkDBusBridgeLinux bridge;
        const char* warning =
            "ScreenSaver interface \"org.freedesktop.ScreenSaver//ScreenSaver/org.freedesktop.ScreenSaver\" not found";
        QTest::ignoreMessage(QtWarningMsg, warning);
        bridge.forbidComputerToSleep();
        QTest::ignoreMessage(QtWarningMsg, warning);
        bridge.allowComputerToSleep();
        QVERIFY(takeCalls().isEmpty());
        // An object at the path without the screen-saver interface does not count either.
        offer(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"), &myBareNotifications);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!bridge.hasScreenSaverInterface());
    }

    void notificationCarriesEverything()
    {
        offer(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
              &myNotifications);
        RkDBusBridgeLinux bridge;
        QVERIFY(bridge.hasNotificationInterface());
        const QString application = RkProgramConfig::instance()->programName(RkProgramID(1));
        const QString icon = QStringLiteral("zep-%1-%2").arg(RkKeyAccount::instance()->keyAccountId().toString(),
                                                             RkVersionConfig::instance()->versionString());
        const quint32 id = bridge.sendNotification(QStringLiteral("Buchvorschlag"), QStringLiteral("<b>fertig</b>"),
                                                   {QStringLiteral("open"), QStringLiteral("Öffnen")},
                                                   {{QStringLiteral("urgency"), 1}}, 5000);
        QCOMPARE(id, 101u);
        QCOMPARE(takeCalls(), QStringList{QStringLiteral("Notify %1|0|%2|Buchvorschlag|<b>fertig</b>|open,Öffnen|urgency|5000")
                                              .arg(application, icon)});

        // The short form, also through the meta-object.
        quint32 second = 0;
        QVERIFY(QMetaObject::invokeMethod(&bridge, "sendNotification", Q_RETURN_ARG(quint32, second),
                                          Q_ARG(QString, QStringLiteral("Titel")), Q_ARG(QString, QStringLiteral("Text"))));
        QCOMPARE(second, 102u);
        QCOMPARE(takeCalls(), QStringList{QStringLiteral("Notify %1|0|%2|Titel|Text|||-1").arg(application, icon)});

        // An error reply shows no notification.
        QCOMPARE(bridge.sendNotification(QStringLiteral("fail"), QString()), 4294967295u);
    }

    void serverWithoutActionSignalIsNotUsed()
    {
        offer(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
              &myBareNotifications);
        RkDBusBridgeLinux bridge;
        QTest::ignoreMessage(QtWarningMsg, "Notifications interface \"org.freedesktop.Notifications//org/freedesktop/"
                                           "Notifications/org.freedesktop.Notifications\" not found");
        QCOMPARE(bridge.sendNotification(QStringLiteral("Titel"), QStringLiteral("Text")), 4294967295u);
        QVERIFY(takeCalls().isEmpty());
    }

    void actionsReachTheReceiver()
    {
        offer(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
              &myNotifications);
        ActionReceiver receiver;
        QVERIFY(RkDBusBridgeLinux::connectToActionInvoked(&receiver, SLOT(onAction(uint, QString))));
        QMetaObject::invokeMethod(&myNotifications, [this] { Q_EMIT myNotifications.ActionInvoked(7, "open"); });
        QTRY_COMPARE(receiver.actions.size(), 1);
        QCOMPARE(receiver.actions.first(), qMakePair(7u, QStringLiteral("open")));
    }

    void driveChangesAreRelayed()
    {
        RkDBusBridgeLinux bridge;
        QSignalSpy changes(&bridge, &RkDBusBridgeLinux::devicesChanged);
        sendDriveSignals();
        QTRY_COMPARE(changes.size(), 2);
    }

    void platformForwardsToItsBridge()
    {
        offer(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"), &myScreenSaver);
        BusPlatform platform;
        QSignalSpy changes(&platform, &RkPlatformLinux::devicesChanged);
        platform.forbidComputerToSleep(true);
        QCOMPARE(takeCalls().size(), 1);
        QVERIFY(platform.dBusBridge() == platform.dBusBridge());
        QCOMPARE(platform.dBusBridge()->parent(), &platform);
        platform.allowComputerToSleep();
        QCOMPARE(takeCalls().size(), 1);
        sendDriveSignals();
        QTRY_COMPARE(changes.size(), 2);
    }

private:
    QString startBus(QProcess& daemon)
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
        if (!daemon.waitForStarted())
            return QString();
        while (!daemon.canReadLine()) {
            if (!daemon.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromUtf8(daemon.readLine()).trimmed();
    }

    // Registered on the service thread: the export makes helper objects that must
    // live in the thread of the service object.
    void offer(const QString& service, const QString& path, QObject* object)
    {
        bool registered = false;
        QMetaObject::invokeMethod(
            object,
            [&] {
                registered = myServices.registerObject(path, object, QDBusConnection::ExportAllSlots
                                                                         | QDBusConnection::ExportAllSignals);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(registered);
        QVERIFY(myServices.registerService(service));
    }

    void unregister(const QString& service, const QString& path)
    {
        myServices.unregisterObject(path);
        myServices.unregisterService(service);
    }

    void sendDriveSignals()
    {
        const QString path = QStringLiteral("/org/freedesktop/UDisks2");
        const QString manager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
        const QDBusObjectPath device(QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdz1"));
        QDBusMessage added = QDBusMessage::createSignal(path, manager, QStringLiteral("InterfacesAdded"));
        Interfaces interfaces{{QStringLiteral("org.freedesktop.UDisks2.Block"), {{QStringLiteral("Size"), 1024}}}};
        added << QVariant::fromValue(device) << QVariant::fromValue(interfaces);
        QDBusMessage removed = QDBusMessage::createSignal(path, manager, QStringLiteral("InterfacesRemoved"));
        removed << QVariant::fromValue(device) << QStringList{QStringLiteral("org.freedesktop.UDisks2.Block")};
        QVERIFY(myDrives.send(added));
        QVERIFY(myDrives.send(removed));
    }

    QProcess mySessionDaemon;
    QProcess mySystemDaemon;
    QThread myServiceThread;
    QDBusConnection myServices{QString()};
    QDBusConnection myDrives{QString()};
    FakeScreenSaver myScreenSaver;
    FakeNotifications myNotifications;
    FakeNotificationsWithoutActions myBareNotifications;
};

RK_REGISTER_TEST(TestRkDBusBridgeLinux)
#include "TestRkDBusBridgeLinux.moc"
