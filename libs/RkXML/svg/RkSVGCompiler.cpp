#include "RkSVGCompiler.h"

#include <QDomCDATASection>
#include <QDomNodeList>
#include <QRectF>
#include <QtDebug>
#include <algorithm>

#include "RkCssSheetCache.h"
#include "RkMath.h"
#include "RkSpotColor.h"
#include "RkXMLParser.h"

namespace {
const QString CLASS_ATTRIBUTE = QStringLiteral("class");
const QString EMPTY_SUFFIX = QStringLiteral("_empty");
const QString FORCE_KEEP = QStringLiteral("vebo:force_keep");
const QString IMAGE = QStringLiteral("image");
const QString IMAGE_WIDTH = QStringLiteral("vebo:imagewidth");
const QString IMAGE_HEIGHT = QStringLiteral("vebo:imageheight");
const QString STYLE = QStringLiteral("style");
const QString TITLE = QStringLiteral("title");
const QString GROUP = QStringLiteral("g");
const QString APPLY_REFINEMENT = QStringLiteral("vebo:applyRefinement");
const QString REFINEMENT = QStringLiteral("vebo:refinement");
const QString CALENDAR_KEY = QStringLiteral("vebo:cal");

double number(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toDouble();
}

bool appliesRefinement(const QDomElement& element)
{
    return element.attribute(APPLY_REFINEMENT).trimmed().toLower() == QLatin1String("true");
}

bool hasSpotColorRefinement(const QDomElement& element)
{
    return !element.isNull() && RkSpotColor(element.attribute(REFINEMENT)).isValid();
}

bool isKeptInMask(const QDomElement& element)
{
    const QString name = element.nodeName();
    return name == QLatin1String("metadata") || name == QLatin1String("defs") || name == STYLE;
}
} // namespace

RkSVGCompiler::RkSVGCompiler() = default;

void RkSVGCompiler::setDomDocument(const QDomDocument& document, bool copy)
{
    myDocument = copy ? document.cloneNode(true).toDocument() : document;
    if (!myInstructions.isEmpty())
        addToDo(ApplyInstructions);
}

void RkSVGCompiler::setInstructions(const RkSVGCompilerInstructions& instructions)
{
    myInstructions = instructions;
    addToDo(ApplyInstructions);
}

void RkSVGCompiler::setCss(const QString& css)
{
    myCss = css;
    addToDo(AddCss);
}

void RkSVGCompiler::setCustomCss(const QString& css)
{
    myCustomCss = css;
    addToDo(AddCss);
}

void RkSVGCompiler::setStandardCss(const QString& css)
{
    myStandardCss = css;
}

void RkSVGCompiler::setInheritedAttributes(const QMap<QString, QString>& attributes)
{
    if (attributes.isEmpty())
        return;
    myInheritedAttributes = attributes;
    addToDo(ApplyInheritedAttributes);
}

void RkSVGCompiler::setSpotColorOnly(bool spotColorOnly)
{
    if (spotColorOnly)
        addToDo(ExtractSpotColorMask);
    else
        clearToDo(ExtractSpotColorMask);
}

void RkSVGCompiler::setDropSpotColor(bool dropSpotColor)
{
    if (dropSpotColor)
        addToDo(DropSpotColorElements);
    else
        clearToDo(DropSpotColorElements);
}

void RkSVGCompiler::setColorReplacements(const RkColorReplacementInstructions& replacements)
{
    myColorReplacements = replacements;
    // Any entry counts, also one that maps a colour to itself.
    if (replacements != RkColorReplacementInstructions())
        addToDo(ReplaceColors);
}

void RkSVGCompiler::addToDo(CompilerToDo step)
{
    myToDo.insert(step);
}

void RkSVGCompiler::clearToDo(CompilerToDo step)
{
    myToDo.remove(step);
}

bool RkSVGCompiler::toDo(CompilerToDo step) const
{
    return myToDo.contains(step);
}

void RkSVGCompiler::clearAllToDos()
{
    myToDo.clear();
}

void RkSVGCompiler::update()
{
    if (toDo(ApplyInstructions)) {
        applyInstructions();
        fixImageTags();
        removeEmptyElements();
    }
    if (toDo(AddCss))
        addCss();
    if (toDo(ReplaceColors) && !toDo(ExtractSpotColorMask))
        replaceColors();
    if (toDo(ApplyInheritedAttributes))
        applyInheritedAttributes();
    if (toDo(ExtractSpotColorMask))
        extractSpotColorMask();
    if (toDo(DropSpotColorElements))
        dropSpotColorElements();
    if (toDo(AppendChildMarker))
        appendChildMarker();
    clearAllToDos();
}

QString RkSVGCompiler::resultString() const
{
    return myDocument.toString(1);
}

// ---------------------------------------------------------------------------
// Calendar instructions, images and empty elements

void RkSVGCompiler::applyInstructions()
{
    QDomElement root = myDocument.documentElement();
    if (!root.isNull())
        applyInstructions(root);
}

