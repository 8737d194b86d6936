#include "RkArticleImpl.h"

#include <QDebug>
#include <algorithm>
#include <limits>

#include "RkAPMBill.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkAppearanceConfig.h"
#include "RkArticle.h"
#include "RkArticleList.h"
#include "RkDefaultTemplateKey.h"
#include "RkFotoBookShape.h"
#include "RkProductAbstract.h"
#include "RkProductList.h"
#include "RkProductTypeConfigRegistry.h"

namespace {
// The bits of an enumeration value as a number.
template <class W>
qint64 bits(const W& wrapper)
{
    return qint64(wrapper.value());
}
} // namespace

namespace {
const RkArticleClass theSlipcase(ArticleClassSlipcase);
const RkArticleClass thePagePackage(ArticleClassPagePackageAddOn);
const RkArticleClass theSpotColorAddOn(ArticleClassSpotColorAddOn);
const RkArticleClass theVideoAddOn(ArticleClassVideoAddOn);
const RkArticleClass theMapAddOn(ArticleClassLocrMapAddOn);
const RkArticleClass thePanoPagesAddOn(RkArticleClassEnum(0x40000000000LL));

RkProductTypeConfigRegistry* productTypes()
{
    return RkProductTypeConfigRegistry::instance();
}
} // namespace

RkArticleImpl::RkArticleImpl() : myDescription(productTypes()->voidDescription()) {}

RkArticleImpl::RkArticleImpl(const RkArticleId& articleId) : myArticleId(articleId)
{
    if (const RkProductAbstract* product = RkAPMDataBase::instance()->productAbstract(articleId))
        myProductType = product->productType();
    myDescription = productTypes()->description(myProductType);
    myDefinition = RkAPMObjects::instance()->articleDefinition(articleId);
}

RkArticleImpl::RkArticleImpl(const RkProductType& productType)
    : myProductType(productType), myDescription(productTypes()->description(productType))
{
    if (const RkProductAbstract* product = RkAPMDataBase::instance()->productAbstract(productType)) {
        myArticleId = product->articleId();
        myDefinition = RkAPMObjects::instance()->articleDefinition(myArticleId);
    }
}

RkArticleImpl::RkArticleImpl(const RkArticleImpl& other)
    : QSharedData(other),
      myArticleId(other.myArticleId),
      myProductType(other.myProductType),
      myDescription(other.myDescription),
      myDefinition(other.myDefinition),
      mySelectedVariants(other.mySelectedVariants),
      myFoldSafetyMargin(other.myFoldSafetyMargin.load())
{
}

RkProductAbstract* RkArticleImpl::productAbstract() const
{
    return RkAPMDataBase::instance()->productAbstract(myArticleId);
}

QString RkArticleImpl::orderTxtName() const
{
    return myProductType.orderTxtName();
}

// ---- identity and classification

QString RkArticleImpl::name() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->name() : QString();
}

QString RkArticleImpl::editorName() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->editorName() : QString();
}

QString RkArticleImpl::visibleName() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->editorName() : orderTxtName();
}

RkArticleClass RkArticleImpl::articleClass() const
{
    if (!myDescription)
        return RkArticleClass();
    const RkArticleClass own = myDescription->articleClass();
    return bits(own) != 0 ? own : myDefinition.articleClass();
}

bool RkArticleImpl::hasArticleClass(const RkArticleClass& articleClass) const
{
    return this->articleClass().matches(articleClass);
}

RkCoverType RkArticleImpl::coverType() const { return myDefinition.coverType(); }
RkPaperType RkArticleImpl::paperType() const { return myDefinition.paperType(); }
RkPageBinding RkArticleImpl::pageBinding() const { return myDefinition.pageBinding(); }
bool RkArticleImpl::hasCoverType(const RkCoverType& coverType) const { return this->coverType().matches(coverType); }
bool RkArticleImpl::hasPageBinding(const RkPageBinding& binding) const { return pageBinding().matches(binding); }
bool RkArticleImpl::hasBookletCover() const { return coverType().matches(RkCoverTypeEnum(16)); }
QString RkArticleImpl::humanReadableCover() const { return coverType().humanReadableName(); }
QString RkArticleImpl::humanReadablePaperType() const { return paperType().humanReadableName(); }
QString RkArticleImpl::humanReadableBinding() const { return pageBinding().humanReadableName(); }
RkPaperAndBinding RkArticleImpl::paperAndBinding() const { return RkPaperAndBinding(paperType(), pageBinding()); }
RkProductClassification RkArticleImpl::classification() const { return myDescription->classification(); }
QString RkArticleImpl::describeClassification() const { return classification().group().visibleDescription(); }
bool RkArticleImpl::canCustomFormat() const { return classification().group().canCustomFormat(QString()); }

