#include "RkArticle.h"

#include <QCoreApplication>
#include <QUrl>

#include "RkAPMDataBase.h"
#include "RkArticleFactory.h"
#include "RkArticleList.h"
#include "RkConfiguredArticleVariantRegistry.h"
#include "RkProductAbstract.h"
#include "RkProductList.h"
#include "RkProductCheckerRegistry.h"
#include "RkProductTypeConfigRegistry.h"
#include "RkStringHelper.h"

namespace {
// The bits of an enumeration value as a number.
template <class W>
qint64 bits(const W& wrapper)
{
    return qint64(wrapper.value());
}
} // namespace

RkArticle::RkArticle() : d(new RkArticleImpl) {}
RkArticle::RkArticle(const RkArticleId& articleId) : d(new RkArticleImpl(articleId)) {}
RkArticle::RkArticle(const RkProductType& productType) : d(new RkArticleImpl(productType)) {}
RkArticle::RkArticle(const RkProductAbstract* product) : d(new RkArticleImpl(product->articleId())) {}
RkArticle::~RkArticle() = default;

const RkArticle& RkArticle::null()
{
    static const RkArticle theNull;
    return theNull;
}

RkArticle RkArticle::createFromArticleId(const RkArticleId& articleId)
{
    return RkArticleFactory::instance()->createFromArticleId(articleId);
}

RkArticle RkArticle::createFromProductType(const RkProductType& productType)
{
    return RkArticleFactory::instance()->createFromProductType(productType);
}

RkArticle RkArticle::createFromProductAbstract(const RkProductAbstract* product)
{
    return RkArticleFactory::instance()->createFromProductAbstract(product);
}

RkArticle RkArticle::createFromShipmentMethodId(int shipmentMethodId)
{
    return RkArticleFactory::instance()->createFromShipmentMethodId(shipmentMethodId);
}

RkArticle RkArticle::createFromExpressKey(const RkExpressKey& key)
{
    return RkArticleFactory::instance()->createFromExpressKey(key);
}

RkArticle RkArticle::createFirstValidArticle()
{
    return RkArticleFactory::instance()->createFirstValidArticle();
}

RkArticle RkArticle::createFromOrderTxtName(const QString& orderTxtName)
{
    return createFromProductType(RkProductType(orderTxtName));
}

int RkArticle::articleId() const { return d->myArticleId.id(); }
RkProductType RkArticle::productType() const { return d->myProductType; }
QString RkArticle::orderTxtName() const { return d->myProductType.orderTxtName(); }
bool RkArticle::isValid() const { return d->myArticleId.isValid(); }
bool RkArticle::isNullArticle() const { return d->myArticleId.id() == 0 && !d->myProductType.isValid(); }

bool RkArticle::isDefined(const RkProductCheckerType& checkerType) const
{
    RkProductCheckerType narrowed = checkerType;
    if (hasArticleClass(RkArticleClass(ArticleClassPhoto)))
        narrowed = RkProductCheckerType(narrowed & 1);
    else if (hasArticleClass(RkArticleClass(ArticleClassSlipcase)) || hasArticleClass(RkArticleClass(ArticleClassPreAssembled)))
        narrowed = RkProductCheckerType(narrowed & 5);
    if (!isValid())
        return false;
    return RkProductCheckerRegistry::instance()->isValid(d->myProductType, narrowed);
}

size_t RkArticle::hash() const { return qHash(d->myArticleId.id(), 0); }

bool RkArticle::operator==(const RkArticle& other) const
{
    if (d == other.d)
        return true;
    return d->myArticleId == other.d->myArticleId && d->myProductType == other.d->myProductType;
}

bool RkArticle::operator<(const RkArticle& other) const
{
    if (d == other.d)
        return false;
    return d->myArticleId < other.d->myArticleId;
}

bool RkArticle::matches(const RkArticle& other) const
{
    return *this == other && d->mySelectedVariants == other.d->mySelectedVariants;
}

bool RkArticle::nameAwareLessThan(const RkArticle& other) const
{
    const QString mine = editorName();
    const QString theirs = other.editorName();
    if (mine == theirs)
        return *this < other;
    return RkStringHelper::numberAwareProductNameLessThan(mine, theirs);
}

bool RkArticle::orderTxtNameAwareLessThan(const RkArticle& other) const
{
    const QString mine = d->myDefinition.orderTxtType();
    const QString theirs = other.d->myDefinition.orderTxtType();
    if (mine == theirs)
        return *this < other;
    return RkStringHelper::numberAwareLessThan(mine, theirs);
}

RkArticleVariants RkArticle::selectedVariants() const { return d->mySelectedVariants; }

void RkArticle::setSelectedVariants(const RkArticleVariants& variants)
{
    // Articles of the factory's caches and of other owners never change.
    d.detach();
    if (variants.isValid())
        d->mySelectedVariants.insert(variants);
}

void RkArticle::toArtIdAttribute(QDomElement& element) const
{
    if (!isValid()) {
        qWarning() << "Konnte keine ArtikelId-Schreiben, weil der Artikel nicht existiert";
        return;
    }
    d->myArticleId.toArtIdAttribute(element);
}

