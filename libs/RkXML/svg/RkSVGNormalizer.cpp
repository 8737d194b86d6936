#include "RkSVGNormalizer.h"

#include "RkFileHandler.h"

#include <QDebug>
#include <QPointF>
#include <QQueue>
#include <QRegularExpression>
#include <QSizeF>
#include <cmath>

#include "RkXMLParser.h"

namespace {
const QString STR_SVG = QStringLiteral("svg");
const QString STR_G = QStringLiteral("g");
const QString STR_DEFS = QStringLiteral("defs");
const QString STR_USE = QStringLiteral("use");
const QString STR_ID = QStringLiteral("id");
const QString STR_XLINK_HREF = QStringLiteral("xlink:href");
const QString STR_HASH = QStringLiteral("#");
const QString STR_DATA_URI = QStringLiteral("data:");
const QString STR_TRANSFORM = QStringLiteral("transform");
const QString STR_VEBO_LAYERTYPE = QStringLiteral("vebo:layertype");
const QString STR_RENDER = QStringLiteral("render");
const QString STR_VEBO_MERGED = QStringLiteral("vebo:merged");
const QString STR_CAL_EMBED = QStringLiteral("vebo:cal_embed");
const QString STR_MARK_CAL_EMBED = QStringLiteral("vebo:mark_cal_embed");
const QString STR_MARK_TEXT_AREA = QStringLiteral("vebo:textarea");
const QString STR_TRUE = QStringLiteral("true");
const QString STR_CLASS = QStringLiteral("class");
const QString STR_FILL_RULE = QStringLiteral("fill-rule");
const QString STR_TEXT = QStringLiteral("text");
const QString STR_HOLIDAY = QStringLiteral("holiday");
const QString STR_HOLIDAYS = QStringLiteral("holidays");
const QString STR_FILL = QStringLiteral("fill");
const QString STR_STYLE = QStringLiteral("style");
const QString STR_STYLE_FILL = QStringLiteral("fill:");
const QString STR_COLOR_BLACK = QStringLiteral("#000000");
const QString STR_PATH = QStringLiteral("path");
const QString STR_D = QStringLiteral("d");
const QString STR_Z = QStringLiteral("z");
const QString STR_WIDTH = QStringLiteral("width");
const QString STR_HEIGHT = QStringLiteral("height");
const QString STR_X = QStringLiteral("x");
const QString STR_Y = QStringLiteral("y");
const QString STR_VIEW_BOX = QStringLiteral("viewBox");
const QString STR_RECT = QStringLiteral("rect");
const QString STR_METADATA = QStringLiteral("metadata");
const QString STR_VEBO_TEMPLATE = QStringLiteral("vebo:template");
const QString STR_VEBO_ROTATION = QStringLiteral("vebo:rotation");
const QString STR_VEBO_PRODUCTION = QStringLiteral("vebo:production");
const QString STR_VEBO_LOGO = QStringLiteral("vebo:logo");
const QString STR_BACKGROUND_CLASS = QStringLiteral("vebo:background_class");
const QString STR_BACKGROUND_FILL = QStringLiteral("vebo:background_fill");
const QString STR_LOGO_BACKGROUND = QStringLiteral("logo_background");
const QString STR_LOGO_FOREGROUND = QStringLiteral("logo_foreground");

struct LogoFrame {
    bool known = false;
    QPointF origin;
    QSizeF size;
};

bool usableLength(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// The size the logo's drawing is made for: its width and height, or, when those are
// missing (a logo with only a view box is common), its view box. Unknown when neither
// gives two positive lengths; the logo is then placed unscaled.
LogoFrame logoFrame(const QDomElement& logoRoot)
{
    LogoFrame frame;
    const double width = RkXMLParser::doubleAttribute(logoRoot, STR_WIDTH, 0.0);
    const double height = RkXMLParser::doubleAttribute(logoRoot, STR_HEIGHT, 0.0);
    if (usableLength(width) && usableLength(height)) {
        frame.known = true;
        frame.size = QSizeF(width, height);
        return frame;
    }
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList parts =
        logoRoot.attribute(STR_VIEW_BOX).trimmed().split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return frame;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toDouble(&ok);
        if (!ok || !std::isfinite(numbers[i]))
            return frame;
    }
    if (!usableLength(numbers[2]) || !usableLength(numbers[3]))
        return frame;
    frame.known = true;
    frame.origin = QPointF(numbers[0], numbers[1]);
    frame.size = QSizeF(numbers[2], numbers[3]);
    return frame;
}

bool isSvgNode(const QDomNode& node)
{
    return node.nodeName().compare(STR_SVG, Qt::CaseInsensitive) == 0;
}

// Numbers in written transforms: six significant digits, as "%g" prints them.
QString formatNumber(double value)
{
    return QString::asprintf("%g", value);
}

// True when the cleaned absolute path lies inside the folder (or below it),
// also after symbolic links are resolved.
bool liesInside(const QString& path, const QString& folderPath)
{
    if (!RkFileHandler::isPathInFolder(path, folderPath))
        return false;
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    const QString canonicalFolder = QFileInfo(folderPath).canonicalFilePath();
    const QString canonicalFile = file.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
        return false;
    return RkFileHandler::isPathInFolder(canonicalFile, canonicalFolder);
}
} // namespace