RkBarcodeDefinitionList RkArticleImpl::barcodeDefinitions() const
{
    RkBarcodeDefinitionList result = myDefinition.barcodeDefinitions();
    result.updateDefinitions(myDescription->barcodeDefinitions());
    return result;
}

// ---- page count

RkPageCountOrganization RkArticleImpl::pageCountOrganization() const
{
    bool fixed = false;
    if (!hasArticleClass(theSlipcase))
        fixed = RkAPMDataBase::instance()->findDependentProducts(myArticleId, thePagePackage).isEmpty();
    RkPageCountOrganization result = myDefinition.pageCountOrganization().clone(fixed);
    result -= myDescription->extraProductionPageCount();
    return result;
}

RkPageCountOrganization RkArticleImpl::pageCountOrganizationWithPano() const
{
    const RkPageCountOrganization organization = pageCountOrganization();
    return organization.adaptedTo(organization.minPagesWithPano());
}

int RkArticleImpl::minPages() const { return pageCountOrganization().minPages(); }
int RkArticleImpl::maxPages() const { return pageCountOrganization().maxPages(); }
int RkArticleImpl::pageIncrement() const { return pageCountOrganization().pageIncrement(); }
bool RkArticleImpl::hasPageIncrement() const { return pageIncrement() != 0; }
int RkArticleImpl::minPagesWithPano() const { return pageCountOrganization().minPagesWithPano(); }

bool RkArticleImpl::isValidPageCount(unsigned count) const
{
    if (count > unsigned(std::numeric_limits<int>::max()))
        return false;
    return pageCountOrganization().isValidPageCount(int(count));
}

bool RkArticleImpl::needsStoryboard() const { return !pageCountOrganization().isOnePageProduct(); }
QString RkArticleImpl::morePagesText() const { return articleClass().morePagesText(pageIncrement()); }
int RkArticleImpl::numberOfPages() const { return myDefinition.numberOfPages(); }
int RkArticleImpl::productCount() const { return myDefinition.numberOfProducts(); }

int RkArticleImpl::pagesPerProduct() const
{
    // The catalogue never gives 0 products; a count below 1 is read as 1.
    return numberOfPages() / std::max(1, productCount());
}

bool RkArticleImpl::hasSubProducts() const { return productCount() > 1 && pagesPerProduct() > 1; }

QList<int> RkArticleImpl::subProductStartIndices() const
{
    QList<int> result{0};
    if (!hasSubProducts())
        return result;
    const int step = pagesPerProduct();
    const int limit = maxPages();
    for (int index = step; index < limit; index += step)
        result.append(index);
    return result;
}

int RkArticleImpl::countAbstractPages() const { return myDescription->countAbstractPages(); }

// ---- pages

RkPageTypeList RkArticleImpl::pageTypes(unsigned pageCount) const { return myDescription->pageTypes(pageCount); }

RkPageAlignment RkArticleImpl::pageAlignment(const RkPageTypeList& pageTypes, int index) const
{
    return myDescription->pageAlignment(pageTypes, index);
}

RkPageNamingStyle RkArticleImpl::pageNamingStyle() const { return myDescription->pageNamingStyle(); }
int RkArticleImpl::editorStartPage() const { return myDescription->editorStartPage(); }
bool RkArticleImpl::startsWithLeftPage() const { return myProductType == RkProductType(QStringLiteral("ALB13")); }
bool RkArticleImpl::horizontalPages() const { return myDescription->horizontalPages(); }
bool RkArticleImpl::hasHorizontalPages() const { return myDescription->horizontalPages(); }
bool RkArticleImpl::hasVerticalPages() const { return !hasHorizontalPages(); }
bool RkArticleImpl::contentAllowedOnPage(int page) const { return myDescription->contentAllowedOnPage(page); }
int RkArticleImpl::contentDropRedirect(int page) const { return myDescription->contentDropRedirect(page); }

