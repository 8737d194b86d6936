#include "RkAPMArticleDefinition.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "RkAPMArticleDefinitionImpl.h"
#include "RkBasisSettings.h"

namespace {
// The back print of an advent-calendar door: 40 x 40 mm with 1.5 mm bleed.
const RkPageSizeData& advDoorBackprintSize()
{
    static const RkPageSizeData ADV_DOOR_BACKPRINT_SIZE(QSize(400, 400), RkBleedMargin(15, 15));
    return ADV_DOOR_BACKPRINT_SIZE;
}

// Every page that takes its size and bleed from the cover data.
constexpr int theCoverPages = 0xF03E1;
constexpr int theSpinePages = PageTypeSpine | PageTypeSlipcaseSpine | PageTypeSlipcaseEmptySpine;

bool sharesBits(const RkPageType& pageType, int mask)
{
    return (int(pageType.value()) & mask) != 0;
}

bool isExactly(const RkPageType& pageType, RkPageTypeEnum value)
{
    return int(pageType.value()) == int(value);
}

int truncatedPixels(const RkDistance& distance)
{
    return int(distance.value(RkDistanceUnit(UNIT_PIXEL)));
}
} // namespace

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
QSize RkAPMArticleDefinition::printSizeInMM(const RkCropType& cropType) const
{
    return d->myPageSize.pageSizeInMM(cropType);
}
int RkAPMArticleDefinition::qualityScaleForPixelPerMM(double pixelsPerMillimetre) const
{
    return d->myPrintQuality.qualityScaleForPixelPerMM(pixelsPerMillimetre);
}
double RkAPMArticleDefinition::printSizeRatio() const { return d->myPageSize.printSizeRatio(); }
bool RkAPMArticleDefinition::printSizeIs2By3() const { return d->myPageSize.printSizeIs2By3(); }
bool RkAPMArticleDefinition::printSizeIs3By4() const { return d->myPageSize.printSizeIs3By4(); }
int RkAPMArticleDefinition::frameWidth() const { return d->myPageSize.extraPageSizeInPixel().width(); }
bool RkAPMArticleDefinition::allowsVariableWidth() const { return d->myPageSize.allowsVariableWidth(); }
int RkAPMArticleDefinition::length(const RkCropType& cropType) const { return d->myPageSize.length(cropType); }
QSet<RkCropType> RkAPMArticleDefinition::supportedCropTypes() const { return d->myPageSize.supportedCropTypes(); }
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

QSize RkAPMArticleDefinition::printSizeInPixel(const RkCropType& cropType) const
{
    return printSizeInPixel(QSizeF(printSizeInMM(cropType)));
}

int RkAPMArticleDefinition::maxLengthInPixels() const
{
    const int longest = d->myPageSize.maxPageWidthInPixel();
    const double millimetres = std::round(RkDistance(longest, RkDistanceUnit(UNIT_PIXEL)).value(RkDistanceUnit(UNIT_MM)));
    return printSizeInPixel(QSizeF(millimetres, millimetres)).width();
}

bool RkAPMArticleDefinition::canHavePanoPages() const
{
    const QSize base = d->myPanoBaseSize.pageSizeInPixel();
    const QSize wing = d->myPanoWingSize.pageSizeInPixel();
    return base.width() >= 0 && base.height() >= 0 && wing.width() >= 0 && wing.height() >= 0;
}

RkCropType RkAPMArticleDefinition::defaultCropType() const
{
    const QSet<RkCropType> supported = supportedCropTypes();
    if (supported.isEmpty())
        return RkCropType(CROP_TYPE_NONE);
    RkCropType preferred(CROP_TYPE_ORIGINAL);
    const qint64 articleClass = qint64(d->myArticleClass.value());
    if (articleClass == ArticleClassFoto || articleClass == ArticleClassPremiumFoto) {
        preferred = RkCropType(CROP_TYPE_FRAME_SIZE);
    } else if (articleClass == ArticleClassPosterFoto) {
        if (printSizeIs2By3())
            preferred = RkCropType(CROP_TYPE_POSTER_2_3);
        else if (printSizeIs3By4())
            preferred = RkCropType(CROP_TYPE_POSTER_3_4);
    }
    if (supported.contains(preferred))
        return preferred;
    // A set has no order of its own: take the smallest value so that the
    // answer does not depend on how the set was filled.
    return *std::min_element(supported.cbegin(), supported.cend(),
                             [](const RkCropType& a, const RkCropType& b) { return int(a.value()) < int(b.value()); });
}