void RkArticle::toIdAttribute(QDomElement& element) const
{
    if (!isValid()) {
        qWarning() << "Konnte keine ArtikelId-Schreiben, weil der Artikel nicht existiert";
        return;
    }
    d->myArticleId.toIdAttribute(element);
}

void RkArticle::toLqf(QDomElement& element) const
{
    toArtIdAttribute(element);
    element.setAttribute(QStringLiteral("productname"), orderTxtName());
    element.setAttribute(QStringLiteral("article_name"), QString::fromLatin1(QUrl::toPercentEncoding(editorName())));
}

RkArticle RkArticle::findTransferArticle(const RkShippingGroupId& shippingGroup)
{
    return createFromProductAbstract(RkAPMDataBase::instance()->transferProduct(shippingGroup));
}

RkArticle RkArticle::findExpressArticle(const RkExpressKey& key)
{
    return createFromProductAbstract(RkAPMDataBase::instance()->expressFeeProduct(key));
}

RkMoney RkArticle::priceOfDependendArticles(const QList<RkSpotColor>& colors) const
{
    if (!spotColorFeatureAvailable())
        return RkMoney(0);
    RkMoney highest(0);
    for (const RkSpotColor& color : colors) {
        if (bits(color) == 0)
            continue;
        const RkMoney price = spotColorAddOn(color).price();
        if (price > highest)
            highest = price;
    }
    return highest;
}

RkArticleClass RkArticle::specialArticleClass() const
{
    if (matches(createFromOrderTxtName(QStringLiteral("PC57S10"))))
        return RkArticleClass();
    return RkArticleClass(RkArticleClassEnum(-1LL));
}

bool RkArticle::isCompatible(const RkArticle& other, RkProductComparationCriterion criterion) const
{
    if (!hasArticleClass(other.articleClass()))
        return false;
    if (orientation() != other.orientation() || hasHorizontalPages() != other.hasHorizontalPages()
        || hasSpine() != other.hasSpine() || countAbstractPages() != other.countAbstractPages())
        return false;
    if (criterion.has(ProductComparationSpaceMagnitude) && spaceMagnitude() != other.spaceMagnitude())
        return false;
    if (criterion.has(ProductComparationCoverType) && bits(coverType()) != bits(other.coverType()))
        return false;
    if (criterion.has(ProductComparationPaperType) && paperType() != other.paperType())
        return false;
    const qint64 a = numberOfPages();
    const qint64 b = other.numberOfPages();
    const qint64 smaller = std::min(a, b);
    const qint64 larger = std::max(a, b);
    if (criterion.has(ProductComparationPageCount))
        return a == b;
    if (criterion.has(ProductComparationPageCountTimesTen))
        return a == b || larger == 10 * smaller;
    if (criterion.has(ProductComparationPageCountTimesTwo))
        return a == b || larger == 2 * smaller;
    return true;
}

bool RkArticle::isVerySimilarTo(const RkArticle& other) const
{
    return spaceMagnitude() == other.spaceMagnitude() && orientation() == other.orientation()
           && paperType() == other.paperType();
}

RkArticleList RkArticle::compatibleArticles(const RkProductComparationCriterion& criterion) const
{
    if (!isConvertable())
        return {};
    const RkArticleList all(RkProductTypeConfigRegistry::instance()->allAvailableProducts());
    return all.filterConvertable().filterCompatible(*this, criterion);
}

RkArticleList RkArticle::compatibleArticlesWithTheSameSize() const
{
    return compatibleArticles(RkProductComparationCriterion(ProductComparationSpaceMagnitude));
}

RkArticleList RkArticle::compatibleArticlesWithMinAvailablePageCount(const RkProductComparationCriterion& criterion,
                                                                     unsigned pages) const
{
    return compatibleArticles(criterion).filterMinAvailablePageCount(pages);
}

RkArticle RkArticle::firstCompatibleArticle(const RkProductComparationCriterion& criterion) const
{
    RkArticleList compatible = compatibleArticles(criterion);
    compatible.removeAll(RkArticleList(*this));
    return compatible.isEmpty() ? RkArticle::null() : compatible.first();
}

// ---- variants

RkConfiguredArticleVariantList RkArticle::registryVariants(const RkPriceClass& priceClass) const
{
    return RkConfiguredArticleVariantRegistry::instance()->variants(d->myArticleId, d->myProductType, priceClass);
}

RkConfiguredArticleVariantList RkArticle::possibleVariants(const RkPriceClass& priceClass) const
{
    const RkConfiguredArticleVariantList listed = registryVariants(priceClass);
    if (isPreAssembledPindletsBox())
        return listed;
    RkConfiguredArticleVariantList result;
    RkProductCheckerRegistry* checkers = RkProductCheckerRegistry::instance();
    for (const RkConfiguredArticleVariant& entry : listed) {
        if (entry.key() == RkArticleVariants::pictureBoxKeyName()
            && !checkers->isValidBoxStyle(d->myProductType, entry.toArticleVariants(), 8))
            continue;
        result.append(entry);
    }
    return result;
}

bool RkArticle::hasVariants(const RkPriceClass& priceClass) const { return !possibleVariants(priceClass).isEmpty(); }

bool RkArticle::hasMultipleVariants(const RkPriceClass& priceClass) const
{
    return possibleVariants(priceClass).size() > 1;
}