RkPageTiltRedirectList RkArticleImpl::tiltRedirectForTargetPage(int page) const
{
    return myDescription->tiltRedirectForTargetPage(page);
}

RkPageTiltRedirectList RkArticleImpl::tiltRedirectForSourcePage(int page) const
{
    return myDescription->tiltRedirectForSourcePage(page);
}

int RkArticleImpl::tiltAngle() const { return myDescription->tiltAngle(); }
bool RkArticleImpl::userPageTiltAllowed(const int& page) const { return myDescription->userPageTiltAllowed(page); }
bool RkArticleImpl::isSimplex() const { return myDescription->isSimplex(); }

bool RkArticleImpl::isDuplex() const
{
    return (!isSimplex() && needsStoryboard()) || bits(coverType()) == CoverTypeWireO;
}

QList<QString> RkArticleImpl::sortPageFileNameListInInternOrder(const QList<QString>& names) const
{
    return productTypes()->sortPageFileNameListInInternOrder(myProductType, names);
}

RkDistance RkArticleImpl::pageNumberHorizontalIndent() const { return myDescription->pageNumberHorizontalIndent(); }
RkDistance RkArticleImpl::pageNumberVerticalIndent() const { return myDescription->pageNumberVerticalIndent(); }
int RkArticleImpl::pageNumberFontSize() const { return myDescription->pageNumberFontSize(); }

// ---- geometry

QSize RkArticleImpl::usablePrintSize(const RkPageType& pageType, int pageIndex) const
{
    return myDefinition.usablePrintSize(RkPageSizeKey(pageType, pageIndex));
}

QSize RkArticleImpl::usableSize() const { return usablePrintSize(RkPageType(PageTypeNormalPage), -1); }

double RkArticleImpl::widthByHeight() const
{
    // An article unknown to the catalogue has no size; a ratio of 1 keeps the
    // icon sizes and layouts finite instead of dividing by zero.
    const QSize size = usableSize();
    if (size.height() <= 0 || size.width() <= 0)
        return 1.0;
    return double(size.width()) / double(size.height());
}

RkOrientation RkArticleImpl::orientation() const { return RkOrientation(QSizeF(usableSize())); }

QSize RkArticleImpl::optimumIconSizeSinglePage(int width) const
{
    return QSize(width, int(width / widthByHeight()));
}

QSize RkArticleImpl::optimumIconSize(int width) const
{
    double ratio = widthByHeight();
    if (isDuplex()) {
        if (myDescription->horizontalPages())
            ratio *= 2.0;
        else if (hasArticleClass(RkArticleClass(ArticleClassCalendar)))
            ratio /= 2.0;
    }
    return QSize(width, int(width / ratio));
}

QSize RkArticleImpl::visibleSizeInPixel(const RkPageType& pageType) const
{
    const QSize size = usablePrintSize(pageType, -1);
    const int frame = 2 * frameWidth();
    return QSize(size.width() - frame, size.height() - frame);
}

QSizeF RkArticleImpl::usableLayoutingSize(const RkPageType& pageType) const
{
    const QSize size = visibleSizeInPixel(pageType);
    const RkDistanceUnit unit = RkAppearanceConfig::instance()->distanceUnitSystem();
    return QSizeF(RkDistance(size.width(), RkDistanceUnit(UNIT_PIXEL)).value(unit),
                  RkDistance(size.height(), RkDistanceUnit(UNIT_PIXEL)).value(unit));
}

QSize RkArticleImpl::usablePrintSizeForBackgroundTemplate(bool spread) const
{
    QSize size = usableSize();
    if (spread && myDescription->horizontalPages() && hasArticleClass(RkArticleClass(ArticleClassBook)))
        size.setWidth(2 * size.width());
    return size;
}

double RkArticleImpl::backgroundRatio() const
{
    const QSize size = usablePrintSizeForBackgroundTemplate(true);
    if (size.height() == 0)
        return 0.0;
    return double(size.width()) / double(size.height());
}

int RkArticleImpl::frameWidth() const { return myDefinition.frameWidth(); }
RkPageSizeSpec RkArticleImpl::pageSizeSpec(const RkPageSizeKey& key) const { return myDefinition.pageSizeSpec(key); }
bool RkArticleImpl::allowsVariableWidth() const { return myDefinition.allowsVariableWidth(); }

