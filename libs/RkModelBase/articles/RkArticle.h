#pragma once

#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>

#include "RkArticleImpl.h"
#include "RkArticleVariantsList.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkModelBaseExport.h"
#include "RkProductCheckerType.h"
#include "RkProductComparationCriterion.h"

class RkExpressKey;
class RkProductAbstract;
class RkShippingGroupId;

// One orderable article of the catalogue with the variants chosen for it: a
// cheap value (one shared pointer) passed between the editor, the dialogs,
// the shopping cart and the order thread. Articles of the catalogue come from
// the article factory through the static creators.
class RKMODELBASE_EXPORT RkArticle
{
public:
    RkArticle();
    explicit RkArticle(const RkArticleId& articleId);
    explicit RkArticle(const RkProductType& productType);
    explicit RkArticle(const RkProductAbstract* product);
    RkArticle(const RkArticle& other) = default;
    RkArticle(RkArticle&& other) noexcept = default;
    RkArticle& operator=(const RkArticle& other) = default;
    RkArticle& operator=(RkArticle&& other) noexcept = default;
    virtual ~RkArticle();

    static const RkArticle& null();

    static RkArticle createFromArticleId(const RkArticleId& articleId);
    static RkArticle createFromProductType(const RkProductType& productType);
    static RkArticle createFromProductAbstract(const RkProductAbstract* product);
    static RkArticle createFromShipmentMethodId(int shipmentMethodId);
    static RkArticle createFromExpressKey(const RkExpressKey& key);
    static RkArticle createFirstValidArticle();
    static RkArticle createFromOrderTxtName(const QString& orderTxtName);

    int articleId() const;
    RkProductType productType() const;
    QString orderTxtName() const;
    bool isValid() const;
    bool isNullArticle() const;
    bool isDefined(const RkProductCheckerType& checkerType) const;
    size_t hash() const;

    bool operator==(const RkArticle& other) const;
    bool operator!=(const RkArticle& other) const { return !(*this == other); }
    bool operator<(const RkArticle& other) const;
    bool matches(const RkArticle& other) const;
    bool nameAwareLessThan(const RkArticle& other) const;
    bool orderTxtNameAwareLessThan(const RkArticle& other) const;

    RkArticleVariants selectedVariants() const;
    void setSelectedVariants(const RkArticleVariants& variants);

    void toLqf(QDomElement& element) const;
    void toArtIdAttribute(QDomElement& element) const;
    void toIdAttribute(QDomElement& element) const;

    static RkArticle findTransferArticle(const RkShippingGroupId& shippingGroup);
    static RkArticle findExpressArticle(const RkExpressKey& key);
    RkMoney priceOfDependendArticles(const QList<RkSpotColor>& colors) const;
    RkArticleClass specialArticleClass() const;

    // Variants.
    RkConfiguredArticleVariantList possibleVariants(const RkPriceClass& priceClass) const;
    bool hasVariants(const RkPriceClass& priceClass) const;
    bool hasMultipleVariants(const RkPriceClass& priceClass) const;
    RkArticleVariantsList possibleBoxStyles(const RkPriceClass& priceClass) const;
    bool hasVariant(const RkArticleVariants& variants) const;
    bool hasVariantWithKey(const QString& key) const;
    QString variantsKeyName(const RkPriceClass& priceClass) const;
    QString variantsDescription(const RkArticleVariants& variants, const RkPriceClass& priceClass) const;
    QString variantsEditorName(const RkArticleVariants& variants, const RkPriceClass& priceClass) const;
    RkArticleVariants defaultVariants(const RkPriceClass& priceClass) const;
    bool selectedVariantIsNotAccountable() const;
    QString selectedVariantsVisibleName() const;
    QString selectedVariantsEditorName() const;
    RkArticle artPrintBoxArticle() const;
    bool doNotDeclareVariantTemplates() const;
    QList<RkSpotColor> availableSpotColors() const;
    QString longDescription(const RkConfiguredArticleVariant& variant) const;

