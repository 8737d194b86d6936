#include "RkProductTypeDescription.h"

#include <QDebug>

#include "RkXMLParser.h"

RkProductTypeDescription::RkProductTypeDescription(const QDomElement& product)
{
    myClassification = RkProductClassification(product);
    myProductType = RkProductType(RkXMLParser::attribute(product, QStringLiteral("name")));
    myIsVario = RkXMLParser::boolAttribute(product, QStringLiteral("isVario"), false);
    myIsTwoSided = RkXMLParser::boolAttribute(product, QStringLiteral("isTwoSided"), false);
    myArticleClass = RkArticleClass(RkXMLParser::attribute(product, QStringLiteral("class"), QStringLiteral("unknown")));
    if (myArticleClass.splitToBitsSorted().size() != 1)
        myArticleClass = RkArticleClass(ArticleClassNone);
    myImageFXs = RkImageFXs(product.attribute(QStringLiteral("imageFXs")));
    myCanHaveBorder = myCanHaveShadow = !myImageFXs.isGray();
    myCoverType = RkCoverType(product.attribute(QStringLiteral("binding")));
    myHorizontalPages = RkXMLParser::boolAttribute(product, QStringLiteral("horizontalPages"), true);
    myProductAlignment = RkProductAlignmentStyle(product.attribute(QStringLiteral("productAlignment")));
    myPaintLogoOnSpine = RkXMLParser::boolAttribute(product, QStringLiteral("hasLogoOnSpine"), false);
    mySurroundings = RkSurroundingDescriptionList(myProductType, product);
    myTiltRedirects = RkPageTiltRedirectList(product.firstChildElement(QStringLiteral("rotationredirects")));
    myContentDropRedirects = RkContentDropRedirectList(product.firstChildElement(QStringLiteral("contentredirects")));
    myDefaultTemplates = RkDefaultTemplateMap(product.firstChildElement(QStringLiteral("defaults")));
    myTiltAngle = RkXMLParser::readAngle(product.firstChildElement(QStringLiteral("tilt")), QStringLiteral("angle"), 270)
                      .degrees();
    myVariants = RkConfiguredArticleVariantList(product);
    myProductionNumbering = decodeIntList(product.firstChildElement(QStringLiteral("productionnumbering")));
    myPagesWithContent = decodeIntList(product.firstChildElement(QStringLiteral("pageswithcontent")));
    myAbstractPageTypes = RkPageTypeList(product.firstChildElement(QStringLiteral("pages")).text());
    myHasSpine = false;
    for (const RkPageType& pageType : myAbstractPageTypes)
        if (pageType == PageTypeSpine || pageType == PageTypeSlipcaseSequence)
            myHasSpine = true;
    myHasTextOnSpine = myHasSpine && !myAbstractPageTypes.containsMatch(RkPageType(RkPageTypeEnum(0x300)));
    const QDomElement pageNumberConfig = product.firstChildElement(QStringLiteral("pageNumberConfig"));
    const QDomElement margin = pageNumberConfig.firstChildElement(QStringLiteral("margin"));
    const RkDistanceUnit pixel(UNIT_PIXEL);
    myPageNumberVerticalIndent = RkXMLParser::readDistance(margin, QStringLiteral("verticalMargin"), 50, pixel);
    myPageNumberHorizontalIndent = RkXMLParser::readDistance(margin, QStringLiteral("horizontalMargin"), 50, pixel);
    myPageNumberFontSize = RkXMLParser::intAttribute(pageNumberConfig.firstChildElement(QStringLiteral("font")),
                                                     QStringLiteral("fontSize"), 24);
    myExtraProductionPages =
        RkProductionExtraPageGroupList(product.firstChildElement(QStringLiteral("extra_production_pages")));
    myFoldSafetyMargin = RkXMLParser::intAttribute(product, QStringLiteral("foldsafetymargin"), -1);
    myReplacedBy = RkProductType(RkXMLParser::attribute(product, QStringLiteral("replacedBy")));
    myConversionStrategy = RkXMLRewriterStrategy(RkXMLParser::attribute(product, QStringLiteral("conversionStrategy")));
    myEditorAbilities = RkProductEditorAbilities(product.firstChildElement(QStringLiteral("editorAbilities")));
    const QString spotColors = product.attribute(QStringLiteral("spotColor"));
    if (!spotColors.isEmpty())
        for (const QString& part : spotColors.split(QLatin1Char(','), Qt::KeepEmptyParts))
            myIncludedSpotColors.append(RkSpotColor(part));
    const QDomElement category =
        product.firstChildElement(QStringLiteral("pricelist")).firstChildElement(QStringLiteral("category"));
    if (!category.isNull())
        myPriceListCategory = category.text();
    mySafetyMargins.insert(PageTypeAll, RkXMLParser::intAttribute(product, QStringLiteral("safetymargin"), 0));
    const int coverMargin = RkXMLParser::intAttribute(product, QStringLiteral("safetymargincover"), -1);
    if (coverMargin != -1)
        mySafetyMargins.insert(PageTypeCover, coverMargin);
    myBarcodeDefinitions = RkBarcodeDefinitionList::createFromProductsXML(
        product.firstChildElement(QStringLiteral("barcodes")), RkDistanceUnit(UNIT_PIXEL));
    myPreview3D = RkPreview3DDescription(product);
}