int RkArticleImpl::foldSafetyMargin() const
{
    const int cached = myFoldSafetyMargin.load();
    if (cached != -1)
        return cached;
    int margin = myDescription->foldSafetyMargin();
    if (margin == -1) {
        margin = 0;
        if (myDescription->hasSurroundingWithBindingShade())
            margin = orientation().foldMargin(usableSize().width());
    }
    // A second computation on another thread stores the same value.
    myFoldSafetyMargin.store(margin);
    return margin;
}

RkMargins RkArticleImpl::safetyMargins(const RkPageType& pageType) const
{
    return myDescription->safetyMargins(pageType);
}

int RkArticleImpl::safetyMargin(const RkPageType& pageType) const { return myDescription->safetyMargin(pageType); }
RkDistance RkArticleImpl::spineWidth(unsigned pageCount) const { return myDefinition.spineWidth(int(pageCount)); }

int RkArticleImpl::spineMaxFontHeight(unsigned pageCount, const QString& fontFamily) const
{
    return myDefinition.spineMaxFontHeight(int(pageCount), fontFamily);
}

RkSpaceMagnitude RkArticleImpl::spaceMagnitude() const { return myDefinition.spaceMagnitude(); }
QString RkArticleImpl::humanReadableSpaceMagnitude() const { return spaceMagnitude().humanReadableName(); }
int RkArticleImpl::suitableFontSizeInPoints() const { return spaceMagnitude().suitableFontSizeInPoints(); }
int RkArticleImpl::minimumFontPointSize() const { return myDefinition.minimumFontSizePT(); }
int RkArticleImpl::optimumFotosPerPage() const { return int(spaceMagnitude().optimumFotosPerPage(orientation())); }
QSize RkArticleImpl::minimumImageAreaSize() const { return QSize(100, 100); }

QSize RkArticleImpl::printSizeInMM() const { return myDefinition.printSizeInMM(); }
QSize RkArticleImpl::printSizeInPixel() const { return myDefinition.printSizeInPixel(); }
QSize RkArticleImpl::printSizeInPixel(const RkCropType& cropType) const { return myDefinition.printSizeInPixel(cropType); }
double RkArticleImpl::printSizeRatio() const { return myDefinition.printSizeRatio(); }
bool RkArticleImpl::printSizeIs2By3() const { return myDefinition.printSizeIs2By3(); }
bool RkArticleImpl::printSizeIs3By4() const { return myDefinition.printSizeIs3By4(); }
int RkArticleImpl::borderWidthInPixel() const { return myDefinition.borderWidthInPixel(); }
int RkArticleImpl::printDPI() const { return myDefinition.printDPI(); }
bool RkArticleImpl::canHaveBorderColor() const { return myDefinition.canHaveBorderColor(); }
int RkArticleImpl::maxLengthInPixel() const { return myDefinition.maxLengthInPixels(); }
RkCropType RkArticleImpl::defaultCropType() const { return myDefinition.defaultCropType(); }
QSet<RkCropType> RkArticleImpl::supportedCropTypes() const { return myDefinition.supportedCropTypes(); }
bool RkArticleImpl::cropAllowed(const RkCropType& cropType) const { return supportedCropTypes().contains(cropType); }

int RkArticleImpl::qualityOnScaleForPPMM(double pixelsPerMM) const
{
    return myDefinition.isValid() ? myDefinition.qualityScaleForPixelPerMM(pixelsPerMM) : -1;
}

// ---- add-ons and dependent articles

RkArticle RkArticleImpl::findDependentArticle(const RkPriceClass& priceClass) const
{
    return RkArticle::createFromProductAbstract(RkAPMDataBase::instance()->findDependentProduct(myArticleId, priceClass));
}

RkArticle RkArticleImpl::findDependentArticle(const RkPriceClass& priceClass, const QList<RkPriceClass>& fallbacks) const
{
    return RkArticle::createFromProductAbstract(
        RkAPMDataBase::instance()->findDependentProduct(myArticleId, priceClass, fallbacks));
}

RkArticle RkArticleImpl::frameConstructionAddOn(const RkPriceClass& priceClass,
                                                const QList<RkPriceClass>& fallbacks) const
{
    return findDependentArticle(priceClass, fallbacks);
}