const QStringList RkSVGNormalizer::myClosedShapeGraphicsElements{
    QStringLiteral("ellipse"), QStringLiteral("circle"), QStringLiteral("polygon"), QStringLiteral("rect")};

QDomDocument RkSVGNormalizer::prepareDomDocument(const QDomDocument& templateDocument, const QFileInfo& templateFile,
                                                 const QDomDocument& logo)
{
    QDomDocument result = templateDocument;
    makeAbsoluteHRefs(result, templateFile.absoluteDir());
    removeComments(result.documentElement());
    expandUseTags(result);
    removeGsWithoutLayerType(result);
    result = normalize(result);
    removeElementsWithoutChilds(result, {STR_G});
    mergeLayertypeRenderWithNoCalEmbed(result);
    replaceLogo(result, logo);
    applyProductionRotation(result);
    return result;
}

void RkSVGNormalizer::makeAbsoluteHRefs(QDomNode node, const QDir& folder)
{
    const QString folderPath = QDir::cleanPath(folder.absolutePath());
    QQueue<QDomNode> queue;
    queue.enqueue(node);
    while (!queue.isEmpty()) {
        const QDomNode current = queue.dequeue();
        if (current.isElement()) {
            QDomElement element = current.toElement();
            const QString reference = element.attribute(STR_XLINK_HREF);
            // "#id" names something in this document (a group for "use", a
            // gradient, a path) and embedded data is no file: neither is a path.
            if (!reference.isEmpty() && !reference.startsWith(STR_HASH) && !reference.startsWith(STR_DATA_URI)) {
                const QString absolute = QDir::cleanPath(folder.absoluteFilePath(reference));
                if (liesInside(absolute, folderPath)) {
                    element.setAttribute(STR_XLINK_HREF, absolute);
                } else {
                    // A template may only use files of its own folder.
                    qWarning() << "-- SVG reference outside the template folder dropped:" << reference;
                    element.removeAttribute(STR_XLINK_HREF);
                }
            }
            if (element.hasAttribute(STR_CLASS))
                element.removeAttribute(STR_FILL_RULE);
        }
        for (QDomNode child = current.firstChild(); !child.isNull(); child = child.nextSibling())
            queue.enqueue(child);
    }
}

void RkSVGNormalizer::removeComments(QDomElement element)
{
    QQueue<QDomNode> queue;
    queue.enqueue(element);
    while (!queue.isEmpty()) {
        QDomNode current = queue.dequeue();
        if (current.isComment()) {
            current.parentNode().removeChild(current);
        } else if (current.isText() && current.nodeValue().trimmed().isEmpty()) {
            current.parentNode().removeChild(current);
        } else {
            for (QDomNode child = current.firstChild(); !child.isNull(); child = child.nextSibling())
                queue.enqueue(child);
        }
    }
}