QList<int> RkProductTypeDescription::decodeIntList(const QDomElement& element)
{
    QList<int> result;
    for (const QString& part : element.text().simplified().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}

bool RkProductTypeDescription::isValid() const
{
    if (myArticleClass.isNull())
        return false;
    return myCoverType.isValid() || myArticleClass.matches(ArticleClassPreAssembled);
}

bool RkProductTypeDescription::isVarioCard() const
{
    return myArticleClass.matches(ArticleClassCard) && myIsVario;
}

bool RkProductTypeDescription::isEasyCard() const
{
    return myArticleClass == ArticleClassCard && !myIsVario;
}

RkPageTypeList RkProductTypeDescription::fill(const RkPageTypeList& pattern, unsigned count)
{
    RkPageTypeList result;
    if (pattern.isEmpty())
        return result;
    for (unsigned i = 0; i < count; ++i)
        result.append(pattern.at(i % pattern.size()));
    return result;
}

RkPageTypeList RkProductTypeDescription::pageTypes(unsigned pageCount) const
{
    RkPageTypeList result;
    unsigned n = pageCount;
    const RkPageType normalCardFront(PageTypeNormalCardFront);
    const RkPageType normalCardBack(PageTypeNormalCardBack);
    for (const RkPageType& abstract : myAbstractPageTypes) {
        switch (int(abstract.value())) {
        case PageTypeFoldedDuplexCard:
            result += fill({normalCardFront, normalCardFront, normalCardBack, normalCardBack}, n);
            break;
        case PageTypeDuplexCard:
            result += fill({normalCardBack, normalCardFront}, n);
            break;
        case PageTypeArtPrints:
            result += fill({normalCardFront, normalCardBack}, n);
            break;
        case PageTypeNormalPages:
            result += fill({RkPageType(PageTypeNormalPage)}, n);
            break;
        case PageTypeAdvWithDoorBackPrint:
            result.append(RkPageType(PageTypeNormalPage));
            result += fill({RkPageType(PageTypeNormalAdvDoorBack)}, 24);
            break;
        case PageTypeSlipcaseSequence:
            result.appendEnum({PageTypeSlipcaseBackCover, PageTypeSlipcaseEmptySpine, PageTypeSlipcaseFrontCover,
                               PageTypeSlipcaseSpine});
            break;
        case PageTypeNone:
            qWarning() << "Illegaler Seitentyp in der Produktbeschreibung.";
            break;
        case PageTypeCalendarCoverFront:
            result.append(abstract);
            if (n > 0)
                --n;
            break;
        default:
            result.append(abstract);
            break;
        }
    }
    if (result.isEmpty())
        result.append(RkPageType(PageTypeNormalPage));
    return result;
}

RkPageAlignment RkProductTypeDescription::pageAlignment(const RkPageTypeList& spread, int index) const
{
    const bool h = myHorizontalPages;
    const auto pick = [](bool horizontal, RkPageAlignmentEnum a, RkPageAlignmentEnum b) {
        return RkPageAlignment(horizontal ? a : b);
    };
    if (isSimplex()) {
        switch (int(myProductAlignment.value())) {
        case ProductAlignmentNormal:
            return pick(h, PageAlignmentRight, PageAlignmentBottom);
        case ProductAlignmentCard:
        case ProductAlignmentCollegeBlock:
            if (index % 2 == 0)
                return pick(h, PageAlignmentLeft, PageAlignmentTop);
            return pick(h, PageAlignmentRight, PageAlignmentBottom);
        case ProductAlignmentVarioCard:
        case ProductAlignmentFotoAdventCalendar:
            return RkPageAlignment(PageAlignmentMiddle);
        default:
            break;
        }
    }
    bool hasPanoBase = false;
    for (const RkPageType& type : spread)
        hasPanoBase = hasPanoBase || type == PageTypePanoBasePage;
    if (hasPanoBase) {
        if (index == 0)
            return RkPageAlignment(PageAlignmentLeft);
        if (index == 1)
            return RkPageAlignment(!spread.isEmpty() && spread.first() == PageTypePanoWingPage ? PageAlignmentLeft
                                                                                              : PageAlignmentRight);
        if (index == 2 || index == 3)
            return RkPageAlignment(PageAlignmentRight);
    }
    const RkPageType type = index >= 0 && index < spread.size() ? spread.at(index) : RkPageType();
    if (type.matches(PageTypeCover) && myHasSpine) {
        if (index == 0)
            return pick(h, PageAlignmentLeft, PageAlignmentTop);
        if (index == 1)
            return pick(h, PageAlignmentMiddle, PageAlignmentCenter);
        if (index == 2)
            return pick(h, PageAlignmentRight, PageAlignmentBottom);
    }
    if (index % 2 == 0)
        return pick(h, PageAlignmentLeft, PageAlignmentTop);
    return pick(h, PageAlignmentRight, PageAlignmentBottom);
}

int RkProductTypeDescription::safetyMargin(const RkPageType& pageType) const
{
    if (pageType.matches(PageTypeCover) && mySafetyMargins.contains(PageTypeCover))
        return mySafetyMargins.value(PageTypeCover);
    return mySafetyMargins.value(PageTypeAll, 0);
}

RkMargins RkProductTypeDescription::safetyMargins(const RkPageType& pageType) const
{
    const int margin = safetyMargin(pageType);
    return RkMargins(margin, margin, margin, margin);
}

QList<int> RkProductTypeDescription::productionNumberingList(int pageCount) const
{
    if (pageCount <= 0)
        return {};
    QList<int> numbers = myProductionNumbering.isEmpty() ? QList<int>{1} : myProductionNumbering;
    while (numbers.size() > pageCount)
        numbers.removeLast();
    while (numbers.size() < pageCount)
        numbers.append(numbers.last() + 1);
    return numbers;
}

bool RkProductTypeDescription::contentAllowedOnPage(int page) const
{
    if (!supportsJigType(RkJigType(JigTypeContent)))
        return false;
    return myPagesWithContent.isEmpty() || myPagesWithContent.contains(page);
}

bool RkProductTypeDescription::limitJigCategories(const RkPageType& pageType, const RkJigType& jigType) const
{
    return !allowedJigCategories(pageType, jigType).isEmpty();
}

bool RkProductTypeDescription::userPageTiltAllowed(const int& page) const
{
    return !myEditorAbilities.userPageTiltConfig().isPageRotationDisabled(page);
}