RkArticleList RkArticleImpl::findDependentArticles(const RkArticleClass& articleClass) const
{
    RkArticleList result;
    for (const RkProductAbstract* product : RkAPMDataBase::instance()->findDependentProducts(myArticleId, articleClass))
        result.append(RkArticle::createFromProductAbstract(product));
    return result;
}

bool RkArticleImpl::existsDependentArticle(const RkArticleClass& articleClass) const
{
    return RkAPMDataBase::instance()->existsDependentProduct(myArticleId, articleClass);
}

RkProductList RkArticleImpl::addOns() const
{
    return RkProductList(RkAPMDataBase::instance()->findDependentProducts(
        myArticleId, RkArticleClass(RkArticleClassEnum(0xfffffc04000LL))));
}

bool RkArticleImpl::canHaveAddOns() const { return !addOns().isEmpty(); }

RkArticle RkArticleImpl::firstDependentArticle(const RkArticleClass& articleClass) const
{
    const QList<RkProductAbstract*> products = RkAPMDataBase::instance()->findDependentProducts(myArticleId, articleClass);
    return RkArticle::createFromProductAbstract(products.isEmpty() ? nullptr : products.first());
}

RkArticle RkArticleImpl::findPagePackage() const { return firstDependentArticle(thePagePackage); }
RkArticle RkArticleImpl::findPanoPagesAddOn() const { return firstDependentArticle(thePanoPagesAddOn); }
RkArticle RkArticleImpl::findGeoMapAddOn() const { return firstDependentArticle(theMapAddOn); }

RkArticle RkArticleImpl::passepartoutAddOn(const QList<RkPriceClass>& fallbacks) const
{
    const RkPriceClassSet passepartout = RkPriceClassSet::framePassepartout();
    return frameConstructionAddOn(passepartout.isEmpty() ? RkPriceClass() : *passepartout.constBegin(), fallbacks);
}

bool RkArticleImpl::hasPassepartoutAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return passepartoutAddOn(fallbacks).isValid();
}

RkArticle RkArticleImpl::glassesAddOn(const QList<RkPriceClass>& fallbacks) const
{
    for (const RkPriceClass& priceClass : RkPriceClassSet::frameGlasses()) {
        const RkArticle found = frameConstructionAddOn(priceClass, fallbacks);
        if (found.isValid())
            return found;
    }
    return RkArticle();
}

bool RkArticleImpl::hasGlassesAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return glassesAddOn(fallbacks).isValid();
}

RkArticleList RkArticleImpl::requiredAddOns() const
{
    RkArticleList result;
    for (const RkArticleId& id : myDefinition.requiredAddOns())
        result.append(RkArticle::createFromArticleId(id));
    return result;
}

RkArticleList RkArticleImpl::requiredAddOns(const RkArticleClass& articleClass) const
{
    RkArticleList result;
    for (const RkArticleId& id : myDefinition.requiredAddOns(articleClass)) {
        const RkArticle article = RkArticle::createFromArticleId(id);
        if (article.hasArticleClass(articleClass))
            result.append(article);
    }
    return result;
}

RkArticleList RkArticleImpl::masterArticles() const
{
    RkArticleList result;
    for (const RkArticleId& id : myDefinition.linkedArticleIds()) {
        const RkArticle article = RkArticle::createFromArticleId(id);
        if (article.isValid())
            result.append(article);
    }
    return result;
}

bool RkArticleImpl::canBeAddedTo(const RkArticle& main) const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isCompatibleWithArticleId(RkArticleId(main.articleId()));
}

RkArticle RkArticleImpl::findMostEquivalentArticle(const RkArticleClass& articleClass) const
{
    return RkArticle::createFromProductAbstract(
        RkAPMDataBase::instance()->mostEquivalentProduct(productAbstract(), articleClass));
}

bool RkArticleImpl::canHavePanoPages() const
{
    return !findDependentArticles(thePanoPagesAddOn).isEmpty() && myDefinition.canHavePanoPages();
}

bool RkArticleImpl::hasAddOrRemoveScenesButtons() const
{
    return findPagePackage().isValid() && hasPageIncrement();
}

bool RkArticleImpl::geoMapsIncluded() const { return myDefinition.furtherConditions().geoMapsIncluded(); }
bool RkArticleImpl::geoMapsAllowed() const { return geoMapsIncluded() || existsDependentArticle(theMapAddOn); }

