#include "RkAPMGlobalStatus.h"

#include <QDebug>
#include <algorithm>

#include "RkAPMConfig.h"
#include "RkOrderingDetails.h"

RkAPMGlobalStatus::RkAPMGlobalStatus()
{
    initOrderSource(RkAPMConfig::instance()->defaultOrderSource());
    setReasonableStartingPayment();
    setReasonableStartingShipmentMethod();
    qInfo() << "Created.";
}

void RkAPMGlobalStatus::initOrderSource(const RkOrderSource& candidate)
{
    const RkOrderingDetails* details = RkOrderingDetails::instance();
    if (details->orderSourceEnabled(candidate)) {
        setOrderSource(candidate);
        return;
    }
    QList<RkOrderSource> available = details->availableOrderSources();
    std::sort(available.begin(), available.end());
    if (available.isEmpty()) {
        qWarning() << " -- Wir haben keinen Bestellweg.";
        return;
    }
    qWarning() << " -- Konfiguriere auf den ersten verfügbaren Bestellweg um. Default- UND konfigurierter "
                  "Bestellweg sind nicht verfügbar.";
    setOrderSource(available.first());
}

void RkAPMGlobalStatus::setOrderSource(const RkOrderSource& theNewOrderSource)
{
    if (theNewOrderSource == myStatus.orderSource())
        return;
    myStatus.setOrderSource(theNewOrderSource);
    emit orderSourceChanged(theNewOrderSource);
}

void RkAPMGlobalStatus::setPriceKey(const RkAPMPriceKey& theKey)
{
    setOrderSource(theKey.orderSource());
}
