#include "RkAPMSettings.h"

#include "RkOrderingDetails.h"
#include "RkSettingsLock.h"

namespace {
const QString theGroup = QStringLiteral("selectedPayments");
} // namespace

RkAPMSettings::RkAPMSettings()
{
    for (const RkOrderSource& source : RkOrderingDetails::instance()->availableOrderSources())
        myItems.insert(source, new RkConfigItem<QString>(source.toString(), QStringLiteral("-1"), false));
    loadSettings();
}

void RkAPMSettings::loadSettings()
{
    RkSettingsLock lock;
    beginGroup(theGroup);
    for (RkConfigItem<QString>* item : std::as_const(myItems))
        load(item);
    endGroup();
}

void RkAPMSettings::saveSettings()
{
    {
        RkSettingsLock lock;
        beginGroup(theGroup);
        for (RkConfigItem<QString>* item : std::as_const(myItems))
            save(*item);
        endGroup();
    }
    deleteEntry(QStringLiteral("userPaymentType"));
}

RkPaymentMethod RkAPMSettings::lastSelectedPayment(const RkOrderSource& source)
{
    const RkAPMSettings* settings = instance();
    const RkConfigItem<QString>* item = settings->myItems.value(source);
    const QStringList parts = (item ? item->value() : QString()).split(QLatin1Char('_'), Qt::KeepEmptyParts);
    bool ok = false;
    int id = parts.first().toInt(&ok, 10);
    if (!ok)
        id = 0;
    const QString brand = parts.size() >= 2 ? parts.at(1) : QString();
    return RkOrderingDetails::instance()->paymentMethod(source, RkPaymentId(id), brand);
}

void RkAPMSettings::setLastSelectedPayment(const RkOrderSource& source, const RkPaymentMethod& method)
{
    RkAPMSettings* settings = instance();
    QString text = QString::number(method.paymentId().id());
    if (method.payClass().isMetaClass())
        text += QLatin1Char('_') + method.brand();
    RkConfigItem<QString>*& item = settings->myItems[source];
    if (!item)
        item = new RkConfigItem<QString>(source.toString(), QString(), false);
    if (item->setValue(text))
        settings->saveSettings();
}