bool RkArticleImpl::spotColorFeatureAvailable() const
{
    return existsDependentArticle(theSpotColorAddOn) || !myDescription->includedSpotColors().isEmpty();
}

RkArticle RkArticleImpl::spotColorAddOn(const RkPriceClassSet& priceClasses) const
{
    for (RkProductAbstract* product : RkAPMDataBase::instance()->findDependentProducts(myArticleId, theSpotColorAddOn)) {
        if (product && priceClasses.contains(product->priceClass()))
            return RkArticle::createFromProductAbstract(product);
    }
    return RkArticle::null();
}

RkArticle RkArticleImpl::spotColorAddOn(const RkSpotColor& color) const
{
    return spotColorAddOn(RkPriceClassSet::spotColorPriceClasses(color));
}

QString RkArticleImpl::describeQrCodePrice() const
{
    RkArticle cheapest = RkArticle::null();
    RkMoney bound(RkMoney::NotFound);
    for (const RkArticle& article : findDependentArticles(theVideoAddOn)) {
        const RkMoney price = article.minPrice(true);
        if (price < bound) {
            bound = price;
            cheapest = article;
        }
    }
    if (!cheapest.isValid())
        return QString();
    return tr("%1 ab %2").arg(cheapest.name(), cheapest.minPrice(true).fullText(true, false, false));
}

RkMoney RkArticleImpl::priceOfDependendArticle(const RkPriceClass& priceClass) const
{
    const RkArticle dependent = findDependentArticle(priceClass);
    return dependent.isValid() ? dependent.price() : RkMoney(0);
}

RkMoney RkArticleImpl::priceOfDependendArticles(const RkPriceClassSet& priceClasses) const
{
    // Wide sum: a dependent price of "no price" must not wrap the total.
    qint64 sum = 0;
    for (const RkPriceClass& priceClass : priceClasses) {
        if (priceClass.isFree())
            continue;
        const RkMoney price = priceOfDependendArticle(priceClass);
        if (price.isValid())
            sum += price.amount();
    }
    return RkMoney::fromWide(sum);
}

// ---- prices, ordering and order text

RkMoney RkArticleImpl::price() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->price() : RkMoney(0);
}

RkMoney RkArticleImpl::price(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->price(key, 1, RkMoney(1)) : RkMoney(0);
}

RkPriceBundle RkArticleImpl::minPrices(bool respectDiscountLimits) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->minPrices(respectDiscountLimits) : RkPriceBundle();
}

RkMoney RkArticleImpl::minPrice(bool respectDiscountLimits) const { return minPrices(respectDiscountLimits).price(); }

RkMoney RkArticleImpl::nonOfferPrice(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->nonOfferPrice(key) : RkMoney(0);
}

bool RkArticleImpl::isOfferPriceValid(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isOfferPriceValid(key);
}

QList<RkDiscountLimit> RkArticleImpl::discountLimits(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    if (!product)
        return {};
    QList<RkDiscountLimit> result = product->discountLimits(key).values();
    std::sort(result.begin(), result.end());
    return result;
}

RkMoney RkArticleImpl::priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->priceAtBound(key, limit) : RkMoney(0);
}

RkMoney RkArticleImpl::baseTransferPrice(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->baseTransferPrice(key) : RkMoney(0);
}

RkMoney RkArticleImpl::unitTransferPrice(const RkAPMPriceKey& key) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->unitTransferPrice(key) : RkMoney(0);
}

bool RkArticleImpl::hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->hasDiscountModel(source, model);
}

RkDiscountLimit RkArticleImpl::fotoBasePackageLimit(const RkOrderSource& source) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->fotoBasePackageLimit(source) : RkDiscountLimit();
}

int RkArticleImpl::bestPriceCount() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->bestPriceCount() : std::numeric_limits<int>::max();
}

bool RkArticleImpl::isOrderable() const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isOrderable();
}

bool RkArticleImpl::isOrderableViaPOS() const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isOrderableViaPOS();
}

bool RkArticleImpl::isOrderableThisWay(const RkOrderSource& source) const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isOrderableThisWay(source);
}

bool RkArticleImpl::isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    const RkProductAbstract* product = productAbstract();
    return product && product->isExpressable(deliveryType, expressType);
}

