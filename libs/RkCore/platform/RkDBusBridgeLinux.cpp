#include "RkDBusBridgeLinux.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDomDocument>

#include "RkKeyAccount.h"
#include "RkProgramConfig.h"
#include "RkVersionConfig.h"
#include "RkXMLLoader.h"

#include <limits>

namespace {

const QString notificationService = QStringLiteral("org.freedesktop.Notifications");
const QString notificationPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationInterface = QStringLiteral("org.freedesktop.Notifications");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString introspectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString driveService = QStringLiteral("org.freedesktop.UDisks2");
const QString drivePath = QStringLiteral("/org/freedesktop/UDisks2");
const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");

constexpr quint32 noNotification = std::numeric_limits<quint32>::max();

// Whether the introspection data of the object offers the interface with both
// members; each member is an element kind and its name.
bool offers(const QString& service, const QString& path, const QString& interface,
            const QPair<QString, QString>& first, const QPair<QString, QString>& second)
{
    QDBusInterface proxy(service, path, introspectable, QDBusConnection::sessionBus());
    if (!proxy.isValid())
        return false;
    const QDBusMessage reply = proxy.call(QStringLiteral("Introspect"));
    const QString xml =
        reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
    QDomDocument document;
    if (!RkXMLLoader::checkNesting(xml) || !document.setContent(xml))
        return false;
    bool hasFirst = false;
    bool hasSecond = false;
    for (QDomElement element = document.documentElement().firstChildElement(QStringLiteral("interface"));
         !element.isNull(); element = element.nextSiblingElement(QStringLiteral("interface"))) {
        if (element.attribute(QStringLiteral("name")) != interface)
            continue;
        for (QDomElement member = element.firstChildElement(); !member.isNull();
             member = member.nextSiblingElement()) {
            const QString name = member.attribute(QStringLiteral("name"));
            if (member.tagName() == first.first && name == first.second)
                hasFirst = true;
            if (member.tagName() == second.first && name == second.second)
                hasSecond = true;
        }
    }
    return hasFirst && hasSecond;
}

} // namespace

RkDBusBridgeLinux::RkDBusBridgeLinux(QObject* parent)
    : QObject(parent)
{
    setupDeviceNotifications();
}

bool RkDBusBridgeLinux::sessionBusAvailable() const
{
    if (QDBusConnection::sessionBus().isConnected())
        return true;
    qWarning() << "Cannot connect to the D-Bus session bus.";
    return false;
}

bool RkDBusBridgeLinux::hasScreenSaverInterface() const
{
    if (!sessionBusAvailable())
        return false;
    if (offers(screenSaverService, screenSaverPath, screenSaverInterface,
               {QStringLiteral("method"), QStringLiteral("Inhibit")},
               {QStringLiteral("method"), QStringLiteral("UnInhibit")}))
        return true;
    qWarning().noquote() << QStringLiteral("ScreenSaver interface \"%1/%2/%3\" not found")
                                .arg(screenSaverService, screenSaverPath, screenSaverInterface);
    return false;
}

bool RkDBusBridgeLinux::hasNotificationInterface() const
{
    if (!sessionBusAvailable())
        return false;
    if (offers(notificationService, notificationPath, notificationInterface,
               {QStringLiteral("method"), QStringLiteral("Notify")},
               {QStringLiteral("signal"), QStringLiteral("ActionInvoked")}))
        return true;
    qWarning().noquote() << QStringLiteral("Notifications interface \"%1/%2/%3\" not found")
                                .arg(notificationService, notificationPath, notificationInterface);
    return false;
}

void RkDBusBridgeLinux::setupDeviceNotifications()
{
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected()) {
        qWarning() << "Cannot connect to the D-Bus system bus.";
        return;
    }
    // The signals' arguments (object path, interfaces, properties) are not needed.
    if (!system.connect(driveService, drivePath, objectManager, QStringLiteral("InterfacesAdded"), this,
                        SIGNAL(devicesChanged())))
        qWarning() << "Unable to connect to InterfacesAdded signal";
    if (!system.connect(driveService, drivePath, objectManager, QStringLiteral("InterfacesRemoved"), this,
                        SIGNAL(devicesChanged())))
        qWarning() << "Unable to connect to InterfacesRemoved signal";
}

bool RkDBusBridgeLinux::connectToActionInvoked(QObject* receiver, const char* slot)
{
    return QDBusConnection::sessionBus().connect(notificationService, notificationPath, notificationInterface,
                                                 QStringLiteral("ActionInvoked"), receiver, slot);
}

void RkDBusBridgeLinux::forbidComputerToSleep()
{
    if (!hasScreenSaverInterface())
        return;
    // At most one inhibition is held.
    if (myCookie != 0)
        allowComputerToSleep();
    QDBusInterface screenSaver(screenSaverService, screenSaverPath, screenSaverInterface,
                               QDBusConnection::sessionBus());
    if (!screenSaver.isValid())
        return;
    const QDBusMessage reply =
        screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("ZEP"), QStringLiteral("Upload running"));
    myCookie = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toUInt() : 0;
}

void RkDBusBridgeLinux::allowComputerToSleep()
{
    if (!hasScreenSaverInterface())
        return;
    QDBusInterface screenSaver(screenSaverService, screenSaverPath, screenSaverInterface,
                               QDBusConnection::sessionBus());
    if (!screenSaver.isValid())
        return;
    screenSaver.call(QStringLiteral("UnInhibit"), QVariant::fromValue(myCookie));
    myCookie = 0;
}

quint32 RkDBusBridgeLinux::sendNotification(const QString& theTitle, const QString& theDescription,
                                            const QStringList& theActions, const QVariantMap& theHints,
                                            int theTimeout)
{
    if (!hasNotificationInterface())
        return noNotification;
    QDBusInterface server(notificationService, notificationPath, notificationInterface,
                          QDBusConnection::sessionBus());
    if (!server.isValid())
        return noNotification;
    const QString application = RkProgramConfig::instance()->programName(RkProgramID(1));
    const QString icon = QStringLiteral("zep-%1-%2")
                             .arg(RkKeyAccount::instance()->keyAccountId().toString(),
                                  RkVersionConfig::instance()->versionString());
    const QDBusMessage reply =
        server.call(QStringLiteral("Notify"), application, QVariant::fromValue(quint32(0)), icon, theTitle,
                    theDescription, theActions, theHints, theTimeout);
    qDebug() << reply.arguments();
    quint32 id = noNotification;
    bool converted = false;
    for (const QVariant& argument : reply.arguments()) {
        if (argument.canConvert<quint32>())
            id = argument.toUInt(&converted);
    }
    if (reply.errorName().isEmpty() && converted)
        return id;
    return noNotification;
}