void RkSVGNormalizer::expandUseTags(QDomDocument& document)
{
    QDomElement root = document.documentElement();
    QDomElement defs = root.firstChildElement(STR_DEFS);

    QHash<QString, QDomElement> groupsById;
    for (QDomElement group = defs.firstChildElement(STR_G); !group.isNull(); group = group.nextSiblingElement(STR_G))
        groupsById.insert(group.attribute(STR_ID), group);

    for (QDomElement child = root.firstChildElement(STR_G); !child.isNull(); child = child.nextSiblingElement(STR_G))
        expandUse(child, groupsById);

    if (defs.isNull())
        return;
    // The groups are now inlined where they were used. Everything else of
    // "defs" (gradients, patterns, clip paths, masks, filters, markers) is
    // still referenced from the drawing and stays; an emptied "defs" goes.
    QDomElement group = defs.firstChildElement(STR_G);
    while (!group.isNull()) {
        QDomElement next = group.nextSiblingElement(STR_G);
        defs.removeChild(group);
        group = next;
    }
    if (!defs.hasChildNodes())
        root.removeChild(defs);
}

void RkSVGNormalizer::expandUse(QDomElement& element, const QHash<QString, QDomElement>& groupsById)
{
    // A walk with a list of its own: the nesting of a drawing is not bounded by the stack.
    QList<QDomElement> pending{element};
    while (!pending.isEmpty()) {
        QDomElement current = pending.takeLast();
        if (current.nodeName() == STR_USE) {
            // The copies put in are not walked: a "use" inside a used group stays.
            const QString key = current.attribute(STR_XLINK_HREF).mid(1);
            const QDomElement target = groupsById.value(key);
            for (QDomElement child = target.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                current.appendChild(child.cloneNode(true));
            current.setTagName(STR_G);
            current.removeAttribute(STR_XLINK_HREF);
            current.removeAttribute(STR_WIDTH);
            current.removeAttribute(STR_HEIGHT);
            current.removeAttribute(STR_X);
            current.removeAttribute(STR_Y);
            continue;
        }
        for (QDomElement child = current.lastChildElement(); !child.isNull(); child = child.previousSiblingElement())
            pending.append(child);
    }
}

void RkSVGNormalizer::removeGsWithoutLayerType(QDomNode node)
{
    // Depth first in document order; the children of a node are listed before any of
    // them is visited, so a lifted layer is never visited twice.
    QList<QDomNode> pending{node};
    while (!pending.isEmpty()) {
        const QDomNode current = pending.takeLast();
        if (liftLayer(current))
            continue;
        for (QDomNode child = current.lastChild(); !child.isNull(); child = child.previousSibling())
            pending.append(child);
    }
}

bool RkSVGNormalizer::liftLayer(QDomNode node)
{
    if (node.isElement() && node.toElement().hasAttribute(STR_VEBO_LAYERTYPE)) {
        // A layer: lifted next to the outermost group that encloses it, its
        // transform made the chain of the enclosing transforms. Its own content
        // is never visited, so a layer inside a layer stays inside it.
        QDomElement group = node.toElement();
        if (group.nodeName() != STR_G)
            return true;
        QList<QDomElement> chain;
        for (QDomNode current = group; current.isElement() && current.nodeName() == STR_G;
             current = current.parentNode())
            chain.prepend(current.toElement());
        const QDomElement top = chain.first();
        if (top == group)
            return true;
        QDomNode holder = top.parentNode();
        QStringList transforms;
        for (const QDomElement& member : std::as_const(chain))
            transforms.append(member.attribute(STR_TRANSFORM));
        group.setAttribute(STR_TRANSFORM, transforms.join(QLatin1Char(' ')));
        holder.insertBefore(group, top);
        return true;
    }
    return false;
}

QDomDocument RkSVGNormalizer::normalize(const QDomDocument& source)
{
    // A copy of the source's document type. Qt's clone of a document type
    // loses its public and system identifiers, so it is made afresh; the
    // internal subset has done its work when the source was parsed. A type
    // without a name is not written: an empty name gives a document without one.
    const QDomDocumentType sourceType = source.doctype();
    QDomDocument target = sourceType.isNull() || sourceType.name().isEmpty()
                              ? QDomDocument(QString())
                              : QDomDocument(QDomImplementation().createDocumentType(
                                    sourceType.name(), sourceType.publicId(), sourceType.systemId()));

    for (QDomNode node = source.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isDocumentType())
            continue; // taken over with the document itself
        if (isSvgNode(node)) {
            QDomNode svg = target.importNode(node, false);
            target.appendChild(svg);
            descendRecursive(source, target, node, svg);
            break;
        }
        target.appendChild(target.importNode(node, true));
    }
    return target;
}

