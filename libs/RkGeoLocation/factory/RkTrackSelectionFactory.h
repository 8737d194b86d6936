#pragma once

#include <QList>

#include "RkSingleton.h"
#include "RkTrackSelectionFactoryAbstract.h"

// The one entry point for track files: hands each file to the first of its
// readers (GPX, then KML/KMZ) that accepts it.
class RKGEOLOCATION_EXPORT RkTrackSelectionFactory : public RkTrackSelectionFactoryAbstract,
                                                     public RkSingleton<RkTrackSelectionFactory>
{
    friend class RkSingleton<RkTrackSelectionFactory>;

public:
    ~RkTrackSelectionFactory() override;

    bool supportsFile(const QUrl& url) const override;
    QStringList supportedFileFormats() const override;
    // Empty for a file no reader accepts.
    RkGPXConfiguredTrackList createConfiguredTrackList(const QUrl& url) const override;
    // The tracks of every readable file, file after file.
    virtual RkGPXConfiguredTrackList createConfiguredTrackList(const QList<QUrl>& urls) const;

    // Asks the user for one track file; empty when the user cancels.
    RkGPXConfiguredTrackList askUserReadFile();

private:
    RkTrackSelectionFactory();

    QList<RkTrackSelectionFactoryAbstract*> myReaders;
};
