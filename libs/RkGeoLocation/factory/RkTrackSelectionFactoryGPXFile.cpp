#include "RkTrackSelectionFactoryGPXFile.h"

#include "RkGPXTrackFile.h"
#include "RkGeoLocationSettings.h"

QStringList RkTrackSelectionFactoryGPXFile::supportedFileFormats() const
{
    return {QStringLiteral("*.gpx")};
}

bool RkTrackSelectionFactoryGPXFile::supportsFile(const QFileInfo& file) const
{
    return file.suffix().compare(QLatin1String("gpx"), Qt::CaseInsensitive) == 0;
}

RkGPXConfiguredTrackList RkTrackSelectionFactoryGPXFile::createConfiguredTrackList(const QFileInfo& file) const
{
    RkGPXConfiguredTrackList list;
    const QList<RkGPXTrack> tracks = RkGPXTrackFile(file).tracks();
    for (const RkGPXTrack& track : tracks)
        list.append(RkGPXConfiguredTrack(track, RkGeoLocationSettings::instance()->defaultTrackConfiguration()));
    return list;
}