QDomNode RkSVGNormalizer::descendRecursive(const QDomDocument& source, QDomDocument& target,
                                           const QDomNode& sourceNode, QDomNode targetNode)
{
    Q_UNUSED(source);
    // One level of the copy per entry: the source child to copy next and the node the
    // copies go into. A level that is done hands the parent of its node up as the node
    // the level above goes on with (a calendar embed may have replaced the branch).
    struct Level {
        QDomNode child;
        QDomNode targetNode;
    };
    QList<Level> levels{{sourceNode.firstChild(), targetNode}};
    while (true) {
        Level& level = levels.last();
        if (level.child.isNull()) {
            const QDomNode done = level.targetNode.parentNode();
            levels.removeLast();
            if (levels.isEmpty())
                return done;
            levels.last().targetNode = done;
            continue;
        }
        const QDomNode child = level.child;
        level.child = child.nextSibling();
        QDomNode next = copyChild(target, child, level.targetNode);
        if (!next.isNull())
            levels.append({child.firstChild(), next});
    }
}

QDomNode RkSVGNormalizer::copyChild(QDomDocument& target, const QDomNode& child, QDomNode& targetNode)
{
    if (child.isElement() && RkXMLParser::boolAttribute(child.toElement(), STR_CAL_EMBED, false)) {
        // The calendar embed goes alone into a fresh copy of the branch down
        // to here; what follows it goes into a second fresh copy.
        QList<QDomNode> chain;
        QDomNode svg = targetNode;
        while (!svg.isNull() && !isSvgNode(svg)) {
            chain.prepend(svg);
            svg = svg.parentNode();
        }
        if (!svg.isNull()) {
            QDomNode parent = svg;
            for (const QDomNode& member : std::as_const(chain)) {
                QDomNode copy = member.cloneNode(false);
                if (copy.nodeName() == STR_G && copy.toElement().attribute(STR_VEBO_LAYERTYPE) == STR_RENDER)
                    copy.toElement().setAttribute(STR_MARK_CAL_EMBED, STR_TRUE);
                parent.appendChild(copy);
                parent = copy;
            }
            parent.appendChild(target.importNode(child, true));

            parent = svg;
            for (const QDomNode& member : std::as_const(chain)) {
                QDomNode copy = member.cloneNode(false);
                parent.appendChild(copy);
                parent = copy;
            }
            targetNode = parent;
            return QDomNode();
        }
    }
    QDomNode copy = target.importNode(child, false);
    targetNode.appendChild(copy);
    return copy;
}

void RkSVGNormalizer::removeElementsWithoutChilds(QDomNode node, const QList<QString>& elementNames)
{
    // Children before their parent, so that a group emptied by the removal of its
    // children goes too.
    QList<QPair<QDomNode, bool>> pending{{node, false}};
    while (!pending.isEmpty()) {
        auto [current, childrenDone] = pending.takeLast();
        if (!childrenDone) {
            pending.append({current, true});
            for (QDomNode child = current.lastChild(); !child.isNull(); child = child.previousSibling())
                pending.append({child, false});
            continue;
        }
        if (!current.hasChildNodes() && elementNames.contains(current.nodeName()))
            current.parentNode().removeChild(current);
    }
}

bool RkSVGNormalizer::isMergableLayertype(QDomElement& element)
{
    return element.nodeName() == STR_G && element.attribute(STR_VEBO_LAYERTYPE) == STR_RENDER &&
           element.attribute(STR_MARK_CAL_EMBED) != STR_TRUE &&
           element.elementsByTagName(STR_MARK_TEXT_AREA).isEmpty();
}

