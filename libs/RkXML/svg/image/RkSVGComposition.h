#pragma once

#include <QDomDocument>
#include <QMetaType>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "RkBackgroundJobPriority.h"
#include "RkCachingOption.h"
#include "RkCalendariumContentKey.h"
#include "RkColorReplacementInstructions.h"
#include "RkCssSheetTitleIdMap.h"
#include "RkRelativePinAnchorPoint.h"
#include "RkSVGCompilerInstructions.h"
#include "RkSpotColor.h"
#include "RkXMLExport.h"

class QPainter;
class RkSVGImageAbstract;
class RkSVGCompositionOptions;

// Exactly which picture an SVG-based page element draws: the image, its style
// sheets, calendar content, colour replacements and variant. A copyable value
// and the key of the renderer cache. The image is not owned.
//
// The facts read from the SVG (size range, spot colour, anchor point, ratio,
// spot-colour presence) are remembered after the first request, so one object
// is used by one thread at a time; other threads work on copies.
class RKXML_EXPORT RkSVGComposition
{
public:
    enum Variant : qint32 {
        NoSpotColorPart = 0,
        Normal = 1,
        SpotColorOnly = 2,
        DropSpotColor = 3,
    };

    RkSVGComposition();
    RkSVGComposition(RkSVGImageAbstract* image, const QString& colorCssSheet);
    RkSVGComposition(const RkSVGComposition&) = default;
    RkSVGComposition& operator=(const RkSVGComposition&) = default;
    ~RkSVGComposition();

    bool isValid() const { return myImage != nullptr; }
    RkSVGImageAbstract* svgImage() const { return myImage; }
    void setSVGImage(RkSVGImageAbstract* image);

    bool equalsIgnoringConfiguration(const RkSVGComposition& other) const;
    bool operator==(const RkSVGComposition& other) const;
    bool operator!=(const RkSVGComposition& other) const { return !(*this == other); }
    size_t hashValue() const;
    QString debugName() const;

    QString currentColorCssSheet() const { return myColorCssSheet; }
    void setColorCssSheet(const QString& sheet);
    QString customCssSheet() const { return myCustomCssSheet; }
    void setCustomCssSheet(const QString& sheet);
    void setDefaultCssSheet();
    RkCssSheetTitleIdMap cssSheets() const;

    RkColorReplacementInstructions colorReplacements() const { return myColorReplacements; }
    void setColorReplacements(const RkColorReplacementInstructions& replacements);

    RkCalendariumContentKey calendariumContent() const { return myContent; }
    void setContent(const RkCalendariumContentKey& content);
    RkSVGCompilerInstructions compilerInstructions() const;
    bool canDoCalendariumHolidays() const;

    Variant variant() const { return myVariant; }
    void setVariant(Variant variant);

    QDomDocument sourceSVG() const;
    QDomDocument compileAsDomDocument() const;
    QByteArray compileAsByteArray() const;

    QSizeF minimumSize() const;
    QSizeF maximumSize() const;
    void updateSizeRange() const;
    RkSpotColor spotColor() const;
    RkRelativePinAnchorPoint anchorPoint() const;
    double ratio() const;
    bool hasSpotColor() const;

    void render(QPainter* painter, const QRectF& rect, const RkBackgroundJobPriority& priority,
                const RkCachingOption& caching, const RkSVGCompositionOptions& options) const;
    void invalidateMeInCache() const;

private:
    QDomElement refinementElement(const QDomDocument& document) const;

    RkSVGImageAbstract* myImage = nullptr;
    QString myColorCssSheet;
    QString myCustomCssSheet;
    RkCalendariumContentKey myContent;
    RkColorReplacementInstructions myColorReplacements;
    Variant myVariant = Normal;
    mutable qint32 myHasSpotColor = 2;
    mutable double myRatio = 0.0;
    mutable double myMinimumWidth = -1.0;
    mutable double myMinimumHeight = -1.0;
    mutable double myMaximumWidth = -1.0;
    mutable double myMaximumHeight = -1.0;
    mutable RkRelativePinAnchorPoint myAnchorPoint;
    mutable bool mySpotColorRead = false;
    mutable RkSpotColor mySpotColor;
};

// Combined with the table's seed, as the renderer cache's table expects.
inline size_t qHash(const RkSVGComposition& composition, size_t seed = 0)
{
    return composition.hashValue() ^ seed;
}

Q_DECLARE_METATYPE(RkSVGComposition)
