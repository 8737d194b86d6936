#include "RkSurroundingDescription.h"

#include <QHashFunctions>

#include "RkXMLParser.h"

RkSurroundingDescription::RkSurroundingDescription(const RkProductType& productType, const QDomElement& element)
    : RkSurroundingDescription(productType, element, element.attributes())
{
}

RkSurroundingDescription::RkSurroundingDescription(const RkProductType& productType, const QDomElement& element,
                                                   const QDomNamedNodeMap& attributes)
    : myProductType(productType)
{
    mySurroundingType = RkSurroundingType(RkXMLParser::attribute(attributes, QStringLiteral("type"), QStringLiteral("book")));
    myPageTypes = RkPageType(RkXMLParser::attribute(attributes, QStringLiteral("pageType"), QStringLiteral("all")));
    myAlignments = RkPageAlignment(RkXMLParser::attribute(attributes, QStringLiteral("alignment"),
                                                          QStringLiteral("left,right,top,bottom,center,middle")));
    myPageNr = RkXMLParser::intAttribute(attributes, QStringLiteral("pageNr"), -1);
    myPaintOnTop = RkXMLParser::boolAttribute(attributes, QStringLiteral("paintOnTop"), true);
    myCanBeHiddenByUser = RkXMLParser::boolAttribute(attributes, QStringLiteral("canBeHiddenByUser"), false);
    myHideGrafikInPreview = RkXMLParser::boolAttribute(attributes, QStringLiteral("hideGrafikInPreview"), false);
    myImageResource = RkXMLParser::attribute(attributes, QStringLiteral("image"));
    myImageResourceSpotColor = RkXMLParser::attribute(attributes, QStringLiteral("imageSpotColor"));
    mySpotColor = RkSpotColor(RkXMLParser::attribute(attributes, QStringLiteral("spotColor")));
    mySpotColorMask = parseMask(RkXMLParser::attribute(attributes, QStringLiteral("spotColorMask")));
    myEditableArea = RkXMLParser::readRect(attributes);
    myHasBindingShade = RkXMLParser::boolAttribute(attributes, QStringLiteral("hasbindingshade"), false);
    mySpineFold = RkXMLParser::boolAttribute(attributes, QStringLiteral("hasspinefold"), false);
    mySpineFoldWidth = RkXMLParser::intAttribute(attributes, QStringLiteral("spinefoldwidth"), 0);
    myHole = RkCalendarHoleConfig(element.firstChildElement(QStringLiteral("hole")));
    mySpiral = RkSpiralConfig(element.firstChildElement(QStringLiteral("spirals")));
    myVariant = RkArticleVariants(RkXMLParser::attribute(attributes, QStringLiteral("variant")));
    myTileSize = QSize(RkXMLParser::intAttribute(attributes, QStringLiteral("tileWidth"), -1),
                       RkXMLParser::intAttribute(attributes, QStringLiteral("tileHeight"), -1));
    if (mySurroundingType == SurroundingFrame) {
        myPageTypes = RkPageType(PageTypeAll);
        myAlignments = RkPageAlignment(PageAlignmentAll);
        myPageNr = -1;
    }
}

bool RkSurroundingDescription::isSuitable(const RkSurroundingKey& key) const
{
    const RkSurroundingKey own(RkPageContext(myPageTypes, myAlignments), myPageNr, myVariant);
    return own.isOkayFor(key);
}

size_t RkSurroundingDescription::hashValue() const
{
    return qHash(myPageNr, 0) ^ size_t(int(mySurroundingType.value())) ^ size_t(int(myPageTypes.value()))
        ^ size_t(int(myAlignments.value()));
}

bool RkSurroundingDescription::operator==(const RkSurroundingDescription& other) const
{
    return myProductType == other.myProductType && mySurroundingType == other.mySurroundingType
        && myPageTypes == other.myPageTypes && myAlignments == other.myAlignments && myPageNr == other.myPageNr
        && myPaintOnTop == other.myPaintOnTop && myCanBeHiddenByUser == other.myCanBeHiddenByUser
        && myHideGrafikInPreview == other.myHideGrafikInPreview && myEditableArea == other.myEditableArea
        && myHasBindingShade == other.myHasBindingShade && mySpineFold == other.mySpineFold
        && mySpineFoldWidth == other.mySpineFoldWidth && myHole == other.myHole && mySpiral == other.mySpiral
        && myVariant == other.myVariant && myTileSize == other.myTileSize && mySpotColor == other.mySpotColor
        && mySpotColorMask == other.mySpotColorMask && myImageResource == other.myImageResource
        && myImageResourceSpotColor == other.myImageResourceSpotColor;
}

QList<QRect> RkSurroundingDescription::parseMask(const QString& text)
{
    QList<QRect> rects;
    if (text.isEmpty())
        return rects;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        const QStringList items = part.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        if (items.size() != 4)
            break;
        rects.append(QRect(QPoint(items.at(0).toInt(), items.at(1).toInt()),
                           QPoint(items.at(2).toInt(), items.at(3).toInt())));
    }
    return rects;
}