RkArticleVariantsList RkArticle::possibleBoxStyles(const RkPriceClass& priceClass) const
{
    return possibleVariants(priceClass).possibleBoxStyles();
}

bool RkArticle::hasVariant(const RkArticleVariants& variants) const
{
    const RkConfiguredArticleVariantList possible = possibleVariants(RkPriceClass());
    if (hasArticleClass(RkArticleClass(ArticleClassGiftBoxAddOn)) && possible.isEmpty()
        && variants == RkArticleVariants::blackJFBGiftBox())
        return true;
    return possible.contains(variants, false);
}

bool RkArticle::hasVariantWithKey(const QString& key) const
{
    return registryVariants(RkPriceClass()).keys().contains(key);
}

QString RkArticle::variantsKeyName(const RkPriceClass& priceClass) const
{
    const RkConfiguredArticleVariantList possible = possibleVariants(priceClass);
    return possible.isEmpty() ? RkConfiguredArticleVariant().keyName() : possible.first().keyName();
}

QString RkArticle::variantsDescription(const RkArticleVariants& variants, const RkPriceClass& priceClass) const
{
    return registryVariants(priceClass).variant(variants).describe();
}

QString RkArticle::variantsEditorName(const RkArticleVariants& variants, const RkPriceClass& priceClass) const
{
    return registryVariants(priceClass).variant(variants).editorName();
}

RkArticleVariants RkArticle::defaultVariants(const RkPriceClass& priceClass) const
{
    const RkConfiguredArticleVariantList listed = registryVariants(priceClass);
    RkArticleVariants result = listed.defaultVariants();
    const QString boxStyle = RkArticleVariants::pictureBoxKeyName();
    if (result.keys().contains(boxStyle)) {
        const RkConfiguredArticleVariantList possible = possibleVariants(priceClass);
        if (!possible.variantByValue(result.value(boxStyle)).isValid())
            result.insert(possible.variantByKey(boxStyle).toArticleVariants());
    }
    if (RkPriceClassSet::bookGiftService().contains(RkArticle::priceClass())
        && result.value(RkArticleVariants::jfbGiftBoxKeyName()) == QLatin1String("christmas")
        && listed.contains(RkArticleVariants::confettiJFBGiftBox(), false))
        result = RkArticleVariants::confettiJFBGiftBox();
    return result;
}

bool RkArticle::selectedVariantIsNotAccountable() const
{
    const RkConfiguredArticleVariant selected = possibleVariants(RkPriceClass()).variant(d->mySelectedVariants);
    return selected.isValid() && selected.isNotAccountable();
}

QString RkArticle::selectedVariantsVisibleName() const
{
    const RkConfiguredArticleVariantList possible = possibleVariants(RkPriceClass());
    QStringList names;
    for (const QString& key : d->mySelectedVariants.keys()) {
        const RkConfiguredArticleVariant entry = possible.variant(RkArticleVariants(key, d->mySelectedVariants.value(key)));
        if (entry.isValid())
            names << entry.visibleName();
    }
    return names.join(QStringLiteral(", "));
}

QString RkArticle::selectedVariantsEditorName() const
{
    const QString name = variantsEditorName(d->mySelectedVariants, RkPriceClass());
    return name.isEmpty() ? visibleName() : name;
}

RkArticle RkArticle::artPrintBoxArticle() const
{
    if (!possibleBoxStyles(RkPriceClass()).isEmpty())
        return *this;
    const RkArticleList boxes = findDependentArticles(RkArticleClass(ArticleClassArtprintBoxAddOn));
    return boxes.size() == 1 ? boxes.first() : RkArticle();
}

bool RkArticle::doNotDeclareVariantTemplates() const { return *this == artPrintBoxArticle(); }

QList<RkSpotColor> RkArticle::availableSpotColors() const
{
    const QList<RkSpotColor> included = d->myDescription->includedSpotColors();
    if (!included.isEmpty())
        return included;
    QList<RkSpotColor> result;
    if (spotColorAddOn(RkPriceClassSet::spotColorGloss()).isValid())
        result << RkSpotColor(RkSpotColorEnum(1));
    if (spotColorAddOn(RkPriceClassSet::spotColorSilverInk()).isValid())
        result << RkSpotColor(RkSpotColorEnum(16));
    const RkArticle goldSilver = spotColorAddOn(RkPriceClassSet::spotColorGoldSilver());
    if (goldSilver.isValid()) {
        for (const RkConfiguredArticleVariant& variant : possibleVariants(goldSilver.priceClass())) {
            for (int color : {2, 4, 8}) {
                if (variant.isSpotColor(RkSpotColor(RkSpotColorEnum(color)))) {
                    result << RkSpotColor(RkSpotColorEnum(color));
                    break;
                }
            }
        }
    }
    result << RkSpotColor(RkSpotColorEnum(0));
    return result;
}