void RkSVGNormalizer::mergeLayertypeRenderWithNoCalEmbed(QDomDocument& document)
{
    QDomElement root = document.documentElement();
    QList<QDomElement> groups;
    for (QDomElement group = root.firstChildElement(STR_G); !group.isNull(); group = group.nextSiblingElement(STR_G))
        groups.append(group);

    qsizetype index = 0;
    while (index < groups.size()) {
        if (!isMergableLayertype(groups[index])) {
            ++index;
            continue;
        }
        qsizetype end = index + 1;
        while (end < groups.size() && isMergableLayertype(groups[end]))
            ++end;
        const qsizetype length = end - index;
        if (length >= 2) {
            QDomElement merged = document.createElement(STR_G);
            merged.setAttribute(STR_VEBO_LAYERTYPE, STR_RENDER);
            merged.setAttribute(STR_VEBO_MERGED, QString::number(length));
            root.insertBefore(merged, groups[index]);
            for (qsizetype i = index; i < end; ++i) {
                groups[i].removeAttribute(STR_VEBO_LAYERTYPE);
                merged.appendChild(groups[i]);
            }
        }
        index = end;
    }
}

void RkSVGNormalizer::copyAttribute(const QDomElement& from, const QString& name, QDomElement& to,
                                    const QString& nameInTarget)
{
    if (from.hasAttribute(name))
        to.setAttribute(nameInTarget.isEmpty() ? name : nameInTarget, from.attribute(name));
}

void RkSVGNormalizer::maybeSetAttribute(QDomElement& element, const QString& name, const QString& value)
{
    if (value.isEmpty())
        element.removeAttribute(name);
    else
        element.setAttribute(name, value);
}

void RkSVGNormalizer::replaceLogo(QDomDocument document, const QDomDocument& logo)
{
    if (logo.isNull())
        return;
    const QDomNodeList boxes = document.elementsByTagName(STR_VEBO_LOGO);
    if (boxes.isEmpty())
        return;
    const QDomElement box = boxes.item(boxes.size() - 1).toElement();

    QDomElement layer = document.createElement(STR_G);
    layer.setAttribute(STR_VEBO_LAYERTYPE, STR_RENDER);
    document.documentElement().appendChild(layer);

    QDomElement outer = document.createElement(STR_G);
    copyAttribute(box, STR_TRANSFORM, outer, QString());

    const QString boxClass = box.attribute(STR_CLASS);
    const QString backgroundClass = box.attribute(STR_BACKGROUND_CLASS);
    const QString boxFill = box.attribute(STR_FILL);
    const QString backgroundFill = box.attribute(STR_BACKGROUND_FILL);

    QDomElement background = document.createElement(STR_RECT);
    copyAttribute(box, STR_BACKGROUND_FILL, background, STR_FILL);
    copyAttribute(box, STR_BACKGROUND_CLASS, background, STR_CLASS);
    copyAttribute(box, STR_HEIGHT, background, QString());
    copyAttribute(box, STR_WIDTH, background, QString());
    outer.appendChild(background);

    // The logo keeps its aspect and fits into the box, anchored at its origin.
    const QDomElement logoRoot = logo.documentElement();
    const double boxWidth = RkXMLParser::doubleAttribute(box, STR_WIDTH, 0.0);
    const double boxHeight = RkXMLParser::doubleAttribute(box, STR_HEIGHT, 0.0);
    const LogoFrame frame = logoFrame(logoRoot);
    double scale = 1.0;
    if (frame.known) {
        const double widthRatio = boxWidth / frame.size.width();
        const double heightRatio = boxHeight / frame.size.height();
        scale = heightRatio < widthRatio ? heightRatio : widthRatio;
        if (!std::isfinite(scale))
            scale = 1.0;
    }
    QString transform = QStringLiteral("scale(%1)").arg(formatNumber(scale));
    // A view box that does not start at the origin is moved there first.
    if (frame.origin != QPointF())
        transform += QStringLiteral(" translate(%1 %2)").arg(formatNumber(-frame.origin.x()),
                                                             formatNumber(-frame.origin.y()));

    QDomElement inner = document.createElement(STR_G);
    inner.setAttribute(STR_TRANSFORM, transform);

    for (QDomNode child = logoRoot.firstChild(); !child.isNull(); child = child.nextSibling()) {
        QDomNode imported = document.importNode(child, true);
        if (imported.isElement()) {
            // Not yet in the tree: the walk stays inside the imported node.
            for (QDomElement element = imported.toElement(); !element.isNull();
                 element = RkXMLParser::nextElement(element, QDomElement())) {
                const QString elementClass = element.attribute(STR_CLASS);
                if (elementClass == STR_LOGO_BACKGROUND) {
                    maybeSetAttribute(element, STR_CLASS, backgroundClass);
                    maybeSetAttribute(element, STR_FILL, backgroundFill);
                } else if (elementClass == STR_LOGO_FOREGROUND) {
                    maybeSetAttribute(element, STR_CLASS, boxClass);
                    maybeSetAttribute(element, STR_FILL, boxFill);
                }
            }
        }
        inner.appendChild(imported);
    }
    outer.appendChild(inner);
    layer.appendChild(outer);
}