void RkSVGCompiler::applyInstructions(QDomElement& element)
{
    if (myInstructions.isEmpty() || element.isNull())
        return;
    const QString key = element.attribute(myInstructions.attributeName());
    if (!key.isEmpty()) {
        const QList<RkSVGCompilerInstruction> list = myInstructions.replacements(key);
        for (const RkSVGCompilerInstruction& instruction : list)
            instruction.applyInstruction(element);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        applyInstructions(child);
}

void RkSVGCompiler::fixImageTags()
{
    QDomElement root = myDocument.documentElement();
    if (!root.isNull())
        fixImageTags(root);
}

void RkSVGCompiler::fixImageTags(QDomElement& element)
{
    if (element.isNull())
        return;
    if (element.nodeName() == IMAGE)
        fixThisImage(element);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fixImageTags(child);
}

void RkSVGCompiler::fixThisImage(QDomElement& element)
{
    const double pixelWidth = number(element, IMAGE_WIDTH);
    const double pixelHeight = number(element, IMAGE_HEIGHT);
    if (!(pixelWidth > 0 && pixelHeight > 0))
        return;
    const QRectF box(number(element, QStringLiteral("x")), number(element, QStringLiteral("y")),
                     number(element, QStringLiteral("width")), number(element, QStringLiteral("height")));
    const QRectF fitted = RkMath::shrinkRectToFit(box, QSizeF(pixelWidth, pixelHeight));
    element.setAttribute(QStringLiteral("x"), fitted.x());
    element.setAttribute(QStringLiteral("y"), fitted.y());
    element.setAttribute(QStringLiteral("width"), fitted.width());
    element.setAttribute(QStringLiteral("height"), fitted.height());
}

void RkSVGCompiler::removeEmptyElements()
{
    QDomElement root = myDocument.documentElement();
    if (!root.isNull())
        canRemoveEmptyElement(root);
}

bool RkSVGCompiler::canRemoveEmptyElement(QDomElement& element)
{
    if (element.attribute(CLASS_ATTRIBUTE).endsWith(EMPTY_SUFFIX)
        && !RkXMLParser::boolAttribute(element, FORCE_KEEP, false))
        return true;
    QList<QDomElement> removable;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (canRemoveEmptyElement(child))
            removable.append(child);
    for (QDomElement& child : removable)
        element.removeChild(child);
    return false;
}

// ---------------------------------------------------------------------------
// Style sheets and colours

void RkSVGCompiler::addCss()
{
    kickOutSuperfluosStyles();
    insertCurrentCss();
}

void RkSVGCompiler::kickOutSuperfluosStyles()
{
    QDomElement root = myDocument.documentElement();
    QDomElement style = root.firstChildElement(STYLE);
    while (!style.isNull()) {
        const QDomElement next = style.nextSiblingElement(STYLE);
        if (style.hasAttribute(TITLE))
            root.removeChild(style);
        style = next;
    }
}

QString RkSVGCompiler::patchedCssPath(const QString& standardCss, const QString& css)
{
    const int folderEnd = standardCss.lastIndexOf(QLatin1Char('/'));
    const QString fileName = css.mid(css.lastIndexOf(QLatin1Char('/')) + 1);
    if (folderEnd < 0)
        return fileName;
    return standardCss.left(folderEnd + 1) + fileName;
}

void RkSVGCompiler::insertCurrentCss()
{
    QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return;
    RkCssSheetCache* cache = RkCssSheetCache::instance();
    const QString colorText = cache->cssString(myCss);
    QString standardText = cache->cssString(myStandardCss);
    if (standardText.isEmpty() && !myStandardCss.isEmpty()) {
        const QString patched = patchedCssPath(myStandardCss, myCss);
        qWarning().noquote().nospace() << "patching missing css path to: " << patched;
        standardText = cache->cssString(patched);
    }
    const QString customText = cache->cssString(myCustomCss);
    const QString text = colorText + standardText + customText;
    if (text.isEmpty())
        return;
    QDomElement style = myDocument.createElement(STYLE);
    style.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    style.setAttribute(TITLE, QStringLiteral("current"));
    style.appendChild(myDocument.createCDATASection(text));
    root.insertBefore(style, root.firstChild());
}

void RkSVGCompiler::replaceColors()
{
    myColorReplacements.apply(myDocument);
}

void RkSVGCompiler::applyInheritedAttributes()
{
    QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return;
    QDomElement group = root.firstChildElement(GROUP);
    if (group.isNull()) {
        group = myDocument.createElement(GROUP);
        while (!root.firstChild().isNull())
            group.appendChild(root.firstChild());
        root.appendChild(group);
    }
    for (; !group.isNull(); group = group.nextSiblingElement(GROUP))
        for (auto it = myInheritedAttributes.cbegin(); it != myInheritedAttributes.cend(); ++it)
            group.setAttribute(it.key(), it.value());
}

// ---------------------------------------------------------------------------
// Spot colours

void RkSVGCompiler::extractSpotColorMask()
{
    QDomElement root = myDocument.documentElement();
    if (root.isNull())
        return;
    bool found = false;
    QDomElement child = root.firstChildElement();
    while (!child.isNull()) {
        QDomElement next = child.nextSiblingElement();
        if (appliesRefinement(child) || hasSpotColorRefinement(child)
            || hasSpotColorRefinement(child.firstChildElement())) {
            found = true;
            applyRemoveSpotColorInstruction(child);
            QDomElement group = myDocument.createElement(GROUP);
            group.setAttribute(QStringLiteral("stroke-width"), QStringLiteral("0"));
            root.insertBefore(group, child);
            group.appendChild(child);
            paintAllBlack(child);
        } else if (!isKeptInMask(child)) {
            root.removeChild(child);
        }
        child = next;
    }
    if (!found)
        myDocument = QDomDocument();
}

void RkSVGCompiler::applyRemoveSpotColorInstruction(QDomElement& element)
{
    if (element.attribute(REFINEMENT) == QLatin1String("remove"))
        element.setAttribute(QStringLiteral("comp-op"), QStringLiteral("src-out"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        applyRemoveSpotColorInstruction(child);
}

void RkSVGCompiler::paintAllBlack(QDomElement& element)
{
    paintItBlack(element);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        paintAllBlack(child);
}

void RkSVGCompiler::paintItBlack(QDomElement& element)
{
    element.setAttribute(QStringLiteral("fill"), QStringLiteral("black"));
    element.setAttribute(QStringLiteral("stroke"), QStringLiteral("black"));
    QString style = element.attribute(STYLE);
    if (style.isEmpty())
        return;
    // The properties would override the black attributes; renamed, they are ignored.
    style.replace(QStringLiteral("fill:"), QStringLiteral("disabled-fill:"));
    style.replace(QStringLiteral("stroke:"), QStringLiteral("disabled-stroke:"));
    element.setAttribute(STYLE, style);
}

void RkSVGCompiler::dropSpotColorElements()
{
    QDomElement root = myDocument.documentElement();
    QDomElement child = root.firstChildElement();
    while (!child.isNull()) {
        const QDomElement next = child.nextSiblingElement();
        if (appliesRefinement(child) || hasSpotColorRefinement(child))
            root.removeChild(child);
        child = next;
    }
}

// ---------------------------------------------------------------------------
// Calendar cell markers

void RkSVGCompiler::appendChildMarker()
{
    for (QDomElement element = myDocument.documentElement(); !element.isNull();
         element = RkXMLParser::nextElement(element, QDomElement())) {
        const QString id = element.attribute(QStringLiteral("id"));
        if (!id.startsWith(QLatin1String("Day_")))
            continue;
        // One walk over the cell: its texts, rectangles and pictures give the bounds
        // and tell whether it shows a holiday; its lines count only for a holiday.
        QRectF bounds(0, 0, 1, 1);
        bool holiday = false;
        QList<QDomElement> lines;
        for (QDomElement part = element.firstChildElement(); !part.isNull();
             part = RkXMLParser::nextElement(part, element)) {
            const QString name = part.tagName();
            if (name == QLatin1String("line")) {
                lines.append(part);
                continue;
            }
            if (name != QLatin1String("text") && name != QLatin1String("rect") && name != IMAGE)
                continue;
            if (part.attribute(CALENDAR_KEY).contains(QLatin1String("_holiday")))
                holiday = true;
            bounds = bounds.united(QRectF(number(part, QStringLiteral("x")), number(part, QStringLiteral("y")),
                                          std::max(number(part, QStringLiteral("width")), 1.0),
                                          std::max(number(part, QStringLiteral("height")), 1.0)));
        }
        if (!holiday)
            continue;
        for (const QDomElement& line : std::as_const(lines)) {
            const double x1 = number(line, QStringLiteral("x1"));
            const double y1 = number(line, QStringLiteral("y1"));
            bounds = bounds.united(
                QRectF(x1, y1, number(line, QStringLiteral("x2")) - x1, number(line, QStringLiteral("y2")) - y1)
                    .normalized());
        }
        QDomElement marker = myDocument.createElement(QStringLiteral("rect"));
        marker.setAttribute(QStringLiteral("id"), QStringLiteral("child_") + id);
        marker.setAttribute(QStringLiteral("x"), QString::number(bounds.x(), 'g', 6));
        marker.setAttribute(QStringLiteral("y"), QString::number(bounds.y(), 'g', 6));
        marker.setAttribute(QStringLiteral("width"), QString::number(bounds.width(), 'g', 6));
        marker.setAttribute(QStringLiteral("height"), QString::number(bounds.height(), 'g', 6));
        marker.setAttribute(QStringLiteral("fill"), QStringLiteral("none"));
        element.appendChild(marker);
    }
}
