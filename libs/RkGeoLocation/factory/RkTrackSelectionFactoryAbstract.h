#pragma once

#include <QStringList>
#include <QUrl>

#include "RkGPXConfiguredTrackList.h"

// Makes configured tracks from a file of one of its formats.
class RKGEOLOCATION_EXPORT RkTrackSelectionFactoryAbstract
{
public:
    virtual ~RkTrackSelectionFactoryAbstract() = default;

    virtual bool supportsFile(const QUrl& url) const = 0;
    // File patterns such as "*.gpx".
    virtual QStringList supportedFileFormats() const = 0;
    virtual RkGPXConfiguredTrackList createConfiguredTrackList(const QUrl& url) const = 0;
};