bool RkArticleImpl::isExpressable() const { return RkAPMDataBase::instance()->productIsExpressable(myArticleId); }

RkAPMDeliveryTime RkArticleImpl::shippingTime(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->shippingTime(deliveryType, expressType) : RkAPMDeliveryTime();
}

int RkArticleImpl::shippingGroupId() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->shippingGroupId().id() : -1;
}

RkTransferModel RkArticleImpl::transferModel() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->transferModel() : RkTransferModel();
}

RkAPMBillPositionList RkArticleImpl::findInBill(const RkAPMBill* bill) const
{
    RkProductAbstract* product = productAbstract();
    if (!product || !bill)
        return {};
    return bill->billPositions(product);
}

RkPriceClass RkArticleImpl::priceClass() const
{
    const RkProductAbstract* product = productAbstract();
    const RkPriceClass own = product ? product->priceClass() : RkPriceClass();
    const RkPriceClass defined = myDefinition.priceClass();
    if (own != defined)
        qWarning() << "Priceclass missmatch" << own.toString() << defined.toString();
    return own;
}

QString RkArticleImpl::orderTxtHead() const
{
    const RkProductAbstract* product = productAbstract();
    return product ? product->orderTxtHead() : QString();
}

QStringList RkArticleImpl::toOrderTxt() const { return myDefinition.toOrderTxt(); }
QString RkArticleImpl::orderTxtValue(const QString& key) const { return myDefinition.orderTxtValue(key); }
QString RkArticleImpl::orderTxtType() const { return myDefinition.orderTxtType(); }
RkAPMArticleConditions RkArticleImpl::furtherConditions() const { return myDefinition.furtherConditions(); }
bool RkArticleImpl::requiresDesign() const { return furtherConditions().designRequired(); }

// ---- editor abilities

bool RkArticleImpl::supportsJigType(const RkJigType& jigType) const { return myDescription->supportsJigType(jigType); }

bool RkArticleImpl::requiresExactArticle(const RkJigType& jigType) const
{
    return myDescription->requiresExactArticle(jigType);
}

bool RkArticleImpl::limitJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
{
    return myDescription->limitJigCategories(pageType, jigType);
}

RkThematicCategorySet RkArticleImpl::allowedJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
{
    return myDescription->allowedJigCategories(pageType, jigType);
}

int RkArticleImpl::countAllowedBackgroundCategories(const RkPageType& pageType) const
{
    return int(allowedJigCategories(pageType, RkJigType(RkJigTypeEnum(1))).size());
}

bool RkArticleImpl::showChangeDesignButton() const { return myDescription->showChangeDesignButton(); }
bool RkArticleImpl::canHaveBorder() const { return myDescription->canHaveBorder(); }
bool RkArticleImpl::canHaveShadow() const { return myDescription->canHaveShadow(); }
bool RkArticleImpl::canAlignBackgrounds() const { return myDescription->canAlignBackgrounds(); }
bool RkArticleImpl::canRotateBackgrounds() const { return myDescription->canRotateBackgrounds(); }
RkImageFXs RkArticleImpl::productImageFXs() const { return myDescription->imageFX(); }
bool RkArticleImpl::mustPaintVeboLogoOnSpine() const { return myDescription->mustPaintVeboLogoOnSpine(); }
bool RkArticleImpl::hasTextOnSpine() const { return myDescription->hasTextOnSpine(); }
bool RkArticleImpl::hasSpine() const { return myDescription->hasSpine(); }
bool RkArticleImpl::hasAssistant() const { return myDescription->hasAssistant(); }
bool RkArticleImpl::isConvertable() const { return myDescription->isConvertable(); }

RkSurroundingDescription RkArticleImpl::findSurrounding(const RkSurroundingKey& key) const
{
    return myDescription->findSurrounding(key);
}

RkProductionExtraPageGroupList RkArticleImpl::extraProductionContents() const
{
    return myDescription->extraProductionContents();
}

QList<int> RkArticleImpl::productionNumberingList(int pageCount) const
{
    return myDescription->productionNumberingList(pageCount);
}

