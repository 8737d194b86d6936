#include "RkAPMArticleDefinitionImpl.h"

#include "RkDistanceUnit.h"
#include "RkPriceClassSet.h"
#include "RkXMLParser.h"

namespace {
QString textAttribute(const QDomElement& element, const QString& name)
{
    return element.attribute(name).trimmed();
}

RkCoverType correctedForCalendars(const RkCoverType& cover, int minimumPages)
{
    if (cover.value() == CoverTypeCalendarSimplex) {
        if (minimumPages == 1)
            return RkCoverType(CoverTypeCalendarOnePage);
        if (minimumPages == 2)
            return RkCoverType(CoverTypeCalendarAnnualDuplex);
        if (minimumPages == 25)
            return RkCoverType(CoverTypeCalendarDuplex);
    } else if (cover.value() == CoverTypeCalendarDuplex && minimumPages == 13) {
        return RkCoverType(CoverTypeCalendarSimplex);
    }
    return cover;
}
} // namespace

RkAPMArticleDefinitionImpl::RkAPMArticleDefinitionImpl(const QDomElement& article)
{
    myArticleId = RkArticleId::fromIdAttribute(article);
    myShippingGroup = RkShippingGroupId(RkXMLParser::intAttribute(article, QStringLiteral("group"), -1));
    myOrderTxtType = textAttribute(article, QStringLiteral("order_txt_type"));
    myName = textAttribute(article, QStringLiteral("name"));
    myEditorName = textAttribute(article, QStringLiteral("editor_name"));
    myPageCountOrganization = RkPageCountOrganization::createFromProductsXML(article);
    myNumberOfProducts = RkXMLParser::intAttribute(article, QStringLiteral("pieces"), 1);
    myVariants = RkConfiguredArticleVariantList(article);
    myOrderTxt.update(article);
    const QDomElement linked = article.firstChildElement(QStringLiteral("linked_articles"));
    for (QDomElement entry = linked.firstChildElement(QStringLiteral("linked_article")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("linked_article"))) {
        const RkArticleId id = RkArticleId::fromIdAttribute(entry);
        if (id.isValid())
            myLinkedArticleIds.insert(id);
    }
    myRequiredAddOns = RkRequiredAddOns(article);
    myPrintQuality = RkPrintQuality::createFromDravo(article);
    myFurtherConditions = RkAPMArticleConditions::createFromDravo(article);
    myPriceClass = RkPriceClass(textAttribute(article, QStringLiteral("price_class")));

    const QDomElement composition = article.firstChildElement(QStringLiteral("composition"));
    const QDomElement page = composition.firstChildElement(QStringLiteral("page"));
    const QDomElement cover = composition.firstChildElement(QStringLiteral("cover"));
    const QDomElement type = article.firstChildElement(QStringLiteral("type"));
    QString unitText = textAttribute(composition, QStringLiteral("units"));
    if (!composition.hasAttribute(QStringLiteral("units")))
        unitText = QStringLiteral("mm");
    const RkDistanceUnit unit(unitText);
    myBarcodes = RkBarcodeDefinitionList::createFromDravo(composition.firstChildElement(QStringLiteral("barcode")), unit);
    mySpineConfig = RkSpineConfig::createFromProductsXML(article);
    myArrangement = RkProductArrangement(textAttribute(type, QStringLiteral("arrangement")));
    myCoverType = correctedForCalendars(RkCoverType(textAttribute(type, QStringLiteral("cover"))),
                                        myPageCountOrganization.minPages());
    myPageBinding = RkPageBinding(page.attribute(QStringLiteral("binding")));
    const QString material = type.attribute(QStringLiteral("material"));
    myPaperType = RkPaperType(material);
    myArticleClass = detectArticleClass(article.tagName(), RkMaterialType(material));

    myPageSize = RkPageSizeData(page, unit, myArticleClass, RkPageSizeData());
    myCoverSize = RkPageSizeData(cover, unit, myArticleClass, myPageSize);
    myCoverSize.reducePageSize(QSize(mySpineConfig.coverReduceSize(), 0));
    const QDomElement panorama = composition.firstChildElement(QStringLiteral("panorama_page"));
    myPanoBaseSize = RkPageSizeDataPanoBase(panorama, unit, myArticleClass, myPageSize);
    myPanoWingSize = RkPageSizeDataPanoWing(panorama, unit, myArticleClass, myPageSize);

    if (myArticleClass.matches(RkArticleClass(RkArticleClassEnum(ArticleClassPictureBox | ArticleClassNatureBundle))))
        myPageCountOrganization = RkPageCountOrganization::createFromProductsXMLForPictureBox(article);
    if (myArticleId.isAdventCalendarWithDoorBackPrint())
        myPageCountOrganization = RkPageCountOrganization::createForAdventCalendarWithDoorBackPrint();
    if (myArticleId.isCardWithInsertedFoto())
        myPageCountOrganization = RkPageCountOrganization::createForCardWithInsertedFoto();
}

