#include "RkPricePresentation.h"

#include <QDebug>

namespace {
QString plainMoney(const RkMoney& amount)
{
    return amount.fullText(true, false, false);
}

QString htmlMoney(const RkMoney& amount)
{
    return amount.fullText(true, true, false);
}
} // namespace

RkPricePresentation::RkPricePresentation(const RkArticle& article)
    : myCalculator(article, 0, RkModelAddOnStatistic(RkContentStatistic()))
{
}

RkPricePresentation::RkPricePresentation(const RkArticle& article, int pageCount,
                                         const RkModelAddOnStatistic& statistic)
    : myCalculator(article, pageCount, statistic)
{
}

RkMoney RkPricePresentation::priceOfProduct() const
{
    return myCalculator.article().isValid() ? myCalculator.priceOfProduct() : RkMoney(0);
}

RkMoney RkPricePresentation::nonOfferPriceOfProduct() const
{
    return myCalculator.article().isValid() ? myCalculator.nonOfferPriceOfProduct() : RkMoney(0);
}

bool RkPricePresentation::isValidPrice(const RkMoney& amount)
{
    return amount.isValid() && !amount.isNull() && amount.amount() != RkMoney::NotFound;
}

QString RkPricePresentation::prependText(const QString& text, const QString& prefix)
{
    if (prefix.isEmpty())
        return text;
    return QStringLiteral("%1 %2").arg(prefix, text);
}

QString RkPricePresentation::createPricePresentationForStartScreen(const QString& label, const RkMoney& price,
                                                                   const RkMoney& nonOfferPrice,
                                                                   const QString& fontSize) const
{
    const QString hint = strikeTroughPriceHint();
    if (fontSize.isEmpty())
        return QStringLiteral("%1 %2 (%3: %4)").arg(label, plainMoney(price), hint, plainMoney(nonOfferPrice));
    const QString text = QStringLiteral("%1 %2 <br><p style=\"font-size:%5\">(%3: %4)</p>")
                             .arg(label, plainMoney(price), hint, plainMoney(nonOfferPrice), fontSize);
    qDebug() << "start-screen price:" << text;
    return text;
}

QString RkPricePresentation::createSuperScriptPricePresentation(const RkMoney& price, const RkMoney& nonOfferPrice,
                                                                const QString& prefix, const QString& nonOfferMark,
                                                                const QString& priceMark) const
{
    const QString struck = prependText(styledNonOfferPrice(nonOfferPrice, true), prefix);
    const QString current = prependText(htmlMoney(price.isNull() ? priceOfProduct() : price), prefix);
    return QStringLiteral("%1<sup>%3</sup> %2<sup>%4</sup>").arg(struck, current, nonOfferMark, priceMark);
}

QString RkPricePresentation::createPricePresentationForPriceList(QString text, const RkMoney& nonOfferPrice,
                                                                 const QString& prefix) const
{
    // A zero stands for the product's own reference price; only a real price
    // is ever shown struck through ("not found" or "no price" are no prices).
    const RkMoney shown = nonOfferPrice.isNull() ? nonOfferPriceOfProduct() : nonOfferPrice;
    if (!isValidPrice(shown))
        return text;
    const QString struck = styledNonOfferPrice(shown, true);
    if (!prefix.isEmpty())
        return QStringLiteral("(%1: %2) %3 %4").arg(strikeTroughPriceHint(), struck, prefix, text);
    return QStringLiteral("(%1: %2) %3").arg(strikeTroughPriceHint(), struck, text);
}

QString RkPricePresentation::createPricePresentationForPriceCalculator() const
{
    const RkMoney nonOffer = nonOfferPriceOfProduct();
    if (!isValidPrice(nonOffer))
        return plainMoney(priceOfProduct());
    return QStringLiteral("(%1: %2) %3")
        .arg(strikeTroughPriceHint(), styledNonOfferPrice(RkMoney(0), true), plainMoney(priceOfProduct()));
}

QString RkPricePresentation::createPricePresentationForCalendarAssistent(const RkMoney& price) const
{
    const RkMoney nonOffer = nonOfferPriceOfProduct();
    const RkMoney product = priceOfProduct();
    // A zero price stands for the bare product (see the superscript form).
    if (isValidPrice(nonOffer) && (price.isNull() || isValidPrice(price))) {
        // The reference price moves by what the chosen design adds to the bare
        // product. Only real prices take part, and the sum is taken in 64 bits:
        // "not found" (2147483647) would otherwise wrap into a small amount.
        const qint64 shift = isValidPrice(price) && isValidPrice(product)
                                 ? qint64(price.amount()) - qint64(product.amount())
                                 : 0;
        const RkMoney shifted = RkMoney::fromWide(qint64(nonOffer.amount()) + shift);
        if (isValidPrice(shifted))
            return createSuperScriptPricePresentation(price, shifted, QString(), QStringLiteral("1"),
                                                      QStringLiteral("2"));
    }
    return QStringLiteral("%1<sup>*</sup>").arg(htmlMoney(price));
}

QString RkPricePresentation::createProductPropertiesNonOfferPriceHint() const
{
    if (!isValidPrice(nonOfferPriceOfProduct()))
        return QString();
    return myCalculator.nonOfferPriceMarker() + strikeTroughPriceHint();
}

QString RkPricePresentation::createPricePresentationForProductEditor(const RkMoney& price,
                                                                     const RkMoney& nonOfferPrice, bool superscript,
                                                                     const QString& prefix) const
{
    const RkPriceBundle bundle = myCalculator.article().minPrices(true);
    const RkMoney p = isValidPrice(price) ? price : bundle.price();
    const RkMoney n = isValidPrice(nonOfferPrice) ? nonOfferPrice : bundle.nonOfferPrice();
    if (isValidPrice(n) && superscript)
        return QStringLiteral("<p style='text-align:right;'>%1<br><sup>1</sup>%2</p>")
            .arg(createSuperScriptPricePresentation(p, n, prefix, QStringLiteral("1"), QStringLiteral("*")),
                 strikeTroughPriceHint());
    QString text;
    if (isValidPrice(n))
        text = QStringLiteral("(%1: %2) %3").arg(strikeTroughPriceHint(), styledNonOfferPrice(n, true), htmlMoney(p));
    else
        text = plainMoney(p);
    return QStringLiteral("%1<sup>*</sup>").arg(text);
}

QString RkPricePresentation::createPricePresentationForProductEditorHintBelow(const RkMoney& price,
                                                                              const RkMoney& nonOfferPrice,
                                                                              const QString& prefix) const
{
    return createPricePresentationForProductEditor(price, nonOfferPrice, true, prefix);
}

QString RkPricePresentation::createPricePresentationForShopCart(const RkMoney& price,
                                                                const RkMoney& nonOfferPrice) const
{
    QString result = htmlMoney(price);
    if (isValidPrice(nonOfferPrice) && nonOfferPrice != price)
        result += QStringLiteral(" <br>%1")
                      .arg(QStringLiteral("(%1: %2)").arg(strikeTroughPriceHint(), plainMoney(nonOfferPrice)));
    return result;
}
