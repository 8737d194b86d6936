#include "RkXmpRegions.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>
#include <cstring>

#include "RkExiv2XmpData.h"

namespace {
const QString TagRegions = QStringLiteral("mwg-rs:Regions");
const QString TagRegionList = QStringLiteral("mwg-rs:RegionList");
const QString TagAppliedToDimensions = QStringLiteral("mwg-rs:AppliedToDimensions");
const QString TagArea = QStringLiteral("mwg-rs:Area");
const QString TagName = QStringLiteral("mwg-rs:Name");
const QString TagType = QStringLiteral("mwg-rs:Type");
const QString TagExtensions = QStringLiteral("mwg-rs:Extensions");
const QString TagAreaX = QStringLiteral("stArea:x");
const QString TagAreaY = QStringLiteral("stArea:y");
const QString TagAreaW = QStringLiteral("stArea:w");
const QString TagAreaH = QStringLiteral("stArea:h");
const QString TagAreaUnit = QStringLiteral("stArea:unit");
const QString TagDimW = QStringLiteral("stDim:w");
const QString TagDimH = QStringLiteral("stDim:h");
const QString TagDimUnit = QStringLiteral("stDim:unit");
const QString TagRdf = QStringLiteral("rdf:RDF");
const QString TagBag = QStringLiteral("rdf:Bag");
const QString TagLi = QStringLiteral("rdf:li");
const QString TagClusterId = QStringLiteral("VEBO:ClusterID");
const QString TagCoverImageEpoch = QStringLiteral("VEBO:CoverImageEpoch");
const QString ParseType = QStringLiteral("rdf:parseType");
const QString Resource = QStringLiteral("Resource");
const QString UnitNormalized = QStringLiteral("normalized");
const QString UnitPixel = QStringLiteral("pixel");
const QString TypeFace = QStringLiteral("Face");

RkClusterId toClusterId(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok, 10);
    return ok ? RkClusterId(id) : RkClusterId();
}
} // namespace

const QString RkXmpRegions::TagNameRdfDescription = QStringLiteral("rdf:Description");

RkXmpRegions::RkXmpRegions()
{
    setupNamespacesHash();
}

void RkXmpRegions::setupNamespacesHash()
{
    myNamespaces.insert(QStringLiteral("rdf:about"), QString());
    myNamespaces.insert(QStringLiteral("xmlns:mwg-rs"), QStringLiteral("http://www.metadataworkinggroup.com/schemas/regions/"));
    myNamespaces.insert(QStringLiteral("xmlns:rdfs"), QStringLiteral("http://www.w3.org/2000/01/rdf-schema#"));
    myNamespaces.insert(QStringLiteral("xmlns:stArea"), QStringLiteral("http://ns.adobe.com/xmp/sType/Area#"));
    myNamespaces.insert(QStringLiteral("xmlns:stDim"), QStringLiteral("http://ns.adobe.com/xap/1.0/sType/Dimensions#"));
    myNamespaces.insert(QStringLiteral("xmlns:VEBO"), QStringLiteral("namespaceVEBO"));
}

void RkXmpRegions::updateNamespaces(QDomElement& element) const
{
    for (auto it = myNamespaces.constBegin(); it != myNamespaces.constEnd(); ++it)
        if (!element.hasAttribute(it.key()))
            element.setAttribute(it.key(), it.value());
}

bool RkXmpRegions::parseXmpData(const std::string& packet)
{
    myDocument = QDomDocument();
    const QString text = QString::fromUtf8(packet.c_str(), qsizetype(std::strlen(packet.c_str())));
    if (text.isEmpty())
        return true;
    QString message;
    int line = 0;
    int column = 0;
    if (!myDocument.setContent(text, false, &message, &line, &column)) {
        qWarning() << "failed to parse XMP data in line" << line << ", column" << column << ":" << message;
        myDocument = QDomDocument();
        return false;
    }
    return true;
}

bool RkXmpRegions::parseXmpData(const RkExiv2XmpData* block)
{
    return parseXmpData(block->xmpPacket());
}

bool RkXmpRegions::containsXmpData(const Exiv2::XmpData& data)
{
    const std::string packet = data.xmpPacket();
    if (packet.empty() || !parseXmpData(packet))
        return false;
    return !regionsNode().isNull();
}

