#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

#include "RkCoreExport.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// The purposes for which the user picks files or folders.
enum RkDiskAccessMode {
    ISO = 0,
    GPX = 1,
    DATA = 2,
    LOG = 3,
    DESIGN_STYLE_PREVIEWS = 4,
    CALENDAR_ENTRIES = 5,
};

// The folder used last for each purpose, so that the next file dialog of that
// purpose opens there; and the access bookmarks of sandboxed platforms.
class RKCORE_EXPORT RkDiskAccessSettings : public RkSettings, public RkSingleton<RkDiskAccessSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkDiskAccessSettings>;

public:
    // The empty text for a purpose without entry.
    QString lastDirectory(RkDiskAccessMode mode) const;
    // Stores every purpose's folder at once.
    void setLastDirectory(RkDiskAccessMode mode, const QString& path);

    void loadSettings();
    void saveSettings();

    void addSecurityScopedBookmark(const QUrl& url, const QByteArray& bookmark);
    // The bookmark of the URL, else that of the nearest folder above it.
    QByteArray securityScopedBookmark(const QUrl& url);
    void removeSecurityScopedBookmark(const QUrl& url);

private:
    RkDiskAccessSettings();

    QMap<RkDiskAccessMode, QString> myDirectories;
};
