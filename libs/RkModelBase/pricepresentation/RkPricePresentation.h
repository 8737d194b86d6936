#pragma once

#include <QString>

#include "RkArticle.h"
#include "RkArticlePriceCalculator.h"
#include "RkModelAddOnStatistic.h"
#include "RkModelBaseExport.h"
#include "RkMoney.h"

// The short price texts the user interface shows for one article: the
// current price and, where the article has a reference (non-offer) price,
// that price struck through with its hint. Prices come from the held
// calculator; this class only words them.
class RKMODELBASE_EXPORT RkPricePresentation
{
public:
    explicit RkPricePresentation(const RkArticle& article);
    RkPricePresentation(const RkArticle& article, int pageCount, const RkModelAddOnStatistic& statistic);

    RkMoney unitPrice() const { return myCalculator.unitPrice(); }
    RkMoney priceOfProduct() const;
    RkMoney nonOfferPriceOfProduct() const;
    QString styledNonOfferPrice(const RkMoney& amount, bool withSymbol) const
    {
        return myCalculator.styledNonOfferPrice(amount, withSymbol);
    }
    QString strikeTroughPriceHint() const { return myCalculator.strikeTroughPriceHint(); }
    // From 1 to 2147483646 minor units: neither free, nor "no price", nor "not found".
    static bool isValidPrice(const RkMoney& amount);
    QString createBillText(const QString& pagePackageName) { return myCalculator.createBillText(pagePackageName); }
    QString currentProductPropertiesMarker() { return myCalculator.currentMarker(); }
    static QString prependText(const QString& text, const QString& prefix);
    RkArticlePriceCalculator articlePriceCalculator() const { return myCalculator; }

    QString createPricePresentationForStartScreen(const QString& label, const RkMoney& price,
                                                  const RkMoney& nonOfferPrice, const QString& fontSize) const;
    QString createSuperScriptPricePresentation(const RkMoney& price, const RkMoney& nonOfferPrice, const QString& prefix,
                                               const QString& nonOfferMark, const QString& priceMark) const;
    QString createPricePresentationForPriceList(QString text, const RkMoney& nonOfferPrice,
                                                const QString& prefix) const;
    QString createPricePresentationForPriceCalculator() const;
    QString createPricePresentationForCalendarAssistent(const RkMoney& price) const;
    QString createProductPropertiesNonOfferPriceHint() const;
    QString createPricePresentationForProductEditor(const RkMoney& price, const RkMoney& nonOfferPrice,
                                                    bool superscript, const QString& prefix) const;
    QString createPricePresentationForProductEditorHintBelow(const RkMoney& price, const RkMoney& nonOfferPrice,
                                                             const QString& prefix) const;
    QString createPricePresentationForShopCart(const RkMoney& price, const RkMoney& nonOfferPrice) const;

private:
    RkArticlePriceCalculator myCalculator;
};