void RkXmpRegions::stripRegions(Exiv2::XmpData& data)
{
    if (!parseXmpData(data.xmpPacket()))
        return;
    QDomElement regions = regionsNode();
    if (regions.isNull())
        return;
    regions.parentNode().removeChild(regions);
    const std::string packet = serialized();
    try {
        const int result = Exiv2::XmpParser::decode(data, packet);
        if (result != 0)
            qWarning() << "stripRegions failed:" << result;
    } catch (const Exiv2::AnyError& error) {
        RkExiv2AbstractData::describeError(QStringLiteral("void RkXmpRegions::stripRegions(Exiv2::XmpData&)"), error);
    }
    data.setPacket(packet);
}

int RkXmpRegions::numberOfRegions(const RkExiv2XmpData* block)
{
    if (!block || !parseXmpData(block))
        return 0;
    const QDomElement bag = regionsBagNode();
    return bag.isNull() ? 0 : bag.childNodes().count();
}

QSize RkXmpRegions::appliedToImageSize(const RkExiv2XmpData* block)
{
    if (block && !parseXmpData(block))
        return QSize(-1, -1);
    const QDomElement dimensions = regionsNode().firstChildElement(TagAppliedToDimensions);
    if (dimensions.isNull())
        return QSize(-1, -1);
    const QString unit = valueByElementOrAttribute(dimensions, TagDimUnit);
    if (unit.toLower() != UnitPixel) {
        qWarning() << "unsupported unit:" << unit;
        return QSize(-1, -1);
    }
    const QString widthText = valueByElementOrAttribute(dimensions, TagDimW);
    const QString heightText = valueByElementOrAttribute(dimensions, TagDimH);
    bool widthOk = false;
    bool heightOk = false;
    const int width = widthText.toInt(&widthOk, 10);
    const int height = heightText.toInt(&heightOk, 10);
    if (!widthOk || !heightOk) {
        qWarning() << "converting to integer failed:" << heightText << ", or:" << widthText;
        return QSize(-1, -1);
    }
    return QSize(width, height);
}

RkFacePositions RkXmpRegions::facePositionsByXMP(const RkExiv2XmpData* block)
{
    RkFacePositions result;
    if (block && !parseXmpData(block))
        return result;
    const QDomElement bag = regionsBagNode();
    int index = 0;
    for (QDomElement region = bag.firstChildElement(TagLi); !region.isNull();
         region = region.nextSiblingElement(TagLi), ++index) {
        const RkFacePosition position = facePosition(region, index);
        if (position.isValid())
            result.append(position);
    }
    return result;
}

bool RkXmpRegions::expandFaces(RkExiv2XmpData* block, const QSize& imageSize, const RkFacePositions& facePositions)
{
    if (!block || imageSize.width() < 0 || imageSize.height() < 0 || facePositions.isEmpty()
        || !parseXmpData(block))
        return false;
    if (!createInitialXmpDataIfNeccessary())
        return false;

    const RkFacePositions existing = facePositionsByXMP(nullptr);
    const QSize stored = appliedToImageSize(nullptr);
    QList<RkFacePosition> newOnes;
    RkFacePositions toUpdate;
    if (stored != imageSize) {
        updateAppliedToImageSize(imageSize);
        if (!existing.isEmpty()) {
            qInfo() << "XMP face regions removed as image size is different: XMP image size is" << stored
                    << ", real image size" << imageSize;
            removeFaceRegions();
        }
        newOnes = facePositions.facePositions();
    } else if (existing.isEmpty()) {
        newOnes = facePositions.facePositions();
    } else {
        for (RkFacePosition position : facePositions.facePositions()) {
            const int index = existing.bestMatch(position, toUpdate.xmpRegionIndices());
            if (index == RkFacePosition::invalidXmpRegionIndex()) {
                newOnes.append(position);
                continue;
            }
            position.setXmpRegionIndex(index);
            if (!position.isCoverImageEpochValid())
                position.setCoverImageEpoch(existing.facePositionForXmpRegionIndex(index).coverImageEpoch());
            toUpdate.append(position);
        }
    }
    expandFaces(toUpdate);
    appendFaces(newOnes);
    block->setXmpPacket(serialized());
    return true;
}

int RkXmpRegions::removeFaceRegions(RkExiv2XmpData* block)
{
    if (!block || !parseXmpData(block))
        return 0;
    const int removed = removeFaceRegions();
    if (removed > 0)
        block->setXmpPacket(serialized());
    return removed;
}

