#pragma once

#include <QDomElement>
#include <QSharedData>
#include <QString>

#include "RkAPMArticleConditions.h"
#include "RkAPMOrderTxtContent.h"
#include "RkArticleClass.h"
#include "RkArticleId.h"
#include "RkArticleIdSet.h"
#include "RkBarcodeDefinitionList.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkCoverType.h"
#include "RkMaterialType.h"
#include "RkPageBinding.h"
#include "RkPageCountOrganization.h"
#include "RkPageSizeData.h"
#include "RkPageSizeDataPanoBase.h"
#include "RkPageSizeDataPanoWing.h"
#include "RkPaperType.h"
#include "RkPriceClass.h"
#include "RkPrintQuality.h"
#include "RkProductArrangement.h"
#include "RkRequiredAddOns.h"
#include "RkShippingGroupId.h"
#include "RkSpineConfig.h"

// The data of one article definition, shared by all its copies.
class RkAPMArticleDefinitionImpl : public QSharedData
{
public:
    RkAPMArticleDefinitionImpl() = default;
    explicit RkAPMArticleDefinitionImpl(const QDomElement& article);
    virtual ~RkAPMArticleDefinitionImpl() = default;

    RkArticleClass detectArticleClass(const QString& tagName, const RkMaterialType& material) const;
    RkArticleClass detectAddOnArticleClass() const;
    // Every field but id, class and price class.
    bool sameContent(const RkAPMArticleDefinitionImpl& other) const;
    void takeContent(const RkAPMArticleDefinitionImpl& other);

    RkArticleId myArticleId = RkArticleId(-1);
    RkArticleClass myArticleClass;
    RkShippingGroupId myShippingGroup = RkShippingGroupId(-1);
    QString myOrderTxtType;
    QString myName;
    QString myEditorName;
    RkPageCountOrganization myPageCountOrganization;
    int myNumberOfProducts = 1;
    RkConfiguredArticleVariantList myVariants;
    RkAPMOrderTxtContent myOrderTxt;
    RkArticleIdSet myLinkedArticleIds;
    RkRequiredAddOns myRequiredAddOns;
    RkPrintQuality myPrintQuality;
    RkPageSizeData myPageSize;
    RkPageSizeData myCoverSize;
    RkPageSizeDataPanoBase myPanoBaseSize;
    RkPageSizeDataPanoWing myPanoWingSize;
    RkSpineConfig mySpineConfig;
    RkProductArrangement myArrangement;
    RkCoverType myCoverType;
    RkPageBinding myPageBinding;
    RkPaperType myPaperType;
    RkBarcodeDefinitionList myBarcodes;
    RkAPMArticleConditions myFurtherConditions;
    RkPriceClass myPriceClass;
};
