#include "RkCurrencyConfig.h"

#include <QDebug>
#include <cmath>
#include <limits>

#include "RkOrderingDetails.h"


RkCurrencyConfig::RkCurrencyConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_CURRENCIES), true)
{
    const RkOrderingDetails* details = RkOrderingDetails::instance();
    readTable(documentElement(), details->currency(),
              details->hasSecondaryCurrency() ? details->secondaryCurrency() : QString());
    mySecondaryFactor = [] { return RkOrderingDetails::instance()->secondaryCurrencyFactor(); };
}

RkCurrencyConfig::RkCurrencyConfig(const QDomElement& table, const QString& currencyCode,
                                   const QString& secondaryCode, std::function<double()> secondaryFactor)
    : RkXMLConfig(RkResourceFile(RESOURCE_FILE_CURRENCIES), false), mySecondaryFactor(std::move(secondaryFactor))
{
    readTable(table, currencyCode, secondaryCode);
}

RkCurrencyConfig::~RkCurrencyConfig() = default;

void RkCurrencyConfig::readTable(const QDomElement& table, const QString& currencyCode, const QString& secondaryCode)
{
    for (QDomElement element = table.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        auto entry = std::make_shared<const RkCurrency>(element);
        myCurrencies.insert(entry->isoCode(), entry);
    }
    myPrimary = myCurrencies.value(currencyCode).get();
    if (!secondaryCode.isNull())
        mySecondary = myCurrencies.value(secondaryCode).get();
}

const RkCurrency* RkCurrencyConfig::currency(bool secondary) const
{
    return secondary && mySecondary ? mySecondary : myPrimary;
}

const RkCurrency* RkCurrencyConfig::currency(const QString& isoCode) const
{
    const auto found = myCurrencies.constFind(isoCode);
    if (found == myCurrencies.constEnd()) {
        qWarning("unknown currency: '%s'", qPrintable(isoCode));
        return nullptr;
    }
    return found.value().get();
}

QString RkCurrencyConfig::currencySymbol(bool html, bool secondary) const
{
    const RkCurrency* chosen = currency(secondary);
    return chosen ? chosen->symbol(html) : QString();
}

QString RkCurrencyConfig::fullText(int amount, bool withSymbol, bool html, bool secondary) const
{
    // Without a secondary currency the amount is shown unconverted in the
    // primary one: a converted figure beside the primary symbol would be wrong.
    if (secondary && mySecondary) {
        const double factor = mySecondaryFactor ? mySecondaryFactor() : 1.0;
        const double converted = std::round(double(amount) * factor);
        if (!std::isfinite(converted) || converted < double(std::numeric_limits<int>::min())
            || converted > double(std::numeric_limits<int>::max()))
            return QString();
        amount = int(converted);
    }
    const RkCurrency* chosen = currency(secondary);
    return chosen ? chosen->format(amount, html, withSymbol) : QString();
}

QString RkCurrencyConfig::text(int amount, bool secondary) const
{
    return fullText(amount, false, false, secondary);
}