void RkXmpRegions::writeXmpData(const RkExiv2XmpData* block, const QFileInfo& file)
{
    if (!block || !parseXmpData(block))
        return;
    QFile out(file.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream stream(&out);
    myDocument.save(stream, 2, QDomNode::EncodingFromDocument);
}

bool RkXmpRegions::createInitialXmpDataIfNeccessary()
{
    if (myDocument.documentElement().isNull())
        return createInitialXmpDataFromScratch();
    if (regionsNode().isNull())
        return createInitialDescriptionNode(false);
    return registerMissingNamespaces();
}

bool RkXmpRegions::createInitialXmpDataFromScratch()
{
    std::string packet;
    try {
        Exiv2::XmpData placeholder;
        placeholder["Xmp.dc.veboDummy"] = 0;
        if (Exiv2::XmpParser::encode(packet, placeholder,
                                     Exiv2::XmpParser::useCompactFormat | Exiv2::XmpParser::omitAllFormatting, 0)
            != 0) {
            qWarning() << "failed to serialize initial XMP data";
            return false;
        }
    } catch (const Exiv2::AnyError&) {
        qWarning() << "failed to serialize initial XMP data";
        return false;
    }
    if (!parseXmpData(packet) || myDocument.documentElement().isNull())
        return false;
    return createInitialDescriptionNode(true);
}

bool RkXmpRegions::createInitialDescriptionNode(bool removeExisting)
{
    const QDomNodeList rdfNodes = myDocument.elementsByTagName(TagRdf);
    if (rdfNodes.count() != 1) {
        qWarning() << "unexpected number of rdf nodes:" << rdfNodes.count();
        return false;
    }
    QDomElement rdf = rdfNodes.at(0).toElement();
    if (removeExisting) {
        const QDomElement old = rdf.firstChildElement(TagNameRdfDescription);
        if (!old.isNull())
            rdf.removeChild(old);
    }
    QDomElement description = myDocument.createElement(TagNameRdfDescription);
    updateNamespaces(description);
    QDomElement regions = myDocument.createElement(TagRegions);
    regions.setAttribute(ParseType, Resource);
    description.appendChild(regions);
    rdf.appendChild(description);
    return true;
}

bool RkXmpRegions::registerMissingNamespaces()
{
    QDomElement parent = regionsNode().parentNode().toElement();
    if (parent.isNull() || parent.tagName() != TagNameRdfDescription)
        return false;
    updateNamespaces(parent);
    return true;
}

QDomElement RkXmpRegions::regionsNode() const
{
    const QDomNodeList nodes = myDocument.elementsByTagName(TagRegions);
    if (nodes.count() > 1)
        qWarning() << "unexpected number of regions nodes:" << nodes.count();
    return nodes.isEmpty() ? QDomElement() : nodes.at(0).toElement();
}

QDomElement RkXmpRegions::regionsBagNode() const
{
    return regionsNode().firstChildElement(TagRegionList).firstChildElement(TagBag);
}

void RkXmpRegions::createBagElementIfNotExists()
{
    QDomElement regions = regionsNode();
    if (regions.isNull() || !regions.firstChildElement(TagRegionList).isNull())
        return;
    QDomElement list = myDocument.createElement(TagRegionList);
    list.appendChild(myDocument.createElement(TagBag));
    regions.appendChild(list);
}

QDomElement RkXmpRegions::areaNode(const QDomElement& region)
{
    const QDomElement area = region.firstChildElement(TagArea);
    if (!area.isNull())
        return area;
    return region.firstChildElement(TagNameRdfDescription).firstChildElement(TagArea);
}

QDomElement RkXmpRegions::extensionsNode(const QDomElement& region)
{
    const QDomElement extensions = region.firstChildElement(TagExtensions);
    if (!extensions.isNull())
        return extensions;
    return region.firstChildElement(TagNameRdfDescription).firstChildElement(TagExtensions);
}

QString RkXmpRegions::valueByLiOrDescription(const QDomElement& region, const QString& name)
{
    const QDomElement child = region.firstChildElement(name);
    if (!child.isNull())
        return child.text();
    return region.firstChildElement(TagNameRdfDescription).attribute(name);
}

QString RkXmpRegions::valueByElementOrAttribute(const QDomElement& element, const QString& name)
{
    const QDomElement child = element.firstChildElement(name);
    if (!child.isNull())
        return child.text();
    return element.attribute(name);
}

bool RkXmpRegions::isFaceRegion(const QDomElement& region)
{
    return valueByLiOrDescription(region, TagType).toLower() == QLatin1String("face");
}

QRectF RkXmpRegions::readArea(const QDomElement& area)
{
    const QString xText = valueByElementOrAttribute(area, TagAreaX);
    const QString yText = valueByElementOrAttribute(area, TagAreaY);
    const QString wText = valueByElementOrAttribute(area, TagAreaW);
    const QString hText = valueByElementOrAttribute(area, TagAreaH);
    bool okX = false, okY = false, okW = false, okH = false;
    const double x = xText.toDouble(&okX);
    const double y = yText.toDouble(&okY);
    const double w = wText.toDouble(&okW);
    const double h = hText.toDouble(&okH);
    if (!okX || !okY || !okW || !okH) {
        qWarning() << "failed to cast string to double in at least one of:" << xText << yText << hText << wText;
        return QRectF();
    }
    const QRectF rect(x - w / 2, y - h / 2, w, h);
    if (valueByElementOrAttribute(area, TagAreaUnit).toLower() == UnitNormalized)
        return rect;
    if (!isRectNormalized(rect)) {
        qWarning() << "face rect is not normalized:" << rect;
        return QRectF();
    }
    return rect;
}

bool RkXmpRegions::isRectNormalized(const QRectF& rect)
{
    return rect.x() < 1 && rect.y() < 1 && rect.width() < 1 && rect.height() < 1;
}

RkClusterId RkXmpRegions::readClusterId(const QDomElement& extensions)
{
    RkClusterId id = toClusterId(valueByElementOrAttribute(extensions, TagClusterId));
    if (!id.isValid()) {
        const QDomElement inner = extensions.firstChildElement(TagNameRdfDescription);
        if (inner.hasAttribute(TagClusterId))
            id = toClusterId(inner.attribute(TagClusterId));
    }
    return id;
}

qint64 RkXmpRegions::readCoverImageEpoch(const QDomElement& extensions)
{
    bool ok = false;
    qint64 epoch = valueByElementOrAttribute(extensions, TagCoverImageEpoch).toLongLong(&ok, 10);
    if (ok)
        return epoch;
    const QDomElement inner = extensions.firstChildElement(TagNameRdfDescription);
    if (inner.hasAttribute(TagCoverImageEpoch)) {
        epoch = inner.attribute(TagCoverImageEpoch).toLongLong(&ok, 10);
        if (ok)
            return epoch;
    }
    return RkFacePosition::invalidCoverImageEpoch();
}

RkFacePosition RkXmpRegions::facePosition(const QDomElement& region, int regionIndex)
{
    if (!isFaceRegion(region))
        return RkFacePosition();
    const QRectF area = readArea(areaNode(region));
    const QDomElement extensions = extensionsNode(region);
    const RkClusterId clusterId = readClusterId(extensions);
    const qint64 epoch = readCoverImageEpoch(extensions);
    const QString name = valueByLiOrDescription(region, TagName);
    if (area.width() > 0 && area.height() > 0)
        return RkFacePosition(area, detectionEngineType(clusterId), RkFaceId(), clusterId, epoch, name, regionIndex);
    qInfo() << "face region ignored as area is not valid, region index:" << regionIndex;
    return RkFacePosition();
}

RkFaceDetectionEngineType RkXmpRegions::detectionEngineType(const RkClusterId& clusterId)
{
    return clusterId.isValid() ? faceDetectionEngineTovinbyXMP : faceDetectionEngineUnknown;
}

QString RkXmpRegions::faceName(const RkFacePosition& position)
{
    return position.clusterId().isUnnamedId() ? QString() : position.name();
}

QDomElement RkXmpRegions::createFaceRegion(const RkFacePosition& position)
{
    QDomElement region = myDocument.createElement(TagLi);
    region.setAttribute(ParseType, Resource);
    region.appendChild(createFaceArea(position.rect()));
    region.appendChild(createFaceName(position));
    region.appendChild(createFaceType());
    region.appendChild(createExtensions(position));
    return region;
}

QDomElement RkXmpRegions::createFaceArea(const QRectF& rect)
{
    QDomElement area = myDocument.createElement(TagArea);
    area.setAttribute(ParseType, Resource);
    const double values[] = {rect.x() + rect.width() / 2, rect.y() + rect.height() / 2, rect.width(), rect.height()};
    const QString names[] = {TagAreaX, TagAreaY, TagAreaW, TagAreaH};
    for (int i = 0; i < 4; ++i) {
        QDomElement child = myDocument.createElement(names[i]);
        child.appendChild(textNode(QString::number(values[i], 'g', 6)));
        area.appendChild(child);
    }
    QDomElement unit = myDocument.createElement(TagAreaUnit);
    unit.appendChild(textNode(UnitNormalized));
    area.appendChild(unit);
    return area;
}

QDomElement RkXmpRegions::createFaceName(const RkFacePosition& position)
{
    QDomElement name = myDocument.createElement(TagName);
    const QString text = faceName(position);
    if (!text.isEmpty())
        name.appendChild(textNode(text));
    return name;
}

QDomElement RkXmpRegions::createFaceType()
{
    QDomElement type = myDocument.createElement(TagType);
    type.appendChild(textNode(TypeFace));
    return type;
}

QDomElement RkXmpRegions::createExtensions(const RkFacePosition& position)
{
    QDomElement extensions = myDocument.createElement(TagExtensions);
    extensions.setAttribute(ParseType, Resource);
    createExtensionsContent(extensions, position);
    return extensions;
}

void RkXmpRegions::createExtensionsContent(QDomElement& extensions, const RkFacePosition& position)
{
    extensions.appendChild(createClusterId(position.clusterId()));
    if (position.isCoverImageEpochValid())
        extensions.appendChild(createCoverImageEpoch(position.coverImageEpoch()));
}

QDomElement RkXmpRegions::createClusterId(const RkClusterId& clusterId)
{
    QDomElement element = myDocument.createElement(TagClusterId);
    element.appendChild(textNode(QString::number(clusterId.id())));
    return element;
}

QDomElement RkXmpRegions::createCoverImageEpoch(qint64 epoch)
{
    QDomElement element = myDocument.createElement(TagCoverImageEpoch);
    element.appendChild(textNode(QString::number(epoch)));
    return element;
}

QDomElement RkXmpRegions::createAppliedToDimensionsElement()
{
    QDomElement dimensions = myDocument.createElement(TagAppliedToDimensions);
    dimensions.setAttribute(ParseType, Resource);
    dimensions.appendChild(myDocument.createElement(TagDimW));
    dimensions.appendChild(myDocument.createElement(TagDimH));
    QDomElement unit = myDocument.createElement(TagDimUnit);
    unit.appendChild(textNode(UnitPixel));
    dimensions.appendChild(unit);
    return dimensions;
}

void RkXmpRegions::updateAppliedToImageSize(const QSize& imageSize)
{
    QDomElement regions = regionsNode();
    QDomElement dimensions = regions.firstChildElement(TagAppliedToDimensions);
    if (dimensions.isNull()) {
        dimensions = createAppliedToDimensionsElement();
        regions.appendChild(dimensions);
    }
    setElementOrAttributeValue(dimensions, TagDimW, imageSize.width());
    setElementOrAttributeValue(dimensions, TagDimH, imageSize.height());
}

void RkXmpRegions::appendFaces(const QList<RkFacePosition>& positions)
{
    if (positions.isEmpty())
        return;
    createBagElementIfNotExists();
    QDomElement bag = regionsBagNode();
    if (bag.isNull())
        return;
    for (const RkFacePosition& position : positions)
        if (position.isValid())
            bag.appendChild(createFaceRegion(position));
}

void RkXmpRegions::expandFaces(const RkFacePositions& positions)
{
    if (positions.isEmpty())
        return;
    const QDomElement bag = regionsBagNode();
    int index = 0;
    for (QDomElement region = bag.firstChildElement(TagLi); !region.isNull();
         region = region.nextSiblingElement(TagLi), ++index) {
        if (!isFaceRegion(region))
            continue;
        const RkFacePosition position = positions.facePositionForXmpRegionIndex(index);
        if (!position.isValid())
            continue;

        QDomElement description = region.firstChildElement(TagNameRdfDescription);
        if (!description.isNull())
            description.setAttribute(TagName, faceName(position));
        else
            appendTextNode(region, TagName, faceName(position));

        QDomElement area = areaNode(region);
        if (!area.isNull()) {
            const QRectF r = position.rect();
            setElementOrAttributeValue(area, TagAreaX, r.x() + r.width() / 2);
            setElementOrAttributeValue(area, TagAreaY, r.y() + r.height() / 2);
            setElementOrAttributeValue(area, TagAreaH, r.height());
            setElementOrAttributeValue(area, TagAreaW, r.width());
            if (area.hasAttribute(TagAreaX))
                area.setAttribute(TagAreaUnit, UnitNormalized);
            else
                appendTextNode(area, TagAreaUnit, UnitNormalized);
        }

        QDomElement extensions = extensionsNode(region);
        if (extensions.isNull()) {
            extensions = myDocument.createElement(TagExtensions);
            extensions.setAttribute(ParseType, Resource);
            if (!description.isNull())
                description.appendChild(extensions);
            else
                region.appendChild(extensions);
        }
        updateClusterAndEpoch(extensions, position);
    }
}

void RkXmpRegions::updateClusterAndEpoch(QDomElement& extensions, const RkFacePosition& position)
{
    const QString clusterText = QString::number(position.clusterId().id());
    const QString epochText = QString::number(position.coverImageEpoch());
    const bool epochValid = position.isCoverImageEpochValid();

    QDomElement inner = extensions.firstChildElement(TagNameRdfDescription);
    if (!inner.isNull() && inner.hasAttribute(TagClusterId)) {
        inner.setAttribute(TagClusterId, clusterText);
        if (epochValid)
            inner.setAttribute(TagCoverImageEpoch, epochText);
        else
            inner.removeAttribute(TagCoverImageEpoch);
        return;
    }
    if (extensions.hasAttribute(TagClusterId)) {
        extensions.setAttribute(TagClusterId, clusterText);
        if (epochValid) {
            extensions.setAttribute(TagCoverImageEpoch, epochText);
        } else if (extensions.hasAttribute(TagCoverImageEpoch)) {
            extensions.removeAttribute(TagCoverImageEpoch);
        } else {
            const QDomElement child = extensions.firstChildElement(TagCoverImageEpoch);
            if (!child.isNull())
                extensions.removeChild(child);
        }
        return;
    }
    if (extensions.firstChildElement(TagClusterId).isNull())
        extensions.appendChild(myDocument.createElement(TagClusterId));
    appendTextNode(extensions, TagClusterId, clusterText);
    if (epochValid) {
        if (extensions.firstChildElement(TagCoverImageEpoch).isNull())
            extensions.appendChild(myDocument.createElement(TagCoverImageEpoch));
        appendTextNode(extensions, TagCoverImageEpoch, epochText);
    } else if (extensions.hasAttribute(TagCoverImageEpoch)) {
        extensions.removeAttribute(TagCoverImageEpoch);
    } else {
        const QDomElement child = extensions.firstChildElement(TagCoverImageEpoch);
        if (!child.isNull())
            extensions.removeChild(child);
    }
}

int RkXmpRegions::removeFaceRegions()
{
    QDomElement bag = regionsBagNode();
    if (bag.isNull())
        return 0;
    QList<QDomNode> faces;
    for (QDomNode node = bag.firstChild(); !node.isNull(); node = node.nextSibling())
        if (node.isElement() && isFaceRegion(node.toElement()))
            faces.append(node);
    for (QDomNode& node : faces)
        bag.removeChild(node);
    return int(faces.size());
}

void RkXmpRegions::setElementOrAttributeValue(QDomElement& element, const QString& name, int value)
{
    if (element.hasAttribute(name))
        element.setAttribute(name, QString::number(value));
    else
        appendTextNode(element, name, value);
}

void RkXmpRegions::setElementOrAttributeValue(QDomElement& element, const QString& name, qint64 value)
{
    if (element.hasAttribute(name))
        element.setAttribute(name, QString::number(value));
    else
        appendTextNode(element, name, value);
}

void RkXmpRegions::setElementOrAttributeValue(QDomElement& element, const QString& name, double value)
{
    if (element.hasAttribute(name))
        element.setAttribute(name, QString::number(value, 'g', 6));
    else
        appendTextNode(element, name, value);
}

void RkXmpRegions::appendTextNode(QDomElement& element, const QString& name, int value)
{
    appendTextNode(element, name, QString::number(value));
}

void RkXmpRegions::appendTextNode(QDomElement& element, const QString& name, qint64 value)
{
    appendTextNode(element, name, QString::number(value));
}

void RkXmpRegions::appendTextNode(QDomElement& element, const QString& name, double value)
{
    appendTextNode(element, name, QString::number(value, 'g', 6));
}

void RkXmpRegions::appendTextNode(QDomElement& element, const QString& name, const QString& text)
{
    QDomElement child = element.firstChildElement(name);
    if (child.isNull())
        return;
    removeTextNodeIfExists(child);
    child.appendChild(textNode(text));
}

void RkXmpRegions::removeTextNodeIfExists(QDomElement& element)
{
    if (element.childNodes().count() == 1 && element.firstChild().isText())
        element.removeChild(element.firstChild());
}

QDomText RkXmpRegions::textNode(const QString& text)
{
    return myDocument.createTextNode(text);
}

std::string RkXmpRegions::serialized() const
{
    return std::string(myDocument.toString(1).toUtf8().constData());
}
