#include "RkRequestDiskAccess.h"

#include <QFileDialog>
#include <QFileInfo>

QString RkRequestDiskAccess::lastDirectory(RkDiskAccessMode mode) const
{
    return RkDiskAccessSettings::instance()->lastDirectory(mode);
}

void RkRequestDiskAccess::setLastDirectory(RkDiskAccessMode mode, const QString& path)
{
    const QFileInfo info(path);
    RkDiskAccessSettings::instance()->setLastDirectory(mode, info.isDir() ? path : info.absolutePath());
}

QString RkRequestDiskAccess::getOpenFileName(RkDiskAccessMode mode, const QString& filter, const QString& caption,
                                             const QString& startFolder)
{
    const QString folder = startFolder.isEmpty() ? lastDirectory(mode) : startFolder;
    const QString chosen = myOpenFileNameAnswer ? myOpenFileNameAnswer(mode, filter, caption, folder)
                                                : QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
    if (startFolder.isEmpty() && !chosen.isEmpty())
        setLastDirectory(mode, chosen);
    return chosen;
}
