#pragma once

#include <QHash>
#include <QString>

#include "RkAPMExport.h"
#include "RkConfigItem.h"
#include "RkOrderSource.h"
#include "RkPaymentMethod.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// Remembers, per order source, the payment method the customer chose last.
class RKAPM_EXPORT RkAPMSettings : public RkSettings, public RkSingleton<RkAPMSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkAPMSettings>;

public:
    static RkPaymentMethod lastSelectedPayment(const RkOrderSource& source);
    static void setLastSelectedPayment(const RkOrderSource& source, const RkPaymentMethod& method);

    void loadSettings();
    void saveSettings();

protected:
    RkAPMSettings();

private:
    QHash<RkOrderSource, RkConfigItem<QString>*> myItems;
};