QString RkArticle::longDescription(const RkConfiguredArticleVariant& variant) const
{
    const auto text = [](const char* source, const char* comment = nullptr) {
        return QCoreApplication::translate("RkArticle", source, comment);
    };
    switch (qint64(bits(articleClass()))) {
    case ArticleClassSlipcase:
        return text("Ideale Ergänzung für Ihre Geschichte: Mit dem individuell gestaltbaren Schuber schützen Sie Ihr "
                    "VEBO VODIDEVO und überraschen beim Auspacken.");
    case ArticleClassVideoAddOn:
        return text("Wählen Sie hier die Laufzeit aller Ihrer eingebundenen Videos. Vor Ablauf der Zeit erhalten Sie "
                    "eine Benachrichtigung und können die Bereitstellung der Videos verlängern.");
    case 0x40000000LL:
        return text("Mit dieser stilvollen Leiste aus nachhaltigem Echtholz schmücken Sie die Spirale Ihres "
                    "Fotokalenders.");
    case ArticleClassWallholderAddOn:
        if (articleId() == 6976)
            return text("Die magnetische Wandhalterung ist mit den mitgelieferten Schrauben und Dübeln schnell "
                        "montiert. Nächstes Jahr tauschen Sie nur die Kalenderblätter aus.");
        if (articleId() == 6997)
            return text("Für ein rückstandsloses Anbringen, ganz einfach und ohne Bohren.");
        return QString();
    case ArticleClassEnvelopeAddOn:
        if (possibleVariants(RkPriceClass()).containsOnlyColorWhite())
            return text("Weiße Briefumschläge für zeitlose Eleganz und jeden Anlass.");
        return text("Mit farbigen Umschlägen aus hochwertigem Papier erhält Ihre Botschaft die volle Aufmerksamkeit.");
    case ArticleClassMattCoverAddOn:
        return text("Wählen Sie passend zu Ihren matten Innenseiten auch einen eindrucksvollen samtig-matten Einband.");
    case ArticleClassGiftBoxAddOn:
        return text("In dieser leinenbespannten Geschenkbox zum Verschenken und Aufbewahren finden Ihre Erinnerungen "
                    "das schönste Zuhause.");
    case ArticleClassGiftBoxServiceAddOn:
        if (variant.value() == QLatin1String("christmas"))
            return text("Runden Sie Ihr persönliches Weihnachtsgeschenk mit einer liebevoll gestalteten "
                        "Geschenkverpackung ab.");
        return text("Verschenken Sie Ihr VEBO VODIDEVO in einer Geschenkverpackung mit einem liebevollen Design.");
    case ArticleClassGiftWrapAddOn:
        return text("Verschenken Sie Ihren Fotokalender in einer edlen Geschenkverpackung und persönlichen "
                    "Grußworten.<br>Diese wird Ihrem Auftrag beigelegt.");
    case ArticleClassFlyleafColor:
        return text("Hier kommt der super tolle Werbetext für das farbige Vorsatzpapier hin.");
    case 0x4000000000LL:
        return text("&#x2022; FSC®-zertifiziertes Holz in Eiche-Optik<br>&#x2022; Moderne Präsentation Ihrer "
                    "Kalenderkarten");
    case 0x8000000000LL:
        return text("Wählen Sie eine individuell bedruckbare Leinenoberfläche mit textiler Haptik.");
    case ArticleClassMemoPocketAddOn:
        return text("Bewahren Sie kleine Souvenirs, Tickets und vieles mehr in Ihrem VEBO VODIDEVO auf.");
    case ArticleClassGiftBoxServiceCalAddOn:
        return text("Lassen Sie Ihren Fotokalender liebevoll festlich einpacken. Perfekt für den Direktversand an "
                    "Ihre Liebsten.");
    case ArticleClassPreAssembled:
        if (isPreAssembledPictureBox())
            return text("Die Schatzkiste für die schönsten Erinnerungen<br>FSC® zertifiziertes Produkt<br>Für bis zu "
                        "250 Fotos, geeignet bis 11er Format");
        if (isPreAssembledWoodenStand())
            return text("&#x2022; Für Fotos im Hoch- und Querformat<br>&#x2022; Aus echtem FSC®-zertifiziertem "
                        "Holz<br>&#x2022; Größe: ca. 9,3 x 6,9 x 3,9 cm<br>");
        if (isPreAssembledPindletsBox())
            return text("Verschenken Sie Herzensmomente in einer stilvollen Schmuckbox. Passend für bis zu 70 "
                        "Pindlets",
                        "The last word is the product name");
        if (isPreAssemledWoodenPhotoWallRail())
            return text("&#x2022; Wandmontage oder stehende Platzierung<br>&#x2022; FSC®-zertifiziert<br>&#x2022; "
                        "Größe: ca. 50,0 x 2,6 x 2,6 cm<br>");
        return QString();
    default:
        return QString();
    }
}

QDebug operator<<(QDebug debug, const RkArticle& article)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Article: " << article.articleId() << ' ' << article.orderTxtName();
    return debug;
}

// Everything else is answered by the shared implementation.

QString RkArticle::name() const
{
    return d->name();
}

QString RkArticle::editorName() const
{
    return d->editorName();
}

QString RkArticle::visibleName() const
{
    return d->visibleName();
}

RkArticleClass RkArticle::articleClass() const
{
    return d->articleClass();
}

bool RkArticle::hasArticleClass(const RkArticleClass& articleClass) const
{
    return d->hasArticleClass(articleClass);
}

RkCoverType RkArticle::coverType() const
{
    return d->coverType();
}