RkArticleClass RkAPMArticleDefinitionImpl::detectArticleClass(const QString& tagName,
                                                              const RkMaterialType& material) const
{
    switch (int(myArrangement.value())) {
    case ProductArrangementTrivial:
        return RkArticleClass::createFromShippingGroupId(myShippingGroup);
    case ProductArrangementGift:
        switch (int(material.value())) {
        case MaterialTypeNotebook:
            return RkArticleClass(ArticleClassDoublePage);
        case MaterialTypePictureBox:
        case MaterialTypePictureBundle:
            return RkArticleClass(ArticleClassNatureBundle);
        case MaterialTypeCardPlaying:
            return RkArticleClass(ArticleClassPlayingCard);
        case MaterialTypeDecoPrint:
            return RkArticleClass(ArticleClassDeko);
        case MaterialTypeRetroPrint:
            return RkArticleClass(ArticleClassArtPrint);
        default:
            break;
        }
        switch (qint64(myCoverType.value())) {
        case CoverTypeAcrylGlas:
        case CoverTypeAluDibond:
        case CoverTypeHardFoam:
        case CoverTypePosterDecoration:
        case CoverTypePosterPremium:
        case CoverTypePosterSelfAdhesive:
        case CoverTypePosterStandard:
        case CoverTypePosterXXL:
        case CoverTypeGalleryPrint:
        case CoverTypeWood:
            return RkArticleClass(ArticleClassDeko);
        case CoverTypeCanvas:
            return RkArticleClass(ArticleClassCanvas);
        case CoverTypeAdventEmpty:
        case CoverTypeAdventChocolate:
        case CoverTypeAdventPhoto:
            return RkArticleClass(ArticleClassAdventCalendar);
        default: {
            const QString lines = myOrderTxt.lines().join(QLatin1Char('\n'));
            if (lines.contains(QLatin1String("SLIPCASE")))
                return RkArticleClass(ArticleClassSlipcase);
            if (lines.contains(QLatin1String("PRE_ASSEMBLED")))
                return RkArticleClass(ArticleClassPreAssembled);
            return RkArticleClass(ArticleClassSimpleGift);
        }
        }
    case ProductArrangementCard:
        return RkArticleClass(ArticleClassCard);
    case ProductArrangementPhotobook:
        return RkArticleClass(ArticleClassBook);
    case ProductArrangementCalendar:
        return RkArticleClass(myCoverType.matches(CoverTypeAgenda) ? ArticleClassAgenda : ArticleClassNormalCalendar);
    default:
        break;
    }
    if (tagName == QLatin1String("add_on"))
        return detectAddOnArticleClass();
    if (tagName == QLatin1String("transfer"))
        return RkArticleClass(ArticleClassTransferFee);
    if (tagName == QLatin1String("express_fee"))
        return RkArticleClass(ArticleClassExpressFee);
    if (tagName == QLatin1String("pay_method_fee"))
        return RkArticleClass(ArticleClassPaymentFee);
    if (tagName == QLatin1String("shipment_method_fee"))
        return RkArticleClass(ArticleClassShipmentMethodFee);
    return RkArticleClass(ArticleClassNone);
}

