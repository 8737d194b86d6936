#pragma once

#include <QDomElement>
#include <QFileInfo>

#include "RkTrackSelectionFactoryAbstract.h"

// The placemarks of a KML file, or of the first KML document in a KMZ archive,
// each with the style its "styleUrl" names.
class RKGEOLOCATION_EXPORT RkTrackSelectionFactoryKmlFile : public RkTrackSelectionFactoryAbstract
{
public:
    // A KMZ document is inflated into memory; larger ones are refused, so that
    // a small archive cannot unpack into gigabytes.
    static constexpr qint64 MAXIMUM_KML_SIZE = 128LL * 1024 * 1024;

    bool supportsFile(const QUrl& url) const override { return supportsFile(QFileInfo(url.toLocalFile())); }
    QStringList supportedFileFormats() const override;
    RkGPXConfiguredTrackList createConfiguredTrackList(const QUrl& url) const override
    {
        return createConfiguredTrackList(QFileInfo(url.toLocalFile()));
    }

    virtual bool supportsFile(const QFileInfo& file) const;
    virtual RkGPXConfiguredTrackList createConfiguredTrackList(const QFileInfo& file) const;

    // The KML text of a ".kml" or ".kmz" file; empty when there is none.
    static QString readFile(const QFileInfo& file);
    // fileName stands in for a missing placemark name or description.
    static RkGPXConfiguredTrackList decode(const QString& text, const QString& fileName);
    static QList<QDomElement> findPlacemarks(const QDomElement& element);
    static QString findCoordinates(const QDomElement& element);

private:
    static QString readKmz(const QFileInfo& file);
};