    // Compatibility: whether a project of this article can be converted to another.
    bool isCompatible(const RkArticle& other, RkProductComparationCriterion criterion) const;
    bool isVerySimilarTo(const RkArticle& other) const;
    RkArticleList compatibleArticles(const RkProductComparationCriterion& criterion) const;
    RkArticleList compatibleArticlesWithTheSameSize() const;
    RkArticleList compatibleArticlesWithMinAvailablePageCount(const RkProductComparationCriterion& criterion,
                                                              unsigned pages) const;
    RkArticle firstCompatibleArticle(const RkProductComparationCriterion& criterion) const;

    // Identity and classification.
    QString name() const;
    QString editorName() const;
    QString visibleName() const;
    RkArticleClass articleClass() const;
    bool hasArticleClass(const RkArticleClass& articleClass) const;
    RkCoverType coverType() const;
    RkPaperType paperType() const;
    RkPageBinding pageBinding() const;
    bool hasCoverType(const RkCoverType& coverType) const;
    bool hasPageBinding(const RkPageBinding& binding) const;
    bool hasBookletCover() const;
    QString humanReadableCover() const;
    QString humanReadablePaperType() const;
    QString humanReadableBinding() const;
    RkPaperAndBinding paperAndBinding() const;
    RkProductClassification classification() const;
    QString describeClassification() const;
    bool canCustomFormat() const;
    RkBarcodeDefinitionList barcodeDefinitions() const;

    // Page count.
    RkPageCountOrganization pageCountOrganization() const;
    RkPageCountOrganization pageCountOrganizationWithPano() const;
    int minPages() const;
    int maxPages() const;
    int pageIncrement() const;
    bool hasPageIncrement() const;
    int minPagesWithPano() const;
    bool isValidPageCount(unsigned count) const;
    bool needsStoryboard() const;
    QString morePagesText() const;
    int numberOfPages() const;
    int productCount() const;
    int pagesPerProduct() const;
    bool hasSubProducts() const;
    QList<int> subProductStartIndices() const;
    int countAbstractPages() const;

    // Pages.
    RkPageTypeList pageTypes(unsigned pageCount) const;
    RkPageAlignment pageAlignment(const RkPageTypeList& pageTypes, int index) const;
    RkPageNamingStyle pageNamingStyle() const;
    int editorStartPage() const;
    bool startsWithLeftPage() const;
    bool horizontalPages() const;
    bool hasHorizontalPages() const;
    bool hasVerticalPages() const;
    bool contentAllowedOnPage(int page) const;
    int contentDropRedirect(int page) const;
    RkPageTiltRedirectList tiltRedirectForTargetPage(int page) const;
    RkPageTiltRedirectList tiltRedirectForSourcePage(int page) const;
    int tiltAngle() const;
    bool userPageTiltAllowed(const int& page) const;
    bool isSimplex() const;
    bool isDuplex() const;
    QList<QString> sortPageFileNameListInInternOrder(const QList<QString>& names) const;
    RkDistance pageNumberHorizontalIndent() const;
    RkDistance pageNumberVerticalIndent() const;
    int pageNumberFontSize() const;

    // Geometry.
    // The one query that a configured (custom-format) article answers itself.
    virtual QSize usablePrintSize(const RkPageType& pageType, int pageIndex) const;
    QSize usableSize() const;
    double widthByHeight() const;
    RkOrientation orientation() const;
    QSize optimumIconSizeSinglePage(int width) const;
    QSize optimumIconSize(int width) const;
    QSize visibleSizeInPixel(const RkPageType& pageType) const;
    QSizeF usableLayoutingSize(const RkPageType& pageType) const;
    QSize usablePrintSizeForBackgroundTemplate(bool spread) const;
    double backgroundRatio() const;
    int frameWidth() const;
    RkPageSizeSpec pageSizeSpec(const RkPageSizeKey& key) const;
    bool allowsVariableWidth() const;
    int foldSafetyMargin() const;
    RkMargins safetyMargins(const RkPageType& pageType) const;
    int safetyMargin(const RkPageType& pageType) const;
    RkDistance spineWidth(unsigned pageCount) const;
    int spineMaxFontHeight(unsigned pageCount, const QString& fontFamily) const;
    RkSpaceMagnitude spaceMagnitude() const;
    QString humanReadableSpaceMagnitude() const;
    int suitableFontSizeInPoints() const;
    int minimumFontPointSize() const;
    int optimumFotosPerPage() const;
    QSize minimumImageAreaSize() const;

