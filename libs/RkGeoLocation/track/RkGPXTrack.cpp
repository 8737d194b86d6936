#include "RkGPXTrack.h"

#include "RkGPXTrackFileRegistry.h"
#include "RkGPXTrackImpl.h"
#include "RkXMLBuilder.h"
#include "RkXMLLoader.h"

RkGPXTrack::RkGPXTrack() : d(new RkGPXTrackImpl) {}

RkGPXTrack::RkGPXTrack(const RkGPXTrackPoint& point) : d(new RkGPXTrackImpl)
{
    d->name = point.description();
    d->shape = GPX_SHAPE_POINT;
    if (point.position().isValid())
        d->segments.append(RkGPXTrackSegment(point));
}

RkGPXTrack::RkGPXTrack(const QString& name, const QString& description, const QList<RkGPXTrackSegment>& segments,
                       const RkGPXTrackShape& shape)
    : d(new RkGPXTrackImpl)
{
    d->name = name;
    d->description = description;
    d->segments = segments;
    d->shape = shape == GPX_SHAPE_AUTO ? autoDetectShape(segments) : shape;
}

RkGPXTrack::RkGPXTrack(const QDomElement& element, const QDir& dir) : d(new RkGPXTrackImpl)
{
    fromXml(element, dir);
}

RkGPXTrack::~RkGPXTrack() = default;
RkGPXTrack::RkGPXTrack(const RkGPXTrack& other) = default;
RkGPXTrack::RkGPXTrack(RkGPXTrack&& other) noexcept = default;
RkGPXTrack& RkGPXTrack::operator=(const RkGPXTrack& other) = default;
RkGPXTrack& RkGPXTrack::operator=(RkGPXTrack&& other) noexcept = default;

QString RkGPXTrack::name() const { return d->name; }
QString RkGPXTrack::description() const { return d->description; }
QList<RkGPXTrackSegment> RkGPXTrack::segments() const { return d->segments; }
QList<RkGPXTrack> RkGPXTrack::enclaves() const { return d->enclaves; }
RkGPXTrackShape RkGPXTrack::shape() const { return d->shape; }
RkGPXTrackShape RkGPXTrack::naturalShape() const { return autoDetectShape(d->segments); }
bool RkGPXTrack::isValid() const { return !d->segments.isEmpty(); }
int RkGPXTrack::countPoints() const { return d->countPoints(); }

void RkGPXTrack::setName(const QString& name) { d->name = name; }
void RkGPXTrack::setShape(const RkGPXTrackShape& shape) { d->shape = shape; }
void RkGPXTrack::setEnclaves(const QList<RkGPXTrack>& enclaves) { d->enclaves = enclaves; }
void RkGPXTrack::addEnclave(const RkGPXTrack& enclave) { d->enclaves.append(enclave); }

RkGeoPositionList RkGPXTrack::allPoints() const { return d->allPoints(); }
QList<RkGeoPositionList> RkGPXTrack::chunkedPoints() const { return d->chunkedPoints(); }
bool RkGPXTrack::isSinglePoint() const { return d->isSinglePoint(); }
RkGeoPosition RkGPXTrack::firstPoint() const { return d->firstPoint(); }
RkGeoPosition RkGPXTrack::lastPoint() const { return d->lastPoint(); }
QList<QDateTime> RkGPXTrack::allTimeStamps() const { return d->allTimeStamps(); }

RkGPXTrackShape RkGPXTrack::autoDetectShape(const QList<RkGPXTrackSegment>& segments)
{
    if (segments.isEmpty())
        return GPX_SHAPE_UNKNOWN;
    if (segments.size() == 1 && segments.first().count() == 1)
        return GPX_SHAPE_POINT;
    return segments.first().firstPoint() == segments.last().lastPoint() ? GPX_SHAPE_POLYGON : GPX_SHAPE_LINESTRING;
}

bool RkGPXTrack::isEnclave(const RkGPXTrack& other) const
{
    if (!hasShape(GPX_SHAPE_POLYGON) || !other.hasShape(GPX_SHAPE_POLYGON))
        return false;
    return allPoints().toPainterPath().contains(other.allPoints().toPainterPath());
}

bool RkGPXTrack::operator==(const RkGPXTrack& other) const
{
    if (d.constData() == other.d.constData())
        return true;
    return d->name == other.d->name && d->description == other.d->description && d->shape == other.d->shape
        && d->segments == other.d->segments && d->enclaves == other.d->enclaves;
}

RkGeoPosition RkGPXTrack::firstPosition() const
{
    for (const RkGPXTrackSegment& segment : d->segments)
        if (segment.isValid())
            return segment.firstPoint();
    return RkGeoPosition();
}

bool RkGPXTrack::operator<(const RkGPXTrack& other) const
{
    const int a = countPoints();
    const int b = other.countPoints();
    if (a == b && a != 0)
        return firstPosition() < other.firstPosition();
    return a < b;
}