QSize RkAPMArticleDefinition::usablePrintSize(const RkPageSizeKey& key) const
{
    const RkPageType pageType = key.pageType();
    if (sharesBits(pageType, theSpinePages))
        return QSize(truncatedPixels(spineWidth(key.pageCount())), d->myCoverSize.pageSizeInPixel().height());
    if (sharesBits(pageType, theCoverPages))
        return d->myCoverSize.pageSizeInPixel();
    if (isExactly(pageType, PageTypeNormalAdvDoorBack))
        return advDoorBackprintSize().pageSizeInPixel();
    if (isExactly(pageType, PageTypePanoBasePage))
        return d->myPanoBaseSize.pageSizeInPixel();
    if (isExactly(pageType, PageTypePanoWingPage))
        return d->myPanoWingSize.pageSizeInPixel();
    return d->myPageSize.pageSizeInPixel();
}

const RkPageSizeData& RkAPMArticleDefinition::bleedMarginSource(const RkPageType& pageType) const
{
    if (sharesBits(pageType, theCoverPages))
        return d->myCoverSize;
    if (isExactly(pageType, PageTypeNormalAdvDoorBack))
        return advDoorBackprintSize();
    return d->myPageSize;
}

bool RkAPMArticleDefinition::hasNoBleedBetweenMultiplePages() const
{
    const int arrangement = int(d->myArrangement.value());
    return (arrangement == ProductArrangementPhotobook && !d->myCoverType.matches(CoverTypeWireO))
        || (arrangement == ProductArrangementCalendar && !d->myCoverType.matches(CoverTypeAgenda));
}

RkMargins RkAPMArticleDefinition::bleedMargins(const RkPageSizeKey& key) const
{
    const RkPageType pageType = key.pageType();
    const RkBleedMargin bleed = bleedMarginSource(pageType).pageBleedMarginsInPixel();
    const int h = bleed.horizontal();
    const int v = bleed.vertical();
    if (isExactly(pageType, PageTypeSpine))
        return RkMargins(v, v, 0, 0);
    if (key.pageCount() <= 1 || !hasNoBleedBetweenMultiplePages())
        return RkMargins(v, v, h, h);
    if (isExactly(pageType, PageTypePanoBasePage))
        return RkMargins(v, v, 0, 0);
    const int alignment = int(key.alignment().value());
    if (alignment == PageAlignmentLeft)
        return RkMargins(v, v, h, 0);
    if (alignment == PageAlignmentRight)
        return RkMargins(v, v, 0, h);
    return RkMargins(v, v, h, h);
}

RkPageSizeSpec RkAPMArticleDefinition::pageSizeSpec(const RkPageSizeKey& key) const
{
    return RkPageSizeSpec(usablePrintSize(key), bleedMargins(key));
}

RkDistance RkAPMArticleDefinition::spineWidth(int pageCount) const
{
    return d->mySpineConfig.spineWidth(quint32(qMax(pageCount, 0)));
}

int RkAPMArticleDefinition::spineMaxFontHeight(int pageCount, const QString& fontFamily) const
{
    return d->mySpineConfig.spineMaxFontHeigth(quint32(qMax(pageCount, 0)), fontFamily);
}

RkSpaceMagnitude RkAPMArticleDefinition::spaceMagnitude() const
{
    const QSize size = usablePrintSize(RkPageSizeKey(RkPageType(PageTypeNormalPage), 1));
    // Internal pixels are tenths of a millimetre: 10000 square pixels make a
    // square centimetre. Computed wide so that a huge page cannot overflow.
    const qint64 squareCentimetres = qint64(size.width()) * qint64(size.height()) / 10000;
    return RkSpaceMagnitude::fromSquareCentimeters(int(std::clamp<qint64>(squareCentimetres, INT_MIN, INT_MAX)));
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
