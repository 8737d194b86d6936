#include "RkTrackSelectionFactory.h"

#include <QCoreApplication>

#include "RkLogger.h"
#include "RkRequestDiskAccess.h"
#include "RkTrackSelectionFactoryGPXFile.h"
#include "RkTrackSelectionFactoryKmlFile.h"

RkTrackSelectionFactory::RkTrackSelectionFactory()
{
    myReaders.append(new RkTrackSelectionFactoryGPXFile);
    myReaders.append(new RkTrackSelectionFactoryKmlFile);
}

RkTrackSelectionFactory::~RkTrackSelectionFactory()
{
    qDeleteAll(myReaders);
}

bool RkTrackSelectionFactory::supportsFile(const QUrl& url) const
{
    for (const RkTrackSelectionFactoryAbstract* reader : myReaders)
        if (reader->supportsFile(url))
            return true;
    return false;
}

QStringList RkTrackSelectionFactory::supportedFileFormats() const
{
    QStringList patterns;
    for (const RkTrackSelectionFactoryAbstract* reader : myReaders)
        patterns.append(reader->supportedFileFormats());
    return patterns;
}

RkGPXConfiguredTrackList RkTrackSelectionFactory::createConfiguredTrackList(const QUrl& url) const
{
    for (const RkTrackSelectionFactoryAbstract* reader : myReaders) {
        if (!reader->supportsFile(url))
            continue;
        RkLogger::instance()->logOSM(
            QStringLiteral("ACTION:useFactory VALUE:%1").arg(reader->supportedFileFormats().join(QLatin1Char(','))));
        return reader->createConfiguredTrackList(url);
    }
    return RkGPXConfiguredTrackList();
}

RkGPXConfiguredTrackList RkTrackSelectionFactory::createConfiguredTrackList(const QList<QUrl>& urls) const
{
    RkGPXConfiguredTrackList all;
    for (const QUrl& url : urls) {
        const RkGPXConfiguredTrackList tracks = createConfiguredTrackList(url);
        if (tracks.isValid())
            all.append(tracks);
    }
    return all;
}

RkGPXConfiguredTrackList RkTrackSelectionFactory::askUserReadFile()
{
    const QString filter = supportedFileFormats().join(QLatin1Char(' '));
    const QString file = RkRequestDiskAccess::instance()->getOpenFileName(
        GPX, filter, QCoreApplication::translate("QObject", "Datei für Route öffnen"), QString());
    if (file.isEmpty())
        return RkGPXConfiguredTrackList();
    return createConfiguredTrackList(QUrl::fromLocalFile(file));
}
