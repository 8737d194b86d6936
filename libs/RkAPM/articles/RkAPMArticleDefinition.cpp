#include "RkAPMArticleDefinition.h"

#include <cmath>

#include "RkAPMArticleDefinitionImpl.h"
#include "RkBasisSettings.h"

RkAPMArticleDefinition::RkAPMArticleDefinition() : d(new RkAPMArticleDefinitionImpl) {}

RkAPMArticleDefinition::RkAPMArticleDefinition(const QDomElement& article)
    : d(new RkAPMArticleDefinitionImpl(article))
{
}

RkAPMArticleDefinition::RkAPMArticleDefinition(const RkAPMArticleDefinition& other) = default;
RkAPMArticleDefinition::RkAPMArticleDefinition(RkAPMArticleDefinition&& other) noexcept = default;
RkAPMArticleDefinition& RkAPMArticleDefinition::operator=(const RkAPMArticleDefinition& other) = default;
RkAPMArticleDefinition& RkAPMArticleDefinition::operator=(RkAPMArticleDefinition&& other) noexcept = default;
RkAPMArticleDefinition::~RkAPMArticleDefinition() = default;

bool RkAPMArticleDefinition::operator==(const RkAPMArticleDefinition& other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return d->myArticleId == other.d->myArticleId && d->myArticleClass == other.d->myArticleClass
        && d->sameContent(*other.d);
}

bool RkAPMArticleDefinition::isValid() const
{
    return d && d->myArticleId.isValid() && !d->myArticleClass.isNull() && d->myShippingGroup.isValid();
}

void RkAPMArticleDefinition::update(const RkAPMArticleDefinition& other)
{
    if (d && other.d && d != other.d)
        d->takeContent(*other.d);
}

RkArticleId RkAPMArticleDefinition::articleId() const { return d->myArticleId; }
RkArticleClass RkAPMArticleDefinition::articleClass() const { return d->myArticleClass; }
RkShippingGroupId RkAPMArticleDefinition::shippingGroupId() const { return d->myShippingGroup; }
QString RkAPMArticleDefinition::orderTxtType() const { return d->myOrderTxtType; }
RkProductType RkAPMArticleDefinition::productType() const { return RkProductType(d->myOrderTxtType); }
RkPageCountOrganization RkAPMArticleDefinition::pageCountOrganization() const { return d->myPageCountOrganization; }
int RkAPMArticleDefinition::numberOfPages() const { return d->myPageCountOrganization.minPages(); }
int RkAPMArticleDefinition::numberOfProducts() const { return d->myNumberOfProducts; }
RkConfiguredArticleVariantList RkAPMArticleDefinition::variants() const { return d->myVariants; }
QString RkAPMArticleDefinition::orderTxtHead() const { return d->myOrderTxt.head(); }
bool RkAPMArticleDefinition::hasOrderTxtHead(const QString& head) const { return d->myOrderTxt.hasHead(head); }
QString RkAPMArticleDefinition::orderTxtValue(const QString& key) const { return d->myOrderTxt.orderTxtValue(key); }
QStringList RkAPMArticleDefinition::orderTxtLines() const { return d->myOrderTxt.lines(); }
RkArticleIdSet RkAPMArticleDefinition::linkedArticleIds() const { return d->myLinkedArticleIds; }
RkArticleIdSet RkAPMArticleDefinition::requiredAddOns() const { return d->myRequiredAddOns.articleIds(); }
RkArticleIdSet RkAPMArticleDefinition::requiredAddOns(const RkArticleClass& articleClass) const
{
    return d->myRequiredAddOns.articleIds(articleClass);
}
RkCoverType RkAPMArticleDefinition::coverType() const { return d->myCoverType; }
RkPageBinding RkAPMArticleDefinition::pageBinding() const { return d->myPageBinding; }
RkPaperType RkAPMArticleDefinition::paperType() const { return d->myPaperType; }
RkBarcodeDefinitionList RkAPMArticleDefinition::barcodeDefinitions() const { return d->myBarcodes; }
RkPriceClass RkAPMArticleDefinition::priceClass() const { return d->myPriceClass; }
RkAPMArticleConditions RkAPMArticleDefinition::furtherConditions() const { return d->myFurtherConditions; }
int RkAPMArticleDefinition::printDPI() const { return d->myPrintQuality.printDPI(); }
int RkAPMArticleDefinition::minimumFontSizePT() const { return d->myPrintQuality.minimumFontSizePT(); }
QSize RkAPMArticleDefinition::printSizeInMM() const { return d->myPageSize.pageSizeInMM(); }
QSize RkAPMArticleDefinition::pageSizeInPixel() const { return d->myPageSize.pageSizeInPixel(); }
QSize RkAPMArticleDefinition::coverSizeInPixel() const { return d->myCoverSize.pageSizeInPixel(); }

QSize RkAPMArticleDefinition::printSizeInPixel(const QSizeF& sizeInMM) const
{
    const double perMM = printDPI() / 25.4;
    return QSize(int(std::round(sizeInMM.width() * perMM)), int(std::round(sizeInMM.height() * perMM)));
}

QSize RkAPMArticleDefinition::printSizeInPixel() const
{
    return printSizeInPixel(QSizeF(printSizeInMM()));
}

bool RkAPMArticleDefinition::canHaveBorderColor() const
{
    return orderTxtValue(QStringLiteral("BORDER")) == QLatin1String("1");
}

int RkAPMArticleDefinition::borderWidthInPixel() const
{
    return canHaveBorderColor() ? printSizeInPixel(QSizeF(5.0, 5.0)).width() : 0;
}

QString RkAPMArticleDefinition::fullName(const QString& stored) const
{
    if (!stored.isEmpty() && RkBasisSettings::instance()->runsInMasterMode())
        return QStringLiteral("%1 [%2]").arg(stored, orderTxtValue(QStringLiteral("TYPE=")));
    return stored;
}

QString RkAPMArticleDefinition::name() const { return fullName(d->myName); }
QString RkAPMArticleDefinition::editorName() const { return fullName(d->myEditorName); }

QStringList RkAPMArticleDefinition::toOrderTxt() const
{
    QStringList lines{orderTxtHead()};
    lines += orderTxtLines();
    lines.append(QStringLiteral("DESCRIPTION=") + name());
    return lines;
}
