#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QStringList>

#include "RkCoreExport.h"

class QuaZip;
class QuaZipDir;
class RkResourceFile;

// One zip archive file: listing, reading single entries, unpacking. A few
// static operations pack files without an object.
class RKCORE_EXPORT RkZIP : public QObject
{
    Q_OBJECT
public:
    enum OpenMode {
        Unzip = 1,  // read entries
        Create = 2, // write a new archive
        Append = 4, // append to the end of an existing file
        Add = 8,    // add entries to an existing archive
    };

    explicit RkZIP(const QFileInfo& archive);
    ~RkZIP() override;

    // Switches to another archive; only while the object is closed.
    void setFile(const QFileInfo& archive);
    bool open(OpenMode mode);
    void close();
    int getZIPError() const;

    // These need the archive open for reading.
    QStringList getFileNameList() const;
    QuaZipDir rootDir() const;
    QByteArray fileContent(const QString& name);
    QDomElement readXml(const QString& name);
    QImage readImage(const QString& name, const char* format = nullptr);

    QImage toImage(const QByteArray& bytes, const QString& format) const;
    QString guessFormatFromFileSuffix(const QString& name) const;
    QString createSymbolicName(const QString& name) const;

    // Unpack every entry below the folder; called on a closed object. Entries
    // that would land outside the folder are skipped.
    bool unzipToDir(const QDir& target, QStringList* names = nullptr);
    bool unzipToDirFlat(const QDir& target, QStringList* names = nullptr);

    // Open for reading, owned by the caller; null when it cannot be opened.
    static RkZIP* openZipFile(const RkResourceFile& resource);
    // The entry's content, its name matched without regard to case.
    static QByteArray fileContent(const QFileInfo& archive, const QString& name);
    static bool zipFile(const QFileInfo& file, const QFileInfo& archive);
    static bool zipFiles(const QStringList& paths, const QFileInfo& archive);
    static bool zipFiles(const QList<QFileInfo>& files, const QFileInfo& archive);

Q_SIGNALS:
    void unzipProgress(qint64 theCurrentCount, qint64 theTotalCount);

private:
    bool unzip(const QDir& target, QStringList* names, bool flat);

    QuaZip* myZip;
};