RkPaperType RkArticle::paperType() const
{
    return d->paperType();
}

RkPageBinding RkArticle::pageBinding() const
{
    return d->pageBinding();
}

bool RkArticle::hasCoverType(const RkCoverType& coverType) const
{
    return d->hasCoverType(coverType);
}

bool RkArticle::hasPageBinding(const RkPageBinding& binding) const
{
    return d->hasPageBinding(binding);
}

bool RkArticle::hasBookletCover() const
{
    return d->hasBookletCover();
}

QString RkArticle::humanReadableCover() const
{
    return d->humanReadableCover();
}

QString RkArticle::humanReadablePaperType() const
{
    return d->humanReadablePaperType();
}

QString RkArticle::humanReadableBinding() const
{
    return d->humanReadableBinding();
}

RkPaperAndBinding RkArticle::paperAndBinding() const
{
    return d->paperAndBinding();
}

RkProductClassification RkArticle::classification() const
{
    return d->classification();
}

QString RkArticle::describeClassification() const
{
    return d->describeClassification();
}

bool RkArticle::canCustomFormat() const
{
    return d->canCustomFormat();
}

RkBarcodeDefinitionList RkArticle::barcodeDefinitions() const
{
    return d->barcodeDefinitions();
}

RkPageCountOrganization RkArticle::pageCountOrganization() const
{
    return d->pageCountOrganization();
}

RkPageCountOrganization RkArticle::pageCountOrganizationWithPano() const
{
    return d->pageCountOrganizationWithPano();
}

int RkArticle::minPages() const
{
    return d->minPages();
}

int RkArticle::maxPages() const
{
    return d->maxPages();
}

int RkArticle::pageIncrement() const
{
    return d->pageIncrement();
}

bool RkArticle::hasPageIncrement() const
{
    return d->hasPageIncrement();
}

int RkArticle::minPagesWithPano() const
{
    return d->minPagesWithPano();
}

bool RkArticle::isValidPageCount(unsigned count) const
{
    return d->isValidPageCount(count);
}

bool RkArticle::needsStoryboard() const
{
    return d->needsStoryboard();
}

QString RkArticle::morePagesText() const
{
    return d->morePagesText();
}

int RkArticle::numberOfPages() const
{
    return d->numberOfPages();
}

int RkArticle::productCount() const
{
    return d->productCount();
}

int RkArticle::pagesPerProduct() const
{
    return d->pagesPerProduct();
}

bool RkArticle::hasSubProducts() const
{
    return d->hasSubProducts();
}

QList<int> RkArticle::subProductStartIndices() const
{
    return d->subProductStartIndices();
}

int RkArticle::countAbstractPages() const
{
    return d->countAbstractPages();
}

RkPageTypeList RkArticle::pageTypes(unsigned pageCount) const
{
    return d->pageTypes(pageCount);
}

RkPageAlignment RkArticle::pageAlignment(const RkPageTypeList& pageTypes, int index) const
{
    return d->pageAlignment(pageTypes, index);
}

RkPageNamingStyle RkArticle::pageNamingStyle() const
{
    return d->pageNamingStyle();
}

int RkArticle::editorStartPage() const
{
    return d->editorStartPage();
}

bool RkArticle::startsWithLeftPage() const
{
    return d->startsWithLeftPage();
}

bool RkArticle::horizontalPages() const
{
    return d->horizontalPages();
}

bool RkArticle::hasHorizontalPages() const
{
    return d->hasHorizontalPages();
}

bool RkArticle::hasVerticalPages() const
{
    return d->hasVerticalPages();
}

bool RkArticle::contentAllowedOnPage(int page) const
{
    return d->contentAllowedOnPage(page);
}

int RkArticle::contentDropRedirect(int page) const
{
    return d->contentDropRedirect(page);
}

RkPageTiltRedirectList RkArticle::tiltRedirectForTargetPage(int page) const
{
    return d->tiltRedirectForTargetPage(page);
}

RkPageTiltRedirectList RkArticle::tiltRedirectForSourcePage(int page) const
{
    return d->tiltRedirectForSourcePage(page);
}

int RkArticle::tiltAngle() const
{
    return d->tiltAngle();
}

bool RkArticle::userPageTiltAllowed(const int& page) const
{
    return d->userPageTiltAllowed(page);
}

bool RkArticle::isSimplex() const
{
    return d->isSimplex();
}

bool RkArticle::isDuplex() const
{
    return d->isDuplex();
}

QList<QString> RkArticle::sortPageFileNameListInInternOrder(const QList<QString>& names) const
{
    return d->sortPageFileNameListInInternOrder(names);
}

RkDistance RkArticle::pageNumberHorizontalIndent() const
{
    return d->pageNumberHorizontalIndent();
}

RkDistance RkArticle::pageNumberVerticalIndent() const
{
    return d->pageNumberVerticalIndent();
}

int RkArticle::pageNumberFontSize() const
{
    return d->pageNumberFontSize();
}

QSize RkArticle::usablePrintSize(const RkPageType& pageType, int pageIndex) const
{
    return d->usablePrintSize(pageType, pageIndex);
}

QSize RkArticle::usableSize() const
{
    return d->usableSize();
}