void RkSVGNormalizer::applyProductionRotation(QDomDocument document)
{
    QDomElement root = document.documentElement();
    const QDomElement metadata = root.firstChildElement(STR_METADATA);
    const QDomElement rotation =
        metadata.firstChildElement(STR_VEBO_TEMPLATE).firstChildElement(STR_VEBO_ROTATION);
    const double angle = RkXMLParser::doubleAttribute(rotation, STR_VEBO_PRODUCTION, 0.0);
    if (angle == 0.0)
        return;
    const double width = RkXMLParser::doubleAttribute(root, STR_WIDTH, 1.0);
    const double height = RkXMLParser::doubleAttribute(root, STR_HEIGHT, 1.0);
    // A rotation about the centre of the page.
    const QString rotate = QStringLiteral("rotate(%1 %2 %3)")
                               .arg(formatNumber(angle), formatNumber(width / 2), formatNumber(height / 2));
    for (QDomElement element = metadata.nextSiblingElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString transform = element.attribute(STR_TRANSFORM);
        element.setAttribute(STR_TRANSFORM, transform.isEmpty() ? rotate : rotate + QLatin1Char(' ') + transform);
    }
}

void RkSVGNormalizer::setDefaultFillAttribute(QDomNode& node)
{
    QList<QDomElement> pending;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        pending.append(child);
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        // A fill given here covers everything below.
        if (hasFillInstruction(element) || setFillInstruction(element))
            continue;
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
}

bool RkSVGNormalizer::hasFillInstruction(const QDomElement& element)
{
    return !element.attribute(STR_FILL).isEmpty() ||
           element.attribute(STR_STYLE).contains(STR_STYLE_FILL, Qt::CaseInsensitive);
}

bool RkSVGNormalizer::setFillInstruction(QDomElement& element)
{
    if (!isClosedShapeGraphicsElement(element))
        return false;
    element.setAttribute(STR_FILL, STR_COLOR_BLACK);
    return true;
}

bool RkSVGNormalizer::isClosedShapeGraphicsElement(const QDomElement& element)
{
    const QString name = element.nodeName();
    if (name.compare(STR_PATH, Qt::CaseInsensitive) == 0)
        return element.attribute(STR_D).contains(STR_Z, Qt::CaseInsensitive);
    return myClosedShapeGraphicsElements.contains(name, Qt::CaseInsensitive);
}

bool RkSVGNormalizer::hasHolidayClasses(const QDomNode& node)
{
    QList<QDomNode> pending{node};
    while (!pending.isEmpty()) {
        const QDomNode current = pending.takeLast();
        if (current.isElement()) {
            const QDomElement element = current.toElement();
            if (element.tagName() == STR_TEXT) {
                const QString elementClass = element.attribute(STR_CLASS);
                if (elementClass == STR_HOLIDAY || elementClass == STR_HOLIDAYS)
                    return true;
            }
        }
        for (QDomNode child = current.firstChild(); !child.isNull(); child = child.nextSibling())
            pending.append(child);
    }
    return false;
}
