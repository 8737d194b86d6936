#pragma once

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

#include "RkArticleClass.h"
#include "RkBarcodeDefinitionList.h"
#include "RkConfiguredArticleVariantList.h"
#include "RkContentDropRedirectList.h"
#include "RkCoverType.h"
#include "RkDateRangeConstraint.h"
#include "RkDefaultTemplateMap.h"
#include "RkDistance.h"
#include "RkImageFXs.h"
#include "RkJigType.h"
#include "RkMargins.h"
#include "RkPageNamingStyle.h"
#include "RkPageTiltRedirectList.h"
#include "RkPageTypeList.h"
#include "RkPreview3DDescription.h"
#include "RkProductAlignmentStyle.h"
#include "RkProductClassification.h"
#include "RkProductEditorAbilities.h"
#include "RkProductPropertiesExport.h"
#include "RkProductType.h"
#include "RkProductionExtraPageGroupList.h"
#include "RkSpotColor.h"
#include "RkSurroundingDescriptionList.h"
#include "RkThematicCategorySet.h"
#include "RkXMLRewriterStrategy.h"

// Everything the program knows about one product type apart from prices, read
// from the "product" element of its description file.
class RKPRODUCTPROPERTIES_EXPORT RkProductTypeDescription
{
public:
    RkProductTypeDescription() = default;
    explicit RkProductTypeDescription(const QDomElement& product);

    RkProductType productType() const { return myProductType; }
    RkArticleClass articleClass() const { return myArticleClass; }
    RkCoverType coverType() const { return myCoverType; }
    bool isVario() const { return myIsVario; }
    bool isTwoSided() const { return myIsTwoSided; }
    RkImageFXs imageFX() const { return myImageFXs; }
    bool horizontalPages() const { return myHorizontalPages; }
    bool hasSpine() const { return myHasSpine; }
    bool hasTextOnSpine() const { return myHasTextOnSpine; }
    bool mustPaintVeboLogoOnSpine() const { return myPaintLogoOnSpine; }
    bool canHaveBorder() const { return myCanHaveBorder; }
    bool canHaveShadow() const { return myCanHaveShadow; }
    int foldSafetyMargin() const { return myFoldSafetyMargin; }
    int tiltAngle() const { return myTiltAngle; }
    RkConfiguredArticleVariantList variants() const { return myVariants; }
    QList<RkSpotColor> includedSpotColors() const { return myIncludedSpotColors; }
    RkBarcodeDefinitionList barcodeDefinitions() const { return myBarcodeDefinitions; }
    const RkPreview3DDescription& preview3DDescription() const { return myPreview3D; }
    QString priceListCategory() const { return myPriceListCategory; }
    RkProductClassification classification() const { return myClassification; }
    RkProductType replacedByProduct() const { return myReplacedBy; }
    RkXMLRewriterStrategy conversionStrategy() const { return myConversionStrategy; }
    int countAbstractPages() const { return int(myAbstractPageTypes.size()); }
    RkDistance pageNumberHorizontalIndent() const { return myPageNumberHorizontalIndent; }
    RkDistance pageNumberVerticalIndent() const { return myPageNumberVerticalIndent; }
    int pageNumberFontSize() const { return myPageNumberFontSize; }
    RkProductionExtraPageGroupList extraProductionContents() const { return myExtraProductionPages; }
    int extraProductionPageCount() const { return myExtraProductionPages.totalPages(); }

    bool isValid() const;
    bool isVarioCard() const;
    bool isEasyCard() const;
    bool isSimplex() const { return myCoverType.isSimplex(); }
    RkPageTypeList pageTypes(unsigned pageCount) const;
    RkPageAlignment pageAlignment(const RkPageTypeList& spread, int index) const;
    int safetyMargin(const RkPageType& pageType) const;
    RkMargins safetyMargins(const RkPageType& pageType) const;
    QList<int> productionNumberingList(int pageCount) const;
    bool contentAllowedOnPage(int page) const;
    bool limitJigCategories(const RkPageType& pageType, const RkJigType& jigType) const;
    bool userPageTiltAllowed(const int& page) const;

