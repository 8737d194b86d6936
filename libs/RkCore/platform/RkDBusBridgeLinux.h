#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "RkCoreExport.h"

// The program's link to the desktop's D-Bus services: desktop notifications with
// actions, keeping the screen saver off while long work runs, and the drive
// service's reports of added and removed devices. Every call is synchronous and
// probes the service anew; nothing is cached but the screen saver's cookie.
class RKCORE_EXPORT RkDBusBridgeLinux : public QObject
{
    Q_OBJECT
public:
    explicit RkDBusBridgeLinux(QObject* parent = nullptr);

    bool sessionBusAvailable() const;
    bool hasScreenSaverInterface() const;
    bool hasNotificationInterface() const;
    void setupDeviceNotifications();
    // Connects the notification server's "ActionInvoked" (id, action key) to the
    // receiver's slot, given in the form SLOT() produces.
    static bool connectToActionInvoked(QObject* receiver, const char* slot);

Q_SIGNALS:
    void devicesChanged();

public Q_SLOTS:
    void forbidComputerToSleep();
    void allowComputerToSleep();
    // The server's id of the new notification, or 4294967295 when none was shown.
    quint32 sendNotification(const QString& theTitle, const QString& theDescription,
                             const QStringList& theActions = QStringList(), const QVariantMap& theHints = QVariantMap(),
                             int theTimeout = -1);

private:
    // The screen saver's handle of the inhibition held, 0 for none.
    quint32 myCookie = 0;
};