    // Print formats of photo prints.
    QSize printSizeInMM() const;
    QSize printSizeInPixel() const;
    QSize printSizeInPixel(const RkCropType& cropType) const;
    double printSizeRatio() const;
    bool printSizeIs2By3() const;
    bool printSizeIs3By4() const;
    int borderWidthInPixel() const;
    int printDPI() const;
    bool canHaveBorderColor() const;
    int maxLengthInPixel() const;
    RkCropType defaultCropType() const;
    QSet<RkCropType> supportedCropTypes() const;
    bool cropAllowed(const RkCropType& cropType) const;
    int qualityOnScaleForPPMM(double pixelsPerMM) const;

    // Add-ons and dependent articles.
    RkArticle findDependentArticle(const RkPriceClass& priceClass) const;
    RkArticle findDependentArticle(const RkPriceClass& priceClass, const QList<RkPriceClass>& fallbacks) const;
    RkArticle frameConstructionAddOn(const RkPriceClass& priceClass, const QList<RkPriceClass>& fallbacks) const;
    RkArticleList findDependentArticles(const RkArticleClass& articleClass) const;
    bool existsDependentArticle(const RkArticleClass& articleClass) const;
    RkProductList addOns() const;
    bool canHaveAddOns() const;
    RkArticle findPagePackage() const;
    RkArticle findPanoPagesAddOn() const;
    RkArticle findGeoMapAddOn() const;
    RkArticle passepartoutAddOn(const QList<RkPriceClass>& fallbacks) const;
    bool hasPassepartoutAddOn(const QList<RkPriceClass>& fallbacks) const;
    RkArticle glassesAddOn(const QList<RkPriceClass>& fallbacks) const;
    bool hasGlassesAddOn(const QList<RkPriceClass>& fallbacks) const;
    RkArticleList requiredAddOns() const;
    RkArticleList requiredAddOns(const RkArticleClass& articleClass) const;
    RkArticleList masterArticles() const;
    bool canBeAddedTo(const RkArticle& main) const;
    RkArticle findMostEquivalentArticle(const RkArticleClass& articleClass) const;
    bool canHavePanoPages() const;
    bool hasAddOrRemoveScenesButtons() const;
    bool geoMapsIncluded() const;
    bool geoMapsAllowed() const;
    bool spotColorFeatureAvailable() const;
    RkArticle spotColorAddOn(const RkPriceClassSet& priceClasses) const;
    RkArticle spotColorAddOn(const RkSpotColor& color) const;
    QString describeQrCodePrice() const;
    RkMoney priceOfDependendArticle(const RkPriceClass& priceClass) const;
    RkMoney priceOfDependendArticles(const RkPriceClassSet& priceClasses) const;

