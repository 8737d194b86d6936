#include "RkTrackSelectionFactoryKmlFile.h"

#include <QDebug>
#include <QDomDocument>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include "RkFileHandler.h"
#include "RkGPXTrackStyleList.h"

QStringList RkTrackSelectionFactoryKmlFile::supportedFileFormats() const
{
    return {QStringLiteral("*.kml"), QStringLiteral("*.kmz")};
}

bool RkTrackSelectionFactoryKmlFile::supportsFile(const QFileInfo& file) const
{
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("kml") || suffix == QLatin1String("kmz");
}

RkGPXConfiguredTrackList RkTrackSelectionFactoryKmlFile::createConfiguredTrackList(const QFileInfo& file) const
{
    return decode(readFile(file), file.fileName());
}

QString RkTrackSelectionFactoryKmlFile::readFile(const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("kml"))
        return RkFileHandler::readTextFile(file).join(QLatin1Char('\n'));
    if (suffix == QLatin1String("kmz"))
        return readKmz(file);
    return QString();
}

QString RkTrackSelectionFactoryKmlFile::readKmz(const QFileInfo& file)
{
    QuaZip archive(file.absoluteFilePath());
    if (!archive.open(QuaZip::mdUnzip)) {
        qWarning().noquote() << QStringLiteral("cannot open %1 as zip archive: %2")
                                    .arg(file.absoluteFilePath())
                                    .arg(archive.getZipError());
        return QString();
    }
    QString entry;
    const QStringList names = archive.getFileNameList();
    for (const QString& name : names) {
        if (name.endsWith(QLatin1String(".kml"))) {
            entry = name;
            break;
        }
    }
    QString text;
    QuaZipFileInfo64 info;
    if (!entry.isEmpty() && archive.setCurrentFile(entry, QuaZip::csSensitive) && archive.getCurrentFileInfo(&info)) {
        if (info.uncompressedSize > quint64(MAXIMUM_KML_SIZE)) {
            qWarning().noquote() << QStringLiteral("%1 in %2 unpacks to %3 bytes, more than %4: not read")
                                        .arg(entry, file.absoluteFilePath())
                                        .arg(info.uncompressedSize)
                                        .arg(MAXIMUM_KML_SIZE);
        } else {
            QuaZipFile content(&archive);
            if (content.open(QIODevice::ReadOnly)) {
                // Read no further than the size the archive declares, whatever the stream holds.
                const QByteArray bytes = content.read(qint64(info.uncompressedSize));
                text = QString::fromUtf8(bytes);
                content.close();
            }
        }
    }
    archive.close();
    return text;
}

RkGPXConfiguredTrackList RkTrackSelectionFactoryKmlFile::decode(const QString& text, const QString& fileName)
{
    RkGPXConfiguredTrackList list;
    QDomDocument document;
    if (!document.setContent(text))
        return list;
    const QDomElement kmlDocument = document.documentElement().firstChildElement(QStringLiteral("Document"));
    if (kmlDocument.isNull())
        return list;
    const RkGPXTrackStyleList styles = RkGPXTrackStyleList::fromKml(kmlDocument);
    const QList<QDomElement> placemarks = findPlacemarks(kmlDocument);
    for (const QDomElement& placemark : placemarks) {
        QString name = placemark.firstChildElement(QStringLiteral("name")).text();
        if (name.isEmpty())
            name = fileName;
        QString description = placemark.firstChildElement(QStringLiteral("description")).text();
        if (description.isEmpty())
            description = fileName;
        const RkGPXTrack track = RkGPXTrack::decodeKml(name, description, findCoordinates(placemark),
                                                       RkGPXTrackShape::decodeKml(placemark));
        const QDomElement styleUrl = placemark.firstChildElement(QStringLiteral("styleUrl"));
        const RkGPXTrackConfiguration configuration =
            styleUrl.isNull() ? RkGPXTrackConfiguration::defaultValue() : styles.findStyling(styleUrl.text());
        list.append(RkGPXConfiguredTrack(track, configuration));
    }
    return list;
}

QList<QDomElement> RkTrackSelectionFactoryKmlFile::findPlacemarks(const QDomElement& element)
{
    if (element.nodeName() == QLatin1String("Placemark"))
        return {element};
    QList<QDomElement> placemarks;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        placemarks.append(findPlacemarks(child));
    return placemarks;
}

QString RkTrackSelectionFactoryKmlFile::findCoordinates(const QDomElement& element)
{
    if (element.nodeName() == QLatin1String("coordinates"))
        return element.text().trimmed();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString found = findCoordinates(child);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
