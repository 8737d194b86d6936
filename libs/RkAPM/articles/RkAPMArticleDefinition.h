#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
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
#include "RkPageBinding.h"
#include "RkPageCountOrganization.h"
#include "RkPaperType.h"
#include "RkPriceClass.h"
#include "RkProductType.h"
#include "RkShippingGroupId.h"

class RkAPMArticleDefinitionImpl;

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
    int minimumFontSizePT() const;
    QSize printSizeInMM() const;
    QSize printSizeInPixel() const;
    QSize printSizeInPixel(const QSizeF& sizeInMM) const;
    QSize pageSizeInPixel() const;
    QSize coverSizeInPixel() const;
    bool canHaveBorderColor() const;
    int borderWidthInPixel() const;

private:
    QString fullName(const QString& stored) const;

    QExplicitlySharedDataPointer<RkAPMArticleDefinitionImpl> d;
};
