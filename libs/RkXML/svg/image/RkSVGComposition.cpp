#include "RkSVGComposition.h"

#include <QPainter>
#include <cmath>

#include "RkDocumentCache.h"
#include "RkSVGCompiler.h"
#include "RkSVGCompilerInstructionsCache.h"
#include "RkSVGCompositionOptions.h"
#include "RkSVGImageAbstract.h"
#include "RkSVGImageRendererCache.h"
#include "RkXMLParser.h"

namespace {
// Signals that carry a composition reach receivers in other threads.
const int theMetaTypeRegistration = qRegisterMetaType<RkSVGComposition>("RkSVGComposition");

bool isUnknown(double value)
{
    return value < 0.0 || std::isnan(value);
}
} // namespace

RkSVGComposition::RkSVGComposition() : myContent(RkCalendariumContentConfig(), RkProjectIdentifier())
{
}

RkSVGComposition::RkSVGComposition(RkSVGImageAbstract* image, const QString& colorCssSheet)
    : myImage(image),
      myColorCssSheet(colorCssSheet),
      myContent(RkCalendariumContentConfig(), RkProjectIdentifier())
{
    if (myColorCssSheet.isEmpty())
        setDefaultCssSheet();
}

RkSVGComposition::~RkSVGComposition() = default;

void RkSVGComposition::setSVGImage(RkSVGImageAbstract* image)
{
    if (image == myImage)
        return;
    myImage = image;
    invalidateMeInCache();
    setDefaultCssSheet();
}

bool RkSVGComposition::equalsIgnoringConfiguration(const RkSVGComposition& other) const
{
    return myImage == other.myImage && myColorCssSheet == other.myColorCssSheet
        && myCustomCssSheet == other.myCustomCssSheet && myContent == other.myContent;
}

bool RkSVGComposition::operator==(const RkSVGComposition& other) const
{
    return equalsIgnoringConfiguration(other) && myColorReplacements == other.myColorReplacements
        && mySpotColor == other.mySpotColor && mySpotColorRead == other.mySpotColorRead
        && myVariant == other.myVariant;
}

size_t RkSVGComposition::hashValue() const
{
    return qHash(reinterpret_cast<quintptr>(myImage), size_t(0)) ^ myContent.hashKey();
}

QString RkSVGComposition::debugName() const
{
    return myImage ? myImage->uniqueName() : QString();
}

void RkSVGComposition::setColorCssSheet(const QString& sheet)
{
    if (sheet == myColorCssSheet)
        return;
    invalidateMeInCache();
    myColorCssSheet = sheet;
}

void RkSVGComposition::setCustomCssSheet(const QString& sheet)
{
    if (sheet == myCustomCssSheet)
        return;
    invalidateMeInCache();
    myCustomCssSheet = sheet;
    if (myImage)
        myImage->setCustomCssSheet(sheet);
}

void RkSVGComposition::setDefaultCssSheet()
{
    if (!myImage)
        return;
    const RkCssSheetTitleIdMap sheets = myImage->cssSheets();
    if (!sheets.isEmpty())
        myColorCssSheet = sheets.customCssSheet();
}

RkCssSheetTitleIdMap RkSVGComposition::cssSheets() const
{
    return myImage ? myImage->cssSheets() : RkCssSheetTitleIdMap();
}

void RkSVGComposition::setColorReplacements(const RkColorReplacementInstructions& replacements)
{
    myColorReplacements = replacements;
}

void RkSVGComposition::setContent(const RkCalendariumContentKey& content)
{
    invalidateMeInCache();
    myContent = content;
}

RkSVGCompilerInstructions RkSVGComposition::compilerInstructions() const
{
    return RkSVGCompilerInstructionsCache::instance()->instructions(myContent);
}

bool RkSVGComposition::canDoCalendariumHolidays() const
{
    return myImage && myImage->canDoCalendariumHolidays();
}

void RkSVGComposition::setVariant(Variant variant)
{
    myVariant = variant;
}

QDomDocument RkSVGComposition::sourceSVG() const
{
    return RkDocumentCache::instance()->document(myImage);
}

