#pragma once

#include <QDomElement>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include "RkArticleVariants.h"
#include "RkCalendarHoleConfig.h"
#include "RkPageAlignment.h"
#include "RkPageType.h"
#include "RkProductPropertiesExport.h"
#include "RkProductType.h"
#include "RkSpiralConfig.h"
#include "RkSpotColor.h"
#include "RkSurroundingKey.h"
#include "RkSurroundingType.h"

// What the editor paints around and over the pages of one kind: block edge,
// binding shade, frame, card outline, tiles, slipcase, spiral and hole.
class RKPRODUCTPROPERTIES_EXPORT RkSurroundingDescription
{
public:
    RkSurroundingDescription() = default;
    RkSurroundingDescription(const RkProductType& productType, const QDomElement& element);
    RkSurroundingDescription(const RkProductType& productType, const QDomElement& element,
                             const QDomNamedNodeMap& attributes);

    RkProductType productType() const { return myProductType; }
    RkSurroundingType surroundingType() const { return mySurroundingType; }
    RkPageType pageTypes() const { return myPageTypes; }
    RkPageAlignment alignments() const { return myAlignments; }
    int pageNr() const { return myPageNr; }
    bool paintOnTop() const { return myPaintOnTop; }
    bool canBeHiddenByUser() const { return myCanBeHiddenByUser; }
    bool hideGrafikInPreview() const { return myHideGrafikInPreview; }
    QString imageResource() const { return myImageResource; }
    QString imageResourceSpotColor() const { return myImageResourceSpotColor; }
    RkSpotColor spotColor() const { return mySpotColor; }
    QList<QRect> spotColorMask() const { return mySpotColorMask; }
    QRect editableArea() const { return myEditableArea; }
    bool hasBindingShade() const { return myHasBindingShade; }
    int spineFoldWidth() const { return mySpineFoldWidth; }
    RkCalendarHoleConfig calendarHoleConfig() const { return myHole; }
    RkSpiralConfig spiralConfig() const { return mySpiral; }
    RkArticleVariants variant() const { return myVariant; }
    QSize tileSize() const { return myTileSize; }

    bool isValid() const { return mySurroundingType.isValid(); }
    bool hasSpineFold() const { return mySpineFold && mySpineFoldWidth > 0; }
    int spineFoldWithSafetyMargins() const { return int(mySpineFoldWidth * 1.2); }
    bool isSuitable(const RkSurroundingKey& key) const;
    size_t hashValue() const;
    bool operator==(const RkSurroundingDescription& other) const;
    bool operator!=(const RkSurroundingDescription& other) const { return !(*this == other); }

    static QList<QRect> parseMask(const QString& text);

private:
    RkProductType myProductType;
    RkSurroundingType mySurroundingType;
    RkPageType myPageTypes;
    RkPageAlignment myAlignments;
    int myPageNr = -1;
    bool myPaintOnTop = true;
    bool myCanBeHiddenByUser = false;
    bool myHideGrafikInPreview = false;
    QString myImageResource;
    QString myImageResourceSpotColor;
    RkSpotColor mySpotColor;
    QList<QRect> mySpotColorMask;
    QRect myEditableArea;
    bool myHasBindingShade = false;
    bool mySpineFold = false;
    int mySpineFoldWidth = 0;
    RkCalendarHoleConfig myHole;
    RkSpiralConfig mySpiral;
    RkArticleVariants myVariant;
    QSize myTileSize{-1, -1};
};
