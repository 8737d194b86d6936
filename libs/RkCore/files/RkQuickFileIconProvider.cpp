#include "RkQuickFileIconProvider.h"

RkQuickFileIconProvider::RkQuickFileIconProvider() = default;

RkQuickFileIconProvider::~RkQuickFileIconProvider() = default;

QIcon RkQuickFileIconProvider::icon(const QFileInfo& info) const
{
    if (info.isFile())
        return QFileIconProvider::icon(File);
    if (info.isDir())
        return QFileIconProvider::icon(Folder);
    if (info.isRoot())
        return QFileIconProvider::icon(Drive);
    return QFileIconProvider::icon(info);
}