double RkArticle::widthByHeight() const
{
    return d->widthByHeight();
}

RkOrientation RkArticle::orientation() const
{
    return d->orientation();
}

QSize RkArticle::optimumIconSizeSinglePage(int width) const
{
    return d->optimumIconSizeSinglePage(width);
}

QSize RkArticle::optimumIconSize(int width) const
{
    return d->optimumIconSize(width);
}

QSize RkArticle::visibleSizeInPixel(const RkPageType& pageType) const
{
    return d->visibleSizeInPixel(pageType);
}

QSizeF RkArticle::usableLayoutingSize(const RkPageType& pageType) const
{
    return d->usableLayoutingSize(pageType);
}

QSize RkArticle::usablePrintSizeForBackgroundTemplate(bool spread) const
{
    return d->usablePrintSizeForBackgroundTemplate(spread);
}

double RkArticle::backgroundRatio() const
{
    return d->backgroundRatio();
}

int RkArticle::frameWidth() const
{
    return d->frameWidth();
}

RkPageSizeSpec RkArticle::pageSizeSpec(const RkPageSizeKey& key) const
{
    return d->pageSizeSpec(key);
}

bool RkArticle::allowsVariableWidth() const
{
    return d->allowsVariableWidth();
}

int RkArticle::foldSafetyMargin() const
{
    return d->foldSafetyMargin();
}

RkMargins RkArticle::safetyMargins(const RkPageType& pageType) const
{
    return d->safetyMargins(pageType);
}

int RkArticle::safetyMargin(const RkPageType& pageType) const
{
    return d->safetyMargin(pageType);
}

RkDistance RkArticle::spineWidth(unsigned pageCount) const
{
    return d->spineWidth(pageCount);
}

int RkArticle::spineMaxFontHeight(unsigned pageCount, const QString& fontFamily) const
{
    return d->spineMaxFontHeight(pageCount, fontFamily);
}

RkSpaceMagnitude RkArticle::spaceMagnitude() const
{
    return d->spaceMagnitude();
}

QString RkArticle::humanReadableSpaceMagnitude() const
{
    return d->humanReadableSpaceMagnitude();
}

int RkArticle::suitableFontSizeInPoints() const
{
    return d->suitableFontSizeInPoints();
}

int RkArticle::minimumFontPointSize() const
{
    return d->minimumFontPointSize();
}

int RkArticle::optimumFotosPerPage() const
{
    return d->optimumFotosPerPage();
}

QSize RkArticle::minimumImageAreaSize() const
{
    return d->minimumImageAreaSize();
}

QSize RkArticle::printSizeInMM() const
{
    return d->printSizeInMM();
}

QSize RkArticle::printSizeInPixel() const
{
    return d->printSizeInPixel();
}

QSize RkArticle::printSizeInPixel(const RkCropType& cropType) const
{
    return d->printSizeInPixel(cropType);
}

double RkArticle::printSizeRatio() const
{
    return d->printSizeRatio();
}

bool RkArticle::printSizeIs2By3() const
{
    return d->printSizeIs2By3();
}

bool RkArticle::printSizeIs3By4() const
{
    return d->printSizeIs3By4();
}

int RkArticle::borderWidthInPixel() const
{
    return d->borderWidthInPixel();
}

int RkArticle::printDPI() const
{
    return d->printDPI();
}

bool RkArticle::canHaveBorderColor() const
{
    return d->canHaveBorderColor();
}

int RkArticle::maxLengthInPixel() const
{
    return d->maxLengthInPixel();
}

RkCropType RkArticle::defaultCropType() const
{
    return d->defaultCropType();
}

QSet<RkCropType> RkArticle::supportedCropTypes() const
{
    return d->supportedCropTypes();
}

bool RkArticle::cropAllowed(const RkCropType& cropType) const
{
    return d->cropAllowed(cropType);
}

int RkArticle::qualityOnScaleForPPMM(double pixelsPerMM) const
{
    return d->qualityOnScaleForPPMM(pixelsPerMM);
}

RkArticle RkArticle::findDependentArticle(const RkPriceClass& priceClass) const
{
    return d->findDependentArticle(priceClass);
}

RkArticle RkArticle::findDependentArticle(const RkPriceClass& priceClass, const QList<RkPriceClass>& fallbacks) const
{
    return d->findDependentArticle(priceClass, fallbacks);
}

RkArticle RkArticle::frameConstructionAddOn(const RkPriceClass& priceClass, const QList<RkPriceClass>& fallbacks) const
{
    return d->frameConstructionAddOn(priceClass, fallbacks);
}

RkArticleList RkArticle::findDependentArticles(const RkArticleClass& articleClass) const
{
    return d->findDependentArticles(articleClass);
}

bool RkArticle::existsDependentArticle(const RkArticleClass& articleClass) const
{
    return d->existsDependentArticle(articleClass);
}

RkProductList RkArticle::addOns() const
{
    return d->addOns();
}

bool RkArticle::canHaveAddOns() const
{
    return d->canHaveAddOns();
}

RkArticle RkArticle::findPagePackage() const
{
    return d->findPagePackage();
}

RkArticle RkArticle::findPanoPagesAddOn() const
{
    return d->findPanoPagesAddOn();
}

