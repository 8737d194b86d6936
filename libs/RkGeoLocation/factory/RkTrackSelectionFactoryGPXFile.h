#pragma once

#include <QFileInfo>

#include "RkTrackSelectionFactoryAbstract.h"

// The tracks and routes of a GPX file, each with the user's default configuration.
class RKGEOLOCATION_EXPORT RkTrackSelectionFactoryGPXFile : public RkTrackSelectionFactoryAbstract
{
public:
    bool supportsFile(const QUrl& url) const override { return supportsFile(QFileInfo(url.toLocalFile())); }
    QStringList supportedFileFormats() const override;
    RkGPXConfiguredTrackList createConfiguredTrackList(const QUrl& url) const override
    {
        return createConfiguredTrackList(QFileInfo(url.toLocalFile()));
    }

    virtual bool supportsFile(const QFileInfo& file) const;
    virtual RkGPXConfiguredTrackList createConfiguredTrackList(const QFileInfo& file) const;
};