    // Prices, ordering and order text.
    RkMoney price() const;
    RkMoney price(const RkAPMPriceKey& key) const;
    RkPriceBundle minPrices(bool respectDiscountLimits) const;
    RkMoney minPrice(bool respectDiscountLimits) const;
    RkMoney nonOfferPrice(const RkAPMPriceKey& key) const;
    bool isOfferPriceValid(const RkAPMPriceKey& key) const;
    QList<RkDiscountLimit> discountLimits(const RkAPMPriceKey& key) const;
    RkMoney priceAtBound(const RkAPMPriceKey& key, const RkDiscountLimit& limit) const;
    RkMoney baseTransferPrice(const RkAPMPriceKey& key) const;
    RkMoney unitTransferPrice(const RkAPMPriceKey& key) const;
    bool hasDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const;
    RkDiscountLimit fotoBasePackageLimit(const RkOrderSource& source) const;
    int bestPriceCount() const;
    bool isOrderable() const;
    bool isOrderableViaPOS() const;
    bool isOrderableThisWay(const RkOrderSource& source) const;
    bool isExpressable(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    bool isExpressable() const;
    RkAPMDeliveryTime shippingTime(const RkDeliveryType& deliveryType, const RkExpressType& expressType) const;
    int shippingGroupId() const;
    RkTransferModel transferModel() const;
    RkAPMBillPositionList findInBill(const RkAPMBill* bill) const;
    RkPriceClass priceClass() const;
    QString orderTxtHead() const;
    QStringList toOrderTxt() const;
    QString orderTxtValue(const QString& key) const;
    QString orderTxtType() const;
    RkAPMArticleConditions furtherConditions() const;
    bool requiresDesign() const;

    // Editor abilities of the product type.
    bool supportsJigType(const RkJigType& jigType) const;
    bool requiresExactArticle(const RkJigType& jigType) const;
    bool limitJigCategories(const RkPageType& pageType, const RkJigType& jigType) const;
    RkThematicCategorySet allowedJigCategories(const RkPageType& pageType, const RkJigType& jigType) const;
    int countAllowedBackgroundCategories(const RkPageType& pageType) const;
    bool showChangeDesignButton() const;
    bool canHaveBorder() const;
    bool canHaveShadow() const;
    bool canAlignBackgrounds() const;
    bool canRotateBackgrounds() const;
    RkImageFXs productImageFXs() const;
    bool mustPaintVeboLogoOnSpine() const;
    bool hasTextOnSpine() const;
    bool hasSpine() const;
    bool hasAssistant() const;
    bool isConvertable() const;
    RkSurroundingDescription findSurrounding(const RkSurroundingKey& key) const;
    RkProductionExtraPageGroupList extraProductionContents() const;
    QList<int> productionNumberingList(int pageCount) const;
    bool putFullBackgroundOnEachPage() const;
    bool isVarioCard() const;
    bool isTwoSided() const;
    bool isEasyCard() const;
    RkPreview3DDescription preview3DDescription() const;
    RkDateRangeConstraint dateRangeConstraint() const;
    QString defaultTemplateForPage(const RkDefaultTemplateType& type, const RkPageContext& context, int first, int second) const;

    // Special articles.
    bool isPostCard() const;
    bool isJFBKids() const;
    bool isPreAssembledPictureBox() const;
    bool isPreAssembledWoodenStand() const;
    bool isPreAssembledPindletsBox() const;
    bool isPreAssemledWoodenPhotoWallRail() const;
    bool isKnownPreAssembled() const;
    bool chargePaidContentOnlyOnce() const;
    bool hasArticleClassCalender() const;
    bool hasAnyArticleClassJFB() const;
    bool requiresFotosForShopCart() const;
    bool isMoneyGift() const;
    bool isPindlet() const;
    bool isStreetMapPoster() const;
    bool isADVWithPoster() const;
    bool isValidOnlyOnceBookableAddOnTemplatePage(int page) const;
    bool isAnnualPlannerA3() const;

    // Descriptions.
    QString fotoBookSizeDescription() const;
    QString priceListCategory() const;


private:
    // The variant registry's list for this article, unfiltered.
    RkConfiguredArticleVariantList registryVariants(const RkPriceClass& priceClass) const;

    QExplicitlySharedDataPointer<RkArticleImpl> d;
};

inline size_t qHash(const RkArticle& article, size_t seed = 0) noexcept
{
    return article.hash() ^ seed;
}

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticle& article);
