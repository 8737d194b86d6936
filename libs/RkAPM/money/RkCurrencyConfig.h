#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

#include "RkAPMExport.h"
#include "RkCurrency.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// The partner's currency table (resource file "currencies") with the primary
// and secondary currency that the ordering details name. Read once; read-only
// afterwards, so formatting from several threads is safe.
class RKAPM_EXPORT RkCurrencyConfig : public RkXMLConfig, public RkSingleton<RkCurrencyConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkCurrencyConfig>;

public:
    // A table read from the given root element with the given codes; the
    // factor is asked at every conversion.
    RkCurrencyConfig(const QDomElement& table, const QString& currencyCode, const QString& secondaryCode,
                     std::function<double()> secondaryFactor);
    ~RkCurrencyConfig() override;

    const RkCurrency* currency(bool secondary) const;
    const RkCurrency* currency(const QString& isoCode) const;
    QString currencySymbol(bool html, bool secondary) const;
    QString fullText(int amount, bool withSymbol, bool html, bool secondary) const;
    QString text(int amount, bool secondary) const;

protected:
    RkCurrencyConfig();

private:
    void readTable(const QDomElement& table, const QString& currencyCode, const QString& secondaryCode);

    QMap<QString, std::shared_ptr<const RkCurrency>> myCurrencies;
    const RkCurrency* myPrimary = nullptr;
    const RkCurrency* mySecondary = nullptr;
    std::function<double()> mySecondaryFactor;
};