    bool hasAssistant() const { return myEditorAbilities.hasAssistant(); }
    bool isConvertable() const { return myEditorAbilities.isConvertable(); }
    RkPageNamingStyle pageNamingStyle() const { return myEditorAbilities.pageNamingStyle(); }
    int editorStartPage() const { return myEditorAbilities.editorStartPage(); }
    bool canAlignBackgrounds() const { return myEditorAbilities.canAlignBackgrounds(); }
    bool canRotateBackgrounds() const { return myEditorAbilities.canRotateBackgrounds(); }
    bool requiresExactArticle(const RkJigType& jigType) const { return myEditorAbilities.requiresExactArticle(jigType); }
    bool showChangeDesignButton() const { return myEditorAbilities.showChangeBaseDesignButton(); }
    bool supportsJigType(const RkJigType& jigType) const { return myEditorAbilities.isJigEnabled(jigType); }
    bool putFullBackgroundOnEachPage() const { return myEditorAbilities.fullBackgroundOnEachPage(); }
    RkDateRangeConstraint dateRangeContraint() const { return myEditorAbilities.dateRangeConstraint(); }
    RkThematicCategorySet allowedJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
    {
        return myEditorAbilities.allowedCategories(jigType, pageType);
    }
    RkSurroundingDescription findSurrounding(const RkSurroundingKey& key) const
    {
        return mySurroundings.findDescription(key);
    }
    bool hasSurroundingWithBindingShade() const { return mySurroundings.hasSurroundingWithBindingShade(); }
    RkPageTiltRedirectList tiltRedirectForSourcePage(int page) const { return myTiltRedirects.filterBySourcePage(page); }
    RkPageTiltRedirectList tiltRedirectForTargetPage(int page) const { return myTiltRedirects.filterByTargetPage(page); }
    int contentDropRedirect(int page) const { return myContentDropRedirects.targetPage(page); }
    QString findDefaultTemplate(const RkDefaultTemplateKey& key) const { return myDefaultTemplates.findTemplate(key); }

    static RkPageTypeList fill(const RkPageTypeList& pattern, unsigned count);

private:
    static QList<int> decodeIntList(const QDomElement& element);

    RkCoverType myCoverType;
    bool myHasSpine = false;
    bool myPaintLogoOnSpine = false;
    bool myHasTextOnSpine = false;
    RkImageFXs myImageFXs;
    QHash<int, int> mySafetyMargins;
    int myFoldSafetyMargin = 0;
    bool myCanHaveBorder = false;
    bool myCanHaveShadow = false;
    RkPageTypeList myAbstractPageTypes;
    RkProductAlignmentStyle myProductAlignment;
    bool myHorizontalPages = false;
    QList<int> myProductionNumbering;
    RkConfiguredArticleVariantList myVariants;
    QList<int> myPagesWithContent;
    RkSurroundingDescriptionList mySurroundings;
    RkPageTiltRedirectList myTiltRedirects;
    RkContentDropRedirectList myContentDropRedirects;
    RkDefaultTemplateMap myDefaultTemplates;
    RkDistance myPageNumberHorizontalIndent;
    RkDistance myPageNumberVerticalIndent;
    int myPageNumberFontSize = 0;
    RkProductionExtraPageGroupList myExtraProductionPages;
    RkProductClassification myClassification{QDomElement()};
    RkProductType myReplacedBy;
    RkXMLRewriterStrategy myConversionStrategy;
    RkProductType myProductType;
    RkProductEditorAbilities myEditorAbilities;
    QString myPriceListCategory;
    bool myIsVario = false;
    bool myIsTwoSided = false;
    RkArticleClass myArticleClass;
    int myTiltAngle = 0;
    QList<RkSpotColor> myIncludedSpotColors;
    RkBarcodeDefinitionList myBarcodeDefinitions;
    RkPreview3DDescription myPreview3D;
};