bool RkGPXTrack::operator>(const RkGPXTrack& other) const
{
    const int a = countPoints();
    const int b = other.countPoints();
    if (a == b && a != 0)
        return firstPosition() > other.firstPosition();
    return a > b;
}

QFileInfo RkGPXTrack::includeFile(const QDir& dir, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")
        || trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) || trimmed.contains(QChar(0)))
        return QFileInfo();
    const QFileInfo file(dir.absoluteFilePath(trimmed));
    if (file.isSymLink() || !file.isFile() || file.size() > MAXIMUM_INCLUDE_SIZE)
        return QFileInfo();
    return file;
}

void RkGPXTrack::fromXml(const QDomElement& element, const QDir& dir)
{
    const bool withIncludes = dir != QDir();
    QString includeName;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("include")) {
            if (!withIncludes)
                continue;
            const QFileInfo file = includeFile(dir, child.text());
            if (file.filePath().isEmpty()) {
                // Not remembered either: a save would name that file again.
                qWarning() << "-- track include refused:" << child.text();
                continue;
            }
            includeName = file.fileName();
            const QDomElement root = RkXMLLoader::loadDocumentElement(file);
            fromXml(root.firstChildElement(QStringLiteral("trk")), QDir());
        } else if (tag == QLatin1String("name")) {
            setName(child.text());
        } else if (tag == QLatin1String("desc")) {
            d->setDescription(child.text());
        } else if (tag == QLatin1String("shape")) {
            setShape(RkGPXTrackShape(child.text()));
        } else if (tag == QLatin1String("trkseg") || tag == QLatin1String("rtept")) {
            d->addSegment(RkGPXTrackSegment(child));
        } else if (tag == QLatin1String("enclaves")) {
            for (QDomElement enclave = child.firstChildElement(); !enclave.isNull();
                 enclave = enclave.nextSiblingElement())
                addEnclave(RkGPXTrack(enclave, QDir()));
        }
    }
    if (d->shape == GPX_SHAPE_AUTO)
        d->shape = autoDetectShape(d->segments);
    if (!includeName.isEmpty())
        RkGPXTrackFileRegistry::instance()->registerFile(RkGPXTrackFileRegistryKey(*this, dir), includeName);
}

QDomElement RkGPXTrack::buildTrackElement(QDomElement& parent)
{
    QDomElement track = parent.ownerDocument().createElement(QStringLiteral("trk"));
    parent.appendChild(track);
    return track;
}

void RkGPXTrack::toXml(QDomElement& parent, const QDir& dir) const
{
    QDomElement track = buildTrackElement(parent);
    if (dir != QDir() && dir.exists()) {
        // A file that could not be written would leave the project naming a
        // missing file; the track then stays in the project itself.
        const QString name = RkGPXTrackFileRegistry::instance()->createAssignedFile(RkGPXTrackFileRegistryKey(*this, dir));
        if (!name.isEmpty()) {
            QDomDocument document = parent.ownerDocument();
            QDomElement include = document.createElement(QStringLiteral("include"));
            include.appendChild(document.createTextNode(name));
            track.appendChild(include);
            return;
        }
    }
    buildXmlBody(track);
}

void RkGPXTrack::buildXmlBody(QDomElement& trackElement) const
{
    QDomDocument document = trackElement.ownerDocument();
    auto addText = [&](const QString& tag, const QString& text) {
        QDomElement child = document.createElement(tag);
        child.appendChild(document.createTextNode(text));
        trackElement.appendChild(child);
    };
    addText(QStringLiteral("name"), d->name);
    addText(QStringLiteral("shape"), d->shape.isNull() ? QString() : d->shape.encodeCSV());
    if (!d->description.isEmpty())
        addText(QStringLiteral("desc"), d->description);
    for (const RkGPXTrackSegment& segment : d->segments)
        segment.toXml(trackElement);
    if (!d->enclaves.isEmpty()) {
        QDomElement enclaves = document.createElement(QStringLiteral("enclaves"));
        for (const RkGPXTrack& enclave : d->enclaves)
            enclave.toXml(enclaves, QDir());
        trackElement.appendChild(enclaves);
    }
}

bool RkGPXTrack::saveAsGpxFile(const QFileInfo& file) const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("gpx"));
    document.appendChild(root);
    QDomElement track = buildTrackElement(root);
    buildXmlBody(track);
    return RkXMLBuilder::saveUTF8(document, file);
}

RkGPXTrack RkGPXTrack::decodeKml(const QString& name, const QString& description, const QString& coordinates,
                                 const RkGPXTrackShape& shape)
{
    const RkGPXTrackSegment segment = RkGPXTrackSegment::decodeKml(coordinates.trimmed());
    QList<RkGPXTrackSegment> segments;
    if (segment.isValid())
        segments.append(segment);
    return RkGPXTrack(name, description, segments, shape);
}
