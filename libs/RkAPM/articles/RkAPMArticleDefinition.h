#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QSet>
#include <QSize>
#include <QStringList>

#include "RkAPMArticleConditions.h"
#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkArticleId.h"
#include "RkArticleIdSet.h"
#include "RkBarcodeDefinitionList.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkCoverType.h"
#include "RkCropType.h"
#include "RkDistance.h"
#include "RkEmptyMeansAllSet.h" // qHash of enumeration values, for the crop-type set
#include "RkPageBinding.h"
#include "RkPageCountOrganization.h"
#include "RkPageSizeKey.h"
#include "RkPageSizeSpec.h"
#include "RkPaperType.h"
#include "RkPriceClass.h"
#include "RkProductType.h"
#include "RkShippingGroupId.h"
#include "RkSpaceMagnitude.h"

class RkAPMArticleDefinitionImpl;
class RkPageSizeData;

// What the catalogue says about one article apart from its prices.
// Explicitly shared: an update is seen by every copy.
class RKAPM_EXPORT RkAPMArticleDefinition
{
public:
    RkAPMArticleDefinition();
    explicit RkAPMArticleDefinition(const QDomElement& article);
    RkAPMArticleDefinition(const RkAPMArticleDefinition& other);
    RkAPMArticleDefinition(RkAPMArticleDefinition&& other) noexcept;
    RkAPMArticleDefinition& operator=(const RkAPMArticleDefinition& other);
    RkAPMArticleDefinition& operator=(RkAPMArticleDefinition&& other) noexcept;
    virtual ~RkAPMArticleDefinition();

    bool operator==(const RkAPMArticleDefinition& other) const;
    bool operator!=(const RkAPMArticleDefinition& other) const { return !(*this == other); }
    bool isValid() const;
    void update(const RkAPMArticleDefinition& other);

    RkArticleId articleId() const;
    RkArticleClass articleClass() const;
    RkShippingGroupId shippingGroupId() const;
    QString orderTxtType() const;
    RkProductType productType() const;
    RkPageCountOrganization pageCountOrganization() const;
    int numberOfPages() const;
    int numberOfProducts() const;
    RkConfiguredArticleVariantList variants() const;
    QString name() const;
    QString editorName() const;
    QString orderTxtHead() const;
    bool hasOrderTxtHead(const QString& head) const;
    QString orderTxtValue(const QString& key) const;
    QStringList orderTxtLines() const;
    QStringList toOrderTxt() const;
    RkArticleIdSet linkedArticleIds() const;
    RkArticleIdSet requiredAddOns() const;
    RkArticleIdSet requiredAddOns(const RkArticleClass& articleClass) const;
    RkCoverType coverType() const;
    RkPageBinding pageBinding() const;
    RkPaperType paperType() const;
    RkBarcodeDefinitionList barcodeDefinitions() const;
    RkPriceClass priceClass() const;
    RkAPMArticleConditions furtherConditions() const;

    int printDPI() const;
    // 2 green, 1 yellow, 0 red, -1 for no density.
    int qualityScaleForPixelPerMM(double pixelsPerMillimetre) const;
    int minimumFontSizePT() const;
    QSize printSizeInMM() const;
    QSize printSizeInMM(const RkCropType& cropType) const;
    QSize printSizeInPixel() const;
    QSize printSizeInPixel(const QSizeF& sizeInMM) const;
    QSize printSizeInPixel(const RkCropType& cropType) const;
    double printSizeRatio() const;
    bool printSizeIs2By3() const;
    bool printSizeIs3By4() const;
    // Width of the content page's extra frame, in internal pixels.
    int frameWidth() const;
    bool allowsVariableWidth() const;
    int length(const RkCropType& cropType) const;
    // The longest edge (or maximum width) of the content page in print pixels.
    int maxLengthInPixels() const;
    QSize pageSizeInPixel() const;
    QSize coverSizeInPixel() const;
    bool canHaveBorderColor() const;
    int borderWidthInPixel() const;
    bool canHavePanoPages() const;

    QSet<RkCropType> supportedCropTypes() const;
    RkCropType defaultCropType() const;

    // Usable size (internal pixels) and bleed of a page of the given kind.
    QSize usablePrintSize(const RkPageSizeKey& key) const;
    RkPageSizeSpec pageSizeSpec(const RkPageSizeKey& key) const;

    RkDistance spineWidth(int pageCount) const;
    int spineMaxFontHeight(int pageCount, const QString& fontFamily) const;
    RkSpaceMagnitude spaceMagnitude() const;

private:
    QString fullName(const QString& stored) const;
    const RkPageSizeData& bleedMarginSource(const RkPageType& pageType) const;
    RkMargins bleedMargins(const RkPageSizeKey& key) const;
    bool hasNoBleedBetweenMultiplePages() const;

    QExplicitlySharedDataPointer<RkAPMArticleDefinitionImpl> d;
};
