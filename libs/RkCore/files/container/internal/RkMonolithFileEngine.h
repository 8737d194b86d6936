#pragma once

#include <QByteArray>
#include <QReadWriteLock>
#include <QSqlDatabase>
#include <QString>

#include <QtCore/private/qabstractfileengine_p.h>

#include "RkCoreExport.h"

// Serves one path inside a single-file project container ("<name>.lqfx/Contents/<entry>")
// from the container's SQLite database: the entry is read whole on first access (a
// reader that asks for all of it gets it straight into its own memory) and written
// whole on close, in one transaction. Every thread has its own connection to every
// container it uses; a connection lives until its thread ends, closeDatabase() or
// closeAll(), which wait for a statement the thread is running.
class RKCORE_EXPORT RkMonolithFileEngine : public QAbstractFileEngine
{
public:
    RkMonolithFileEngine(const QString& fileName, const QString& databasePath, const QString& entryName);
    ~RkMonolithFileEngine() override;

    bool open(QIODevice::OpenMode openMode, std::optional<QFile::Permissions> permissions = std::nullopt) override;
    bool close() override;
    bool flush() override;
    qint64 size() const override;
    qint64 pos() const override;
    bool seek(qint64 offset) override;
    bool isSequential() const override;
    bool remove() override;
    bool copy(const QString& newName) override;
    bool rename(const QString& newName) override;
    bool mkdir(const QString& dirName, bool createParentDirectories,
               std::optional<QFile::Permissions> permissions = std::nullopt) const override;
    bool rmdir(const QString& dirName, bool recurseParentDirectories) const override;
    bool setSize(qint64 size) override;
    bool caseSensitive() const override;
    bool isRelativePath() const override;
    QStringList entryList(QDir::Filters filters, const QStringList& filterNames) const override;
    FileFlags fileFlags(FileFlags type = FileInfoAll) const override;
    bool setPermissions(uint perms) override;
    QString fileName(FileName file = DefaultName) const override;
    uint ownerId(FileOwner owner) const override;
    QString owner(FileOwner owner) const override;
    QDateTime fileTime(FileTime time) const override;
    void setFileName(const QString& file) override;
    Iterator* beginEntryList(QDir::Filters filters, const QStringList& filterNames) override;
    qint64 read(char* data, qint64 maxlen) override;
    qint64 write(const char* data, qint64 len) override;
    // Deletes the named entry; false when the database refused.
    virtual bool remove(const QString& name);

    // The calling thread's connection to the container; invalid when the file cannot be opened.
    QSqlDatabase database() const;
    QString databaseName() const;
    QByteArray readAllIntoArray() const;
    void readAll();
    bool exists() const;
    // Replaces the entry's content, or adds the entry, in one transaction; false on failure.
    bool save(const QString& name, const QByteArray& data);
    // Writes the project document into its stored value in place; false when it does not fit.
    bool writeAsLqf();
    void applyAutoVacuum();
    // Close the connections of every thread (to this container, or all); a
    // statement that is running finishes first.
    void closeDatabase();
    static void closeAll();

    // The stored value of the project document ends at its first NUL byte beyond index 42.
    static QByteArray documentContent(const QByteArray& stored);
    static const QString& documentName();

private:
    struct Fetched
    {
        qint64 size = -1; // -1: no row
        bool direct = false; // copied into the caller's memory
        bool loaded = false; // in the buffer
    };
    // Reads the stored value in one read transaction: straight into `direct` when
    // it fits into `capacity` bytes, else into `into` (large values only when
    // `loadLarge`).
    Fetched fetch(QByteArray& into, char* direct, qint64 capacity, bool loadLarge) const;
    // Opened for reading only: a read may go straight into the reader's memory.
    bool readsOnly() const;

    // Write-only and truncating openings replace the entry: its old content is
    // never loaded into the buffer. All others keep it, also when the first
    // operation is a write or a seek.
    bool replacesContent() const;

    QString myFileName;
    QString myDatabasePath;
    QString myEntryName;
    QByteArray myBuffer;
    qint64 myPosition = 0;
    QIODevice::OpenMode myOpenMode = QIODevice::NotOpen;
    bool myLoadedForWriting = false;
    // The whole entry went straight to the reader; the buffer stays empty.
    bool myServedWhole = false;
    // Small entries are fetched with their size, so that asking for the size and
    // reading take one read of the database.
    mutable QByteArray myPrefetched;
    // "-" and the container's part of the connection key.
    mutable QString myKeySuffix;
};
