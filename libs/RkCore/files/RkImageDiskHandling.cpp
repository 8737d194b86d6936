#include "RkImageDiskHandling.h"

#include <QDebug>
#include <QMutexLocker>

#include "RkBasisSettings.h"
#include "RkFileHandler.h"
#include "RkUniqueFilenameMaker.h"

void RkImageDiskHandling::useTempDir(const QDir& folder)
{
    QMutexLocker lock(&myMutex);
    myTempDir = folder;
    myUseOwnTempDir = true;
}

void RkImageDiskHandling::resetTempDir()
{
    QMutexLocker lock(&myMutex);
    myTempDir = QDir();
    myUseOwnTempDir = false;
}

QDir RkImageDiskHandling::preparationDirectory()
{
    bool own = false;
    QString ownPath;
    {
        // One consistent reading of the pair, also while the order thread changes it.
        QMutexLocker lock(&myMutex);
        own = myUseOwnTempDir;
        ownPath = myTempDir.absolutePath();
    }
    const QDir folder(own ? ownPath
                          : RkBasisSettings::instance()->temporaryDirectory() + QStringLiteral("/order"));
    const QString path = folder.absolutePath();
    if (!RkFileHandler::mkPath(path))
        qWarning().noquote() << QStringLiteral(" -- Verzeichnis '%1' konnte nicht angelegt werden").arg(path);
    return folder;
}

QFileInfo RkImageDiskHandling::uniqueFileInPreparationDirectory(const QString& fileName)
{
    const QFileInfo file(preparationDirectory(), fileName);
    return RkUniqueFilenameMaker::instance()->makeUniqueFileName(file, true);
}

QFileInfo RkImageDiskHandling::uniqueFileInPreparationDirectory(const QFileInfo& file)
{
    return uniqueFileInPreparationDirectory(file.fileName());
}