RkArticleClass RkAPMArticleDefinitionImpl::detectAddOnArticleClass() const
{
    const RkPriceClass& p = myPriceClass;
    const QString head = myOrderTxt.head();
    const bool frame = head == QLatin1String("[FRAME]");
    const bool wallHolder = head == QLatin1String("[WALL_HOLDER]");
    auto in = [&p](const RkPriceClassSet& set) { return set.contains(p); };
    auto make = [](qint64 value) { return RkArticleClass(RkArticleClassEnum(value)); };
    if (in(RkPriceClassSet::designPriceClasses()))
        return make(ArticleClassDesignAddOn);
    if (in(RkPriceClassSet::artPrintBoxPriceClasses()))
        return make(ArticleClassArtprintBoxAddOn);
    if (frame && in(RkPriceClassSet::frameGlasses()))
        return make(ArticleClassFrameConstruction);
    if (frame && p == RkPriceClassSet::framePassepartout())
        return make(0x20000000LL);
    if (frame)
        return make(ArticleClassFrameAddOn);
    if (wallHolder && in(RkPriceClassSet::posterWoodenStrips()))
        return make(ArticleClassFrameAddOn);
    if (in(RkPriceClassSet::calendarStrips()))
        return make(0x40000000LL);
    if (wallHolder && in(RkPriceClassSet::wallholderPriceClasses()))
        return make(ArticleClassWallholderAddOn);
    if (head == QLatin1String("[PAGES]") || head == QLatin1String("[PHOTOPRODUCT]"))
        return make(ArticleClassPagePackageAddOn);
    if (head == QLatin1String("[VIDEO]"))
        return make(ArticleClassVideoAddOn);
    if (in(RkPriceClassSet::maps()))
        return make(ArticleClassLocrMapAddOn);
    if (in(RkPriceClassSet::envelops()))
        return make(ArticleClassEnvelopeAddOn);
    if (in(RkPriceClassSet::bookGiftBoxes()))
        return make(ArticleClassGiftBoxAddOn);
    if (in(RkPriceClassSet::bookGiftService()))
        return make(ArticleClassGiftBoxServiceAddOn);
    if (in(RkPriceClassSet::calendarGiftBoxes()))
        return make(ArticleClassGiftWrapAddOn);
    if (in(RkPriceClassSet::spotColorAll()))
        return make(ArticleClassSpotColorAddOn);
    if (in(RkPriceClassSet::mattCoverPriceClasses()))
        return make(ArticleClassMattCoverAddOn);
    if (in(RkPriceClassSet::linenCoverPriceClasses()))
        return make(0x8000000000LL);
    if (in(RkPriceClassSet::flyleafAndInsideCoverPriceClasses()))
        return make(ArticleClassFlyleafColor);
    if (in(RkPriceClassSet::calendarStandPriceClasses()))
        return make(0x4000000000LL);
    if (in(RkPriceClassSet::memorabiliaPocketPriceClass()))
        return make(ArticleClassMemoPocketAddOn);
    if (in(RkPriceClassSet::calendarGiftService()))
        return make(ArticleClassGiftBoxServiceCalAddOn);
    if (in(RkPriceClassSet::jfbPanoPagesPriceClasses()))
        return make(0x40000000000LL);
    return make(0);
}

bool RkAPMArticleDefinitionImpl::sameContent(const RkAPMArticleDefinitionImpl& other) const
{
    return myShippingGroup == other.myShippingGroup && myOrderTxtType == other.myOrderTxtType
        && myName == other.myName && myEditorName == other.myEditorName
        && myPageCountOrganization == other.myPageCountOrganization
        && myNumberOfProducts == other.myNumberOfProducts && myVariants == other.myVariants
        && myOrderTxt == other.myOrderTxt && myLinkedArticleIds == other.myLinkedArticleIds
        && myRequiredAddOns == other.myRequiredAddOns && myPrintQuality == other.myPrintQuality
        && myPageSize == other.myPageSize && myCoverSize == other.myCoverSize
        && myPanoBaseSize == other.myPanoBaseSize && myPanoWingSize == other.myPanoWingSize
        && mySpineConfig == other.mySpineConfig && myArrangement == other.myArrangement
        && myCoverType == other.myCoverType && myPageBinding == other.myPageBinding
        && myPaperType == other.myPaperType && myBarcodes == other.myBarcodes
        && myFurtherConditions == other.myFurtherConditions;
}

void RkAPMArticleDefinitionImpl::takeContent(const RkAPMArticleDefinitionImpl& other)
{
    const RkArticleId id = myArticleId;
    const RkArticleClass articleClass = myArticleClass;
    const RkPriceClass priceClass = myPriceClass;
    myShippingGroup = other.myShippingGroup;
    myOrderTxtType = other.myOrderTxtType;
    myName = other.myName;
    myEditorName = other.myEditorName;
    myPageCountOrganization = other.myPageCountOrganization;
    myNumberOfProducts = other.myNumberOfProducts;
    myVariants = other.myVariants;
    myOrderTxt = other.myOrderTxt;
    myLinkedArticleIds = other.myLinkedArticleIds;
    myRequiredAddOns = other.myRequiredAddOns;
    myPrintQuality = other.myPrintQuality;
    myPageSize = other.myPageSize;
    myCoverSize = other.myCoverSize;
    myPanoBaseSize = other.myPanoBaseSize;
    myPanoWingSize = other.myPanoWingSize;
    mySpineConfig = other.mySpineConfig;
    myArrangement = other.myArrangement;
    myCoverType = other.myCoverType;
    myPageBinding = other.myPageBinding;
    myPaperType = other.myPaperType;
    myBarcodes = other.myBarcodes;
    myFurtherConditions = other.myFurtherConditions;
    myArticleId = id;
    myArticleClass = articleClass;
    myPriceClass = priceClass;
}
