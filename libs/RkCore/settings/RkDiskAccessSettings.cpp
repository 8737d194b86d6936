#include "RkDiskAccessSettings.h"

#include <QDir>
#include <QFileInfo>

#include "RkPlatformIndependent.h"
#include "RkSettingsLock.h"

namespace {
const QString theBookmarkGroup = QStringLiteral("SecurityScopedBookmarks");

// Load and save order.
const RkDiskAccessMode theModes[] = {DATA, ISO, GPX, LOG, DESIGN_STYLE_PREVIEWS, CALENDAR_ENTRIES};

QString keyOf(RkDiskAccessMode mode)
{
    switch (mode) {
    case ISO:
        return QStringLiteral("lastIsoDirectory");
    case GPX:
        return QStringLiteral("lastGPXDirectory");
    case DATA:
        return QStringLiteral("lastDataDirectory");
    case LOG:
        return QStringLiteral("lastLogDirectory");
    case DESIGN_STYLE_PREVIEWS:
        return QStringLiteral("designStylePreviewsDir");
    case CALENDAR_ENTRIES:
        return QStringLiteral("lastCalenderEntriesDirectory");
    }
    return QString();
}
} // namespace

RkDiskAccessSettings::RkDiskAccessSettings()
{
    loadSettings();
}

QString RkDiskAccessSettings::lastDirectory(RkDiskAccessMode mode) const
{
    return myDirectories.value(mode);
}

void RkDiskAccessSettings::setLastDirectory(RkDiskAccessMode mode, const QString& path)
{
    myDirectories.insert(mode, path);
    saveSettings();
}

void RkDiskAccessSettings::loadSettings()
{
    const RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    const QString desktop = platform->desktopPath();
    const QString pictures = platform->findSystemPicturesHome();
    RkSettingsLock lock;
    for (RkDiskAccessMode mode : theModes)
        myDirectories.insert(mode, value(keyOf(mode), mode == DATA ? pictures : desktop, false));
}

void RkDiskAccessSettings::saveSettings()
{
    RkSettingsLock lock;
    for (RkDiskAccessMode mode : theModes)
        writeEntry(keyOf(mode), myDirectories.value(mode), false);
}

void RkDiskAccessSettings::addSecurityScopedBookmark(const QUrl& url, const QByteArray& bookmark)
{
    {
        RkSettingsLock lock;
        beginGroup(theBookmarkGroup);
        writeEntry(url.toString(), bookmark.toBase64(), false);
        endGroup();
    }
    saveSettings();
}

QByteArray RkDiskAccessSettings::securityScopedBookmark(const QUrl& url)
{
    RkSettingsLock lock;
    beginGroup(theBookmarkGroup);
    QByteArray found = readByteArrayEntry(url.toString(), false);
    QString folder = QFileInfo(url.toLocalFile()).absolutePath();
    while (found.isEmpty()) {
        found = readByteArrayEntry(QUrl::fromLocalFile(folder).toString(), false);
        const bool wasRoot = QDir(folder).isRoot();
        const QString parent = QFileInfo(folder).absolutePath();
        if (!found.isEmpty() || wasRoot || parent == folder)
            break;
        folder = parent;
    }
    endGroup();
    return QByteArray::fromBase64(found);
}

void RkDiskAccessSettings::removeSecurityScopedBookmark(const QUrl& url)
{
    RkSettingsLock lock;
    beginGroup(theBookmarkGroup);
    deleteEntry(url.toString());
    endGroup();
}
