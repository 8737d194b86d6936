#include "RkAbstractPriceCalculator.h"

#include <QDebug>

#include "RkAPMBill.h"
#include "RkAPMGlobalStatus.h"
#include "RkAPMStatus.h"
#include "RkArticleList.h"
#include "RkExpressType.h"
#include "RkKeyAccount.h"
#include "RkOrderingDetails.h"
#include "RkShippingGroupId.h"

namespace {
// Sums in 64 bits over real prices only: an add-on without a price ("no
// price", 2147483647) would otherwise wrap the total into a negative amount.
class PriceSum
{
public:
    PriceSum& operator+=(const RkMoney& amount)
    {
        if (amount.isValid())
            mySum += amount.amount();
        return *this;
    }
    RkMoney total() const { return RkMoney::fromWide(mySum); }

private:
    qint64 mySum = 0;
};
} // namespace

RkAPMPriceKey RkAbstractPriceCalculator::defaultPriceKey() const
{
    return RkAPMGlobalStatus::instance()->priceKey();
}

RkArticle RkAbstractPriceCalculator::directAddOn(const RkPriceClass& priceClass) const
{
    return article().findDependentArticle(priceClass);
}

RkMoney RkAbstractPriceCalculator::priceOfProduct(const RkAPMPriceKey& key) const
{
    return article().price(key);
}

RkMoney RkAbstractPriceCalculator::nonOfferPriceOfProduct() const
{
    return article().minPrices(RkKeyAccount::instance()->respectDiscountLimits()).nonOfferPrice();
}