RkArticle RkArticle::findGeoMapAddOn() const
{
    return d->findGeoMapAddOn();
}

RkArticle RkArticle::passepartoutAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return d->passepartoutAddOn(fallbacks);
}

bool RkArticle::hasPassepartoutAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return d->hasPassepartoutAddOn(fallbacks);
}

RkArticle RkArticle::glassesAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return d->glassesAddOn(fallbacks);
}

bool RkArticle::hasGlassesAddOn(const QList<RkPriceClass>& fallbacks) const
{
    return d->hasGlassesAddOn(fallbacks);
}

RkArticleList RkArticle::requiredAddOns() const
{
    return d->requiredAddOns();
}

RkArticleList RkArticle::requiredAddOns(const RkArticleClass& articleClass) const
{
    return d->requiredAddOns(articleClass);
}

RkArticleList RkArticle::masterArticles() const
{
    return d->masterArticles();
}

bool RkArticle::canBeAddedTo(const RkArticle& main) const
{
    return d->canBeAddedTo(main);
}

RkArticle RkArticle::findMostEquivalentArticle(const RkArticleClass& articleClass) const
{
    return d->findMostEquivalentArticle(articleClass);
}

bool RkArticle::canHavePanoPages() const
{
    return d->canHavePanoPages();
}

bool RkArticle::hasAddOrRemoveScenesButtons() const
{
    return d->hasAddOrRemoveScenesButtons();
}

bool RkArticle::geoMapsIncluded() const
{
    return d->geoMapsIncluded();
}

bool RkArticle::geoMapsAllowed() const
{
    return d->geoMapsAllowed();
}

bool RkArticle::spotColorFeatureAvailable() const
{
    return d->spotColorFeatureAvailable();
}

RkArticle RkArticle::spotColorAddOn(const RkPriceClassSet& priceClasses) const
{
    return d->spotColorAddOn(priceClasses);
}

RkArticle RkArticle::spotColorAddOn(const RkSpotColor& color) const
{
    return d->spotColorAddOn(color);
}

QString RkArticle::describeQrCodePrice() const
{
    return d->describeQrCodePrice();
}

RkMoney RkArticle::priceOfDependendArticle(const RkPriceClass& priceClass) const
{
    return d->priceOfDependendArticle(priceClass);
}

RkMoney RkArticle::priceOfDependendArticles(const RkPriceClassSet& priceClasses) const
{
    return d->priceOfDependendArticles(priceClasses);
}

RkMoney RkArticle::price() const
{
    return d->price();
}

RkMoney RkArticle::price(const RkAPMPriceKey& key) const
{
    return d->price(key);
}

RkPriceBundle RkArticle::minPrices(bool respectDiscountLimits) const
{
    return d->minPrices(respectDiscountLimits);
}

RkMoney RkArticle::minPrice(bool respectDiscountLimits) const
{
    return d->minPrice(respectDiscountLimits);
}

RkMoney RkArticle::nonOfferPrice(const RkAPMPriceKey& key) const
{
    return d->nonOfferPrice(key);
}

bool RkArticle::isOfferPriceValid(const RkAPMPriceKey& key) const
{
    return d->isOfferPriceValid(key);
}

QList<RkDiscountLimit> RkArticle::discountLimits(const RkAPMPriceKey& key) const
{
    return d->discountLimits(key);
}

RkMoney RkArticle::priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const
{
    return d->priceAtBound(key, limit);
}

RkMoney RkArticle::baseTransferPrice(const RkAPMPriceKey& key) const
{
    return d->baseTransferPrice(key);
}

RkMoney RkArticle::unitTransferPrice(const RkAPMPriceKey& key) const
{
    return d->unitTransferPrice(key);
}

bool RkArticle::hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const
{
    return d->hasDiscountModel(source, model);
}

RkDiscountLimit RkArticle::fotoBasePackageLimit(const RkOrderSource& source) const
{
    return d->fotoBasePackageLimit(source);
}

int RkArticle::bestPriceCount() const
{
    return d->bestPriceCount();
}

bool RkArticle::isOrderable() const
{
    return d->isOrderable();
}

bool RkArticle::isOrderableViaPOS() const
{
    return d->isOrderableViaPOS();
}

bool RkArticle::isOrderableThisWay(const RkOrderSource& source) const
{
    return d->isOrderableThisWay(source);
}

bool RkArticle::isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return d->isExpressable(deliveryType, expressType);
}

bool RkArticle::isExpressable() const
{
    return d->isExpressable();
}

