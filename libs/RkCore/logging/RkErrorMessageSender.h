#pragma once

#include <QObject>
#include <QString>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Carries a free error text from any service to whoever reports failures to the
// maker (the editor connects it to its crash-report sender); unconnected, it goes nowhere.
class RKCORE_EXPORT RkErrorMessageSender : public QObject, public RkSingleton<RkErrorMessageSender>
{
    Q_OBJECT
    friend class RkSingleton<RkErrorMessageSender>;

Q_SIGNALS:
    void send(QString theMessage);

private:
    RkErrorMessageSender() = default;
};