RkMoney RkAbstractPriceCalculator::priceOfPagePackages(const RkAPMPriceKey& key) const
{
    return boughtPagePackages().totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfPanoPages(const RkAPMPriceKey& key) const
{
    const RkArticle addOn = directAddOn(panoPagesAddOn());
    return addOn.isValid() ? addOn.price(key) : RkMoney(0);
}

RkMoney RkAbstractPriceCalculator::priceOfFlyLeaf(const RkAPMPriceKey& key) const
{
    const RkArticle flyLeaf = directAddOn(flyLeafAddOn());
    if (!flyLeafAddOn().isValid() || !flyLeaf.isValid())
        return RkMoney(0);
    if (flyLeaf.possibleVariants(RkPriceClass()).variant(flyLeafVariant()).isNotAccountable())
        return RkMoney(0);
    return flyLeaf.price(key);
}

RkMoney RkAbstractPriceCalculator::priceOfContents(const RkAPMPriceKey& key) const
{
    return boughtTemplates().totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfGeoMapAreas(const RkAPMPriceKey& key) const
{
    return boughtMapAreas().totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfGeoMapArea(const RkAPMPriceKey& key) const
{
    RkOrderStatistic one;
    for (const RkPriceClass& priceClass : RkPriceClassSet::maps())
        one.add(findAddOn(priceClass), 1);
    return one.totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfVideoAreas(const RkAPMPriceKey& key) const
{
    return boughtVideoAreas().totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfSpotColor(const RkAPMPriceKey& key) const
{
    return boughtSpotColor().totalPrice(key);
}

RkMoney RkAbstractPriceCalculator::priceOfSpotColor(const RkSpotColor& color, const RkAPMPriceKey& key) const
{
    const RkArticle addOn = article().spotColorAddOn(color);
    return addOn.isValid() ? addOn.price(key) : RkMoney(0);
}

RkMoney RkAbstractPriceCalculator::priceOfDesignStyle(const RkAPMPriceKey& key, PriceCalculatorOptions options) const
{
    PriceSum sum;
    for (const RkPriceClass& priceClass : designStyleAddOns(options)) {
        const RkArticle addOn = directAddOn(priceClass);
        if (addOn.isValid())
            sum += addOn.price(key);
    }
    return sum.total();
}

RkMoney RkAbstractPriceCalculator::unitPrice() const
{
    return unitPrice(findOrderablePriceKey());
}

RkMoney RkAbstractPriceCalculator::unitPrice(const RkAPMPriceKey& key) const
{
    PriceSum sum;
    sum += priceOfProduct(key);
    sum += priceOfPagePackages(key);
    sum += priceOfContents(key);
    sum += priceOfGeoMapAreas(key);
    sum += priceOfVideoAreas(key);
    sum += priceOfSpotColor(key);
    sum += priceOfFlyLeaf(key);
    sum += priceOfDesignStyle(key, PriceCalculatorOptions());
    sum += priceOfPanoPages(key);
    return sum.total();
}

RkMoney RkAbstractPriceCalculator::nonOfferUnitPrice(const RkAPMPriceKey& key) const
{
    const RkMoney nonOffer = nonOfferPriceOfProduct();
    if (!nonOffer.isValid() || !nonOffer.hasPrice())
        return RkMoney(0);
    const RkMoney product = priceOfProduct(key);
    const qint64 addOns = qint64(unitPrice(key).amount()) - (product.isValid() ? product.amount() : 0);
    return RkMoney::fromWide(qint64(nonOffer.amount()) + addOns);
}

RkOrderStatistic RkAbstractPriceCalculator::boughtPagePackages() const
{
    RkOrderStatistic result;
    const int packages = countPagePackages();
    if (packages > 0)
        result.add(article().findPagePackage(), packages);
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtPanoPages() const
{
    RkOrderStatistic result;
    result.add(findAddOn(panoPagesAddOn()), 1);
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtTemplates() const
{
    RkOrderStatistic result;
    const QMap<RkPriceClass, int> contents = correctedAdditionalContent();
    for (auto it = contents.cbegin(); it != contents.cend(); ++it)
        result.add(findAddOn(it.key()), it.value());
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtMapAreas() const
{
    RkOrderStatistic result;
    const int areas = countGeoMapAreas();
    if (areas > 0)
        for (const RkPriceClass& priceClass : RkPriceClassSet::maps())
            result.add(findAddOn(priceClass), areas);
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtVideoAreas() const
{
    RkOrderStatistic result;
    const int areas = countVideoAreas();
    if (areas > 0)
        result.add(findVideoAddOn(), areas);
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtSpotColor() const
{
    RkOrderStatistic result;
    const RkPriceClass chosen = spotColorAddOn();
    if (!chosen.isEmpty())
        result.add(article().spotColorAddOn(RkPriceClassSet(chosen)), 1);
    return result;
}

RkOrderStatistic RkAbstractPriceCalculator::boughtDesignStyleSupplements(PriceCalculatorOptions options) const
{
    RkOrderStatistic result;
    for (const RkPriceClass& priceClass : designStyleAddOns(options))
        result.add(findAddOn(priceClass), 1);
    return result;
}

RkArticle RkAbstractPriceCalculator::findAddOn(const RkPriceClass& priceClass) const
{
    const RkArticle main = article();
    const RkArticle direct = main.findDependentArticle(priceClass);
    if (direct.isValid())
        return direct;
    const RkArticle viaContents = main.findDependentArticle(priceClass, boughtAdditionalContent().keys());
    return viaContents.isValid() ? viaContents : direct;
}

RkArticle RkAbstractPriceCalculator::findVideoAddOn() const
{
    if (videoAddOn().isEmpty())
        return article().findDependentArticles(RkArticleClass(ArticleClassVideoAddOn)).cheapest();
    return findAddOn(videoAddOn());
}

int RkAbstractPriceCalculator::countPagePackages() const
{
    return article().pageCountOrganization().countPackages(countPages());
}

QMap<RkPriceClass, int> RkAbstractPriceCalculator::correctedAdditionalContent() const
{
    QMap<RkPriceClass, int> result;
    const QMap<RkPriceClass, int> bought = boughtAdditionalContent();
    const RkPriceClassSet frames = RkPriceClassSet::calendarFrameClasses();
    const RkPriceClassSet wallholders = RkPriceClassSet::wallholderPriceClasses();
    for (auto it = bought.cbegin(); it != bought.cend(); ++it) {
        int count = it.value();
        if (it.key().toString().startsWith(QLatin1Char('1')))
            count /= 3;
        if (frames.contains(it.key()) || wallholders.contains(it.key()))
            count = 1;
        result.insert(it.key(), count);
    }
    return result;
}

int RkAbstractPriceCalculator::countAdditionalContents() const
{
    qint64 sum = 0;
    for (int count : correctedAdditionalContent())
        sum += count;
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool RkAbstractPriceCalculator::isOrderable(const RkAPMPriceKey& key) const
{
    const RkArticle main = article();
    if (!main.isValid())
        return false;
    RkOrderStatistic statistic;
    statistic.add(main, 1);
    statistic.add(boughtMapAreas(), 1);
    statistic.add(boughtPagePackages(), 1);
    statistic.add(boughtTemplates(), 1);
    statistic.add(boughtVideoAreas(), 1);
    statistic.add(boughtSpotColor(), 1);
    statistic.add(boughtPanoPages(), 1);
    RkAPMStatus status;
    status.setPriceKey(key);
    return statistic.createBill(RkShippingGroupId(main.shippingGroupId()), status, RkExpressType(ExpressableType_STANDARD))
        .isValid();
}

RkAPMPriceKey RkAbstractPriceCalculator::findOrderablePriceKey() const
{
    const RkAPMPriceKey preferred = defaultPriceKey();
    if (isOrderable(preferred))
        return preferred;
    for (const RkAPMPriceKey& key : RkOrderingDetails::instance()->availablePriceKeys())
        if (isOrderable(key))
            return key;
    qWarning() << "Es wurde kein Bestellweg gefunden über den das Produkt bestellt werden kann."
               << "Name: " << article().visibleName() << "; Keyaccount"
               << RkKeyAccount::instance()->keyAccountId().toString();
    return RkAPMPriceKey();
}

QString RkAbstractPriceCalculator::row(const QString& label, const QString& amountText, int count, bool bold) const
{
    // Labels are catalogue names: escaped, so that a name cannot inject markup.
    const QString open = bold ? QStringLiteral("<b>") : QString();
    const QString close = bold ? QStringLiteral("</b>") : QString();
    const QString countText = count > 1 ? QStringLiteral("%1x ").arg(count) : QString();
    return QStringLiteral("<tr><td align=left>%1%3%2:</td><td align=right>%1%4%5%6%2</td></tr>")
        .arg(open, close, label.toHtmlEscaped(), countText, amountText, myCurrentMarker)
        .simplified();
}

QString RkAbstractPriceCalculator::priceLine(const QString& label, const RkMoney& amount, int count, bool bold) const
{
    if (amount == RkMoney(0))
        return QString();
    return row(label, amount.fullText(true, true, false), count, bold);
}

QString RkAbstractPriceCalculator::productPriceLine(const QString& label, const RkMoney& amount, int count, bool bold)
{
    myCurrentMarker = QStringLiteral("*");
    QString amountText;
    const RkMoney nonOffer = nonOfferPriceOfProduct();
    if (nonOffer.isValid() && !nonOffer.isNull()) {
        myCurrentMarker = QStringLiteral("<sup>2</sup>");
        myNonOfferPriceMarker = QStringLiteral("<sup>1</sup>");
        amountText = styledNonOfferPrice(RkMoney(0), true) + myNonOfferPriceMarker;
    }
    amountText += amount.fullText(true, true, false);
    if (amount == RkMoney(0))
        return QString();
    return row(label, amountText, count, bold);
}

QString RkAbstractPriceCalculator::styledNonOfferPrice(const RkMoney& amount, bool withSymbol) const
{
    const RkMoney shown = amount.isNull() ? nonOfferPriceOfProduct() : amount;
    return QStringLiteral("<s>%1</s>").arg(shown.fullText(withSymbol, true, false));
}

QString RkAbstractPriceCalculator::strikeTroughPriceHint() const
{
    return tr("Niedrigster Preis der Letzten 30 Tage");
}

QList<QString> RkAbstractPriceCalculator::priceLinesForContent(const RkAPMPriceKey& key) const
{
    QList<QString> result;
    const RkOrderStatistic templates = boughtTemplates();
    for (const RkArticle& content : templates.articles())
        result << priceLine(content.visibleName(), content.price(key), templates.countItems(content, 0), false);
    return result;
}

QList<QString> RkAbstractPriceCalculator::priceLinesForDesignStyle(const RkAPMPriceKey& key) const
{
    QList<QString> result;
    for (const RkPriceClass& priceClass : designStyleAddOns(PriceCalculatorOptions())) {
        const RkArticle addOn = directAddOn(priceClass);
        if (addOn.isValid())
            result << priceLine(addOn.visibleName(), addOn.price(key), 1, false);
    }
    return result;
}

QString RkAbstractPriceCalculator::createBillText(const QString& pagePackageName)
{
    const RkPriceClass finishing = spotColorAddOn();
    const bool metallic = finishing.isValid() && RkPriceClassSet::spotColorSilverInk().contains(finishing);
    const RkAPMPriceKey key = findOrderablePriceKey();
    if (!key.isValid())
        return tr("Dieses Produkt ist nicht bestellbar.");

    QString text = QStringLiteral("<html><table width=\"100%\">");
    text += productPriceLine(tr("Grundpreis"), priceOfProduct(key), 1, false);
    text += priceLine(tr("%1 %2").arg(QString::number(countPagePackages()), pagePackageName), priceOfPagePackages(key), 1, false);
    text += priceLine(findAddOn(panoPagesAddOn()).editorName(), priceOfPanoPages(key), 1, false);
    text += priceLine(findAddOn(flyLeafAddOn()).editorName(), priceOfFlyLeaf(key), 1, false);
    text += priceLinesForContent(key).join(QString());
    text += priceLine(tr("%1 Landkarten").arg(countGeoMapAreas()), priceOfGeoMapAreas(key), 1, false);
    text += priceLine(tr("%1 Videos").arg(countVideoAreas()), priceOfVideoAreas(key), 1, false);
    text += priceLine(metallic ? tr("Metallic Effekt") : tr("Veredelung"), priceOfSpotColor(key), 1, false);
    text += priceLinesForDesignStyle(key).join(QString());
    text += QStringLiteral("<tr><td colspan=\"2\"><hr></td></tr>");
    text += priceLine(tr("Gesamt"), unitPrice(key), 1, false);
    text += QStringLiteral("</table></html>");
    return text;
}