RkAPMDeliveryTime RkArticle::shippingTime(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const
{
    return d->shippingTime(deliveryType, expressType);
}

int RkArticle::shippingGroupId() const
{
    return d->shippingGroupId();
}

RkTransferModel RkArticle::transferModel() const
{
    return d->transferModel();
}

RkAPMBillPositionList RkArticle::findInBill(const RkAPMBill* bill) const
{
    return d->findInBill(bill);
}

RkPriceClass RkArticle::priceClass() const
{
    return d->priceClass();
}

QString RkArticle::orderTxtHead() const
{
    return d->orderTxtHead();
}

QStringList RkArticle::toOrderTxt() const
{
    return d->toOrderTxt();
}

QString RkArticle::orderTxtValue(const QString& key) const
{
    return d->orderTxtValue(key);
}

QString RkArticle::orderTxtType() const
{
    return d->orderTxtType();
}

RkAPMArticleConditions RkArticle::furtherConditions() const
{
    return d->furtherConditions();
}

bool RkArticle::requiresDesign() const
{
    return d->requiresDesign();
}

bool RkArticle::supportsJigType(const RkJigType& jigType) const
{
    return d->supportsJigType(jigType);
}

bool RkArticle::requiresExactArticle(const RkJigType& jigType) const
{
    return d->requiresExactArticle(jigType);
}

bool RkArticle::limitJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
{
    return d->limitJigCategories(pageType, jigType);
}

RkThematicCategorySet RkArticle::allowedJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
{
    return d->allowedJigCategories(pageType, jigType);
}

int RkArticle::countAllowedBackgroundCategories(const RkPageType& pageType) const
{
    return d->countAllowedBackgroundCategories(pageType);
}

bool RkArticle::showChangeDesignButton() const
{
    return d->showChangeDesignButton();
}

bool RkArticle::canHaveBorder() const
{
    return d->canHaveBorder();
}

bool RkArticle::canHaveShadow() const
{
    return d->canHaveShadow();
}

bool RkArticle::canAlignBackgrounds() const
{
    return d->canAlignBackgrounds();
}

bool RkArticle::canRotateBackgrounds() const
{
    return d->canRotateBackgrounds();
}

RkImageFXs RkArticle::productImageFXs() const
{
    return d->productImageFXs();
}

bool RkArticle::mustPaintVeboLogoOnSpine() const
{
    return d->mustPaintVeboLogoOnSpine();
}

bool RkArticle::hasTextOnSpine() const
{
    return d->hasTextOnSpine();
}

bool RkArticle::hasSpine() const
{
    return d->hasSpine();
}

bool RkArticle::hasAssistant() const
{
    return d->hasAssistant();
}

bool RkArticle::isConvertable() const
{
    return d->isConvertable();
}

RkSurroundingDescription RkArticle::findSurrounding(const RkSurroundingKey& key) const
{
    return d->findSurrounding(key);
}

RkProductionExtraPageGroupList RkArticle::extraProductionContents() const
{
    return d->extraProductionContents();
}

QList<int> RkArticle::productionNumberingList(int pageCount) const
{
    return d->productionNumberingList(pageCount);
}

bool RkArticle::putFullBackgroundOnEachPage() const
{
    return d->putFullBackgroundOnEachPage();
}

bool RkArticle::isVarioCard() const
{
    return d->isVarioCard();
}

bool RkArticle::isTwoSided() const
{
    return d->isTwoSided();
}

bool RkArticle::isEasyCard() const
{
    return d->isEasyCard();
}

RkPreview3DDescription RkArticle::preview3DDescription() const
{
    return d->preview3DDescription();
}

RkDateRangeConstraint RkArticle::dateRangeConstraint() const
{
    return d->dateRangeConstraint();
}

QString RkArticle::defaultTemplateForPage(const RkDefaultTemplateType& type, const RkPageContext& context, int first, int second) const
{
    return d->defaultTemplateForPage(type, context, first, second);
}

bool RkArticle::isPostCard() const
{
    return d->isPostCard();
}

bool RkArticle::isJFBKids() const
{
    return d->isJFBKids();
}

bool RkArticle::isPreAssembledPictureBox() const
{
    return d->isPreAssembledPictureBox();
}

bool RkArticle::isPreAssembledWoodenStand() const
{
    return d->isPreAssembledWoodenStand();
}

bool RkArticle::isPreAssembledPindletsBox() const
{
    return d->isPreAssembledPindletsBox();
}

bool RkArticle::isPreAssemledWoodenPhotoWallRail() const
{
    return d->isPreAssemledWoodenPhotoWallRail();
}

bool RkArticle::isKnownPreAssembled() const
{
    return d->isKnownPreAssembled();
}

bool RkArticle::chargePaidContentOnlyOnce() const
{
    return d->chargePaidContentOnlyOnce();
}

bool RkArticle::hasArticleClassCalender() const
{
    return d->hasArticleClassCalender();
}

bool RkArticle::hasAnyArticleClassJFB() const
{
    return d->hasAnyArticleClassJFB();
}

bool RkArticle::requiresFotosForShopCart() const
{
    return d->requiresFotosForShopCart();
}

bool RkArticle::isMoneyGift() const
{
    return d->isMoneyGift();
}

bool RkArticle::isPindlet() const
{
    return d->isPindlet();
}

bool RkArticle::isStreetMapPoster() const
{
    return d->isStreetMapPoster();
}

bool RkArticle::isADVWithPoster() const
{
    return d->isADVWithPoster();
}

bool RkArticle::isValidOnlyOnceBookableAddOnTemplatePage(int page) const
{
    return d->isValidOnlyOnceBookableAddOnTemplatePage(page);
}

bool RkArticle::isAnnualPlannerA3() const
{
    return d->isAnnualPlannerA3();
}

QString RkArticle::fotoBookSizeDescription() const
{
    return d->fotoBookSizeDescription();
}

QString RkArticle::priceListCategory() const
{
    return d->priceListCategory();
}