QDomDocument RkSVGComposition::compileAsDomDocument() const
{
    RkSVGCompiler compiler;
    if (!myImage)
        return compiler.domDocument();
    // The document cache hands out a copy of its own: compiled in place, not copied again.
    compiler.setDomDocument(sourceSVG(), false);
    compiler.setSpotColorOnly(myVariant == SpotColorOnly);
    compiler.setDropSpotColor(myVariant == DropSpotColor);
    const RkCssSheetTitleIdMap sheets = myImage->cssSheets();
    compiler.setCss(myColorCssSheet);
    compiler.setStandardCss(sheets.standardSheet());
    compiler.setInheritedAttributes(myImage->inheritedAttributes());
    compiler.setCustomCss(myCustomCssSheet);
    compiler.setColorReplacements(myColorReplacements);
    if (myContent.isValid()) {
        compiler.setInstructions(compilerInstructions());
        compiler.addToDo(RkSVGCompiler::CompilerToDo(5));
    }
    compiler.update();
    return compiler.domDocument();
}

QByteArray RkSVGComposition::compileAsByteArray() const
{
    return compileAsDomDocument().toByteArray(1);
}

QDomElement RkSVGComposition::refinementElement(const QDomDocument& document) const
{
    return document.firstChildElement(QStringLiteral("svg"))
        .firstChildElement(QStringLiteral("metadata"))
        .firstChildElement(QStringLiteral("vebo:refinement"));
}

void RkSVGComposition::updateSizeRange() const
{
    const QDomElement refinement = refinementElement(sourceSVG());
    myMinimumWidth = RkXMLParser::doubleAttribute(refinement, QStringLiteral("minWidth"), 1.0);
    myMinimumHeight = RkXMLParser::doubleAttribute(refinement, QStringLiteral("minHeight"), 1.0);
    myMaximumWidth = RkXMLParser::doubleAttribute(refinement, QStringLiteral("maxWidth"), 0.0);
    myMaximumHeight = RkXMLParser::doubleAttribute(refinement, QStringLiteral("maxHeight"), 0.0);
}

QSizeF RkSVGComposition::minimumSize() const
{
    if (isUnknown(myMinimumWidth) || isUnknown(myMinimumHeight))
        updateSizeRange();
    return QSizeF(myMinimumWidth, myMinimumHeight);
}

QSizeF RkSVGComposition::maximumSize() const
{
    if (isUnknown(myMaximumWidth) || isUnknown(myMaximumHeight))
        updateSizeRange();
    if (isUnknown(myMaximumWidth) || isUnknown(myMaximumHeight)
        || (myMaximumWidth == 0.0 && myMaximumHeight == 0.0))
        return QSizeF(-1.0, -1.0);
    return QSizeF(myMaximumWidth, myMaximumHeight);
}

RkSpotColor RkSVGComposition::spotColor() const
{
    if (!mySpotColorRead) {
        const QString words = refinementElement(sourceSVG()).attribute(QStringLiteral("refinementType"));
        mySpotColor = RkSpotColor(words);
        mySpotColorRead = true;
    }
    return mySpotColor;
}

RkRelativePinAnchorPoint RkSVGComposition::anchorPoint() const
{
    if (!myAnchorPoint.isValid())
        myAnchorPoint = RkRelativePinAnchorPoint::decode(sourceSVG().firstChildElement(QStringLiteral("svg")));
    return myAnchorPoint;
}

double RkSVGComposition::ratio() const
{
    // A stored not-a-number counts as known too.
    if (!(std::abs(myRatio) <= 1e-12))
        return myRatio;
    myRatio = RkSVGImageRendererCache::instance()->ratio(*this);
    return myRatio;
}

bool RkSVGComposition::hasSpotColor() const
{
    if (myHasSpotColor == 2)
        myHasSpotColor = RkSVGImageRendererCache::instance()->hasSpotColor(*this) ? 1 : 0;
    return myHasSpotColor == 1;
}

void RkSVGComposition::render(QPainter* painter, const QRectF& rect, const RkBackgroundJobPriority& priority,
                              const RkCachingOption& caching, const RkSVGCompositionOptions& options) const
{
    if (!isValid() || !painter)
        return;
    if (myImage->useLegacyBrokenSvgUnscaledTextStrokeWidth())
        painter->setRenderHint(QPainter::RenderHint(0x10), true);
    RkSVGImageRendererCache::instance()->render(*this, painter, rect, priority, caching, options);
}

void RkSVGComposition::invalidateMeInCache() const
{
    RkSVGImageRendererCache::instance()->invalidate(*this);
}