bool RkArticleImpl::putFullBackgroundOnEachPage() const { return myDescription->putFullBackgroundOnEachPage(); }
bool RkArticleImpl::isVarioCard() const { return myDescription->isVarioCard(); }
bool RkArticleImpl::isTwoSided() const { return myDescription->isTwoSided(); }
bool RkArticleImpl::isEasyCard() const { return myDescription->isEasyCard(); }
RkPreview3DDescription RkArticleImpl::preview3DDescription() const { return myDescription->preview3DDescription(); }
RkDateRangeConstraint RkArticleImpl::dateRangeConstraint() const { return myDescription->dateRangeContraint(); }

QString RkArticleImpl::defaultTemplateForPage(const RkDefaultTemplateType& type, const RkPageContext& context,
                                              int first, int second) const
{
    return myDescription->findDefaultTemplate(RkDefaultTemplateKey(context, type, first, second));
}

// ---- special articles

bool RkArticleImpl::isPostCard() const { return bits(pageNamingStyle()) == PageNamingPostcard; }

bool RkArticleImpl::isJFBKids() const
{
    return hasArticleClass(RkArticleClass(ArticleClassBook)) && coverType().matches(CoverTypeWireO);
}

bool RkArticleImpl::isPreAssembledPictureBox() const { return myArticleId == 6640; }
bool RkArticleImpl::isPreAssembledWoodenStand() const { return myArticleId == 6714; }
bool RkArticleImpl::isPreAssembledPindletsBox() const { return myArticleId == 6932; }
bool RkArticleImpl::isPreAssemledWoodenPhotoWallRail() const { return myArticleId == 5113; }

bool RkArticleImpl::isKnownPreAssembled() const
{
    return isPreAssembledPictureBox() || isPreAssembledWoodenStand() || isPreAssembledPindletsBox()
           || isPreAssemledWoodenPhotoWallRail();
}

bool RkArticleImpl::chargePaidContentOnlyOnce() const
{
    return hasArticleClass(RkArticleClass(ArticleClassCard)) && productCount() == 5;
}

bool RkArticleImpl::hasArticleClassCalender() const { return hasArticleClass(RkArticleClass(ArticleClassCalendar)); }
bool RkArticleImpl::hasAnyArticleClassJFB() const { return hasArticleClass(RkArticleClass(RkArticleClassEnum(0x1001))); }

bool RkArticleImpl::requiresFotosForShopCart() const
{
    return hasArticleClass(RkArticleClass(RkArticleClassEnum(0x1 | 0x1800 | 0x40 | 0x8)));
}

bool RkArticleImpl::isMoneyGift() const { return orderTxtName() == QLatin1String("MNG1"); }

bool RkArticleImpl::isPindlet() const
{
    const QString name = orderTxtName();
    return hasArticleClass(RkArticleClass(RkArticleClassEnum(0x1800)))
           && (name == QLatin1String("PB63") || name == QLatin1String("PB66"));
}

bool RkArticleImpl::isStreetMapPoster() const
{
    static const QStringList names{QStringLiteral("MLFP501"), QStringLiteral("MLFP505"), QStringLiteral("MLFP509"),
                                   QStringLiteral("MLFP515")};
    return names.contains(orderTxtName());
}

bool RkArticleImpl::isADVWithPoster() const
{
    const QString name = orderTxtName();
    return name == QLatin1String("ADV31") || name == QLatin1String("ADV32");
}

bool RkArticleImpl::isValidOnlyOnceBookableAddOnTemplatePage(int page) const
{
    return page == 0 || (page == 1 && isADVWithPoster());
}

bool RkArticleImpl::isAnnualPlannerA3() const { return orderTxtName() == QLatin1String("CAL13"); }

// ---- descriptions

QString RkArticleImpl::fotoBookSizeDescription() const
{
    return RkFotoBookShape::createFromArticleProperties(spaceMagnitude(), orientation()).sizeDescription();
}

QString RkArticleImpl::priceListCategory() const
{
    if (!hasArticleClass(RkArticleClass(ArticleClassBook)))
        return myDescription->priceListCategory();
    const RkFotoBookShape shape = RkFotoBookShape::createFromArticleProperties(spaceMagnitude(), orientation());
    const RkPaperAndBinding paper = paperAndBinding();
    QString paperText = paper.paperType().humanReadableName();
    if (paper.isIndigoLayFlat())
        paperText += tr(" mit %1").arg(paper.binding().humanReadableName());
    return QStringLiteral("%1/%2, %3").arg(shape.completeDescription(), coverType().humanReadableName(), paperText);
}
