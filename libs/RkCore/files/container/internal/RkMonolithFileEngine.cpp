#include "RkMonolithFileEngine.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <QWriteLocker>

#include <sqlite3.h>

#include "RkMonolithFileEngineHandler.h"
#include "RkMonolithIterator.h"

namespace {

QHash<QString, QSqlDatabase> myDatabases;
QReadWriteLock HashMutex(QReadWriteLock::Recursive);
QMutex DatabaseWriteMutex;

constexpr int placeholderSize = 4194304;
constexpr int documentCutIndex = 42;

const QString& insertStatement()
{
    static const QString statement =
        QStringLiteral("INSERT INTO Files (Filename, Data, LastModified) VALUES (:filename, :data, :lastModified)");
    return statement;
}

void warn(const char* text, const QSqlQuery& query)
{
    const QString code = query.lastError().nativeErrorCode();
    qWarning().noquote() << QString::fromUtf8(text) + (code.isEmpty() ? QStringLiteral("-1") : code);
}

void warn(const char* text, int code)
{
    qWarning().noquote() << QString::fromUtf8(text) + QString::number(code);
}

sqlite3* nativeHandle(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Set-up statements: their rows and errors do not matter.
void execute(const QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    query.exec(statement);
}

// A container may come from anywhere: its schema must not run code with side
// effects, it must not be able to corrupt itself through us, and broken pages
// are detected when they are read.
void applyDefensiveSettings(const QSqlDatabase& db)
{
    if (sqlite3* handle = nativeHandle(db)) {
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    }
    execute(db, QStringLiteral("PRAGMA cell_size_check=ON"));
}

void removeConnection(const QString& key)
{
    {
        QSqlDatabase db = myDatabases.take(key);
        db.close();
    }
    QSqlDatabase::removeDatabase(key);
}

QString absolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

RkMonolithFileEngine::RkMonolithFileEngine(const QString& fileName, const QString& databasePath,
                                           const QString& entryName)
    : myFileName(fileName)
    , myDatabasePath(databasePath)
    , myEntryName(entryName)
{
}

RkMonolithFileEngine::~RkMonolithFileEngine() = default;

const QString& RkMonolithFileEngine::documentName()
{
    static const QString name = QStringLiteral("data.lqf");
    return name;
}

QByteArray RkMonolithFileEngine::documentContent(const QByteArray& stored)
{
    const qsizetype zero = stored.indexOf('\0');
    if (zero > documentCutIndex)
        return stored.left(zero);
    return stored;
}

QString RkMonolithFileEngine::databaseName() const
{
    return QStringLiteral("%1-%2").arg(
        QString::number(quintptr(QThread::currentThreadId()), 16),
        QString::fromLatin1(myDatabasePath.toUtf8().toBase64()));
}

QSqlDatabase RkMonolithFileEngine::database() const
{
    const QString key = databaseName();
    {
        QReadLocker read(&HashMutex);
        const auto found = myDatabases.constFind(key);
        if (found != myDatabases.constEnd())
            return *found;
    }
    QWriteLocker write(&HashMutex);
    const auto found = myDatabases.constFind(key);
    if (found != myDatabases.constEnd())
        return *found;

    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), key);
        db.setDatabaseName(myDatabasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        opened = db.open();
        if (opened)
            myDatabases.insert(key, db);
    }
    if (!opened) {
        QSqlDatabase::removeDatabase(key);
        return QSqlDatabase();
    }
    QSqlDatabase db = myDatabases.value(key);
    applyDefensiveSettings(db);
    execute(db, QStringLiteral("PRAGMA cache_size=-40000"));
    if (RkMonolithFileEngineHandler::autoVacuum())
        execute(db, QStringLiteral("PRAGMA auto_vacuum=1"));

    QSqlQuery check(db);
    bool ready = false;
    if (!check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='Files'")))
        warn("Fehler beim Schreiben der lqf Datei: ", check);
    else if (check.next())
        ready = check.value(0).toInt() == 1;
    check.finish();
    if (!ready) {
        execute(db, QStringLiteral("CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)"));
        QByteArray placeholder(placeholderSize, char(0xFB));
        placeholder[0] = '\0';
        QSqlQuery insert(db);
        insert.prepare(insertStatement());
        insert.bindValue(QStringLiteral(":filename"), documentName());
        insert.bindValue(QStringLiteral(":data"), placeholder);
        insert.bindValue(QStringLiteral(":lastModified"), qint64(0));
        insert.exec();
        execute(db, QStringLiteral("PRAGMA application_id=1447379535"));
    }
    return db;
}

bool RkMonolithFileEngine::open(QIODevice::OpenMode openMode, std::optional<QFile::Permissions>)
{
    myOpenMode = openMode;
    myPosition = 0;
    myLoadedForWriting = false;
    return true;
}

bool RkMonolithFileEngine::close()
{
    if (!myBuffer.isEmpty() && (myOpenMode & QIODevice::WriteOnly)) {
        bool written = false;
        if (myEntryName == documentName()) {
            myBuffer.append('\0');
            written = writeAsLqf();
        }
        if (!written)
            save(myEntryName, myBuffer);
    }
    myBuffer.clear();
    myPosition = 0;
    myLoadedForWriting = false;
    return true;
}

bool RkMonolithFileEngine::flush()
{
    return true;
}

qint64 RkMonolithFileEngine::size() const
{
    if (!myBuffer.isEmpty())
        return myBuffer.size();
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("SELECT length(data) from Files where Filename = :filename"))) {
        warn("Fehler beim Größenermittlung auf Datei: ", query);
        return -1;
    }
    query.bindValue(QStringLiteral(":filename"), myEntryName);
    if (query.exec() && query.next())
        return query.value(0).toLongLong();
    return -1;
}

qint64 RkMonolithFileEngine::pos() const
{
    return myPosition;
}

bool RkMonolithFileEngine::seek(qint64 offset)
{
    if (!replacesContent())
        readAll();
    if (offset > myBuffer.size())
        return false;
    myPosition = offset;
    return true;
}

bool RkMonolithFileEngine::isSequential() const
{
    return false;
}

bool RkMonolithFileEngine::remove()
{
    return remove(myEntryName);
}

bool RkMonolithFileEngine::remove(const QString& name)
{
    QSqlDatabase db = database();
    QMutexLocker lock(&DatabaseWriteMutex);
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("DELETE FROM Files WHERE Filename = :filename"))) {
        warn("Fehler beim Löschen der Datei: ", query);
        return false;
    }
    query.bindValue(QStringLiteral(":filename"), name);
    if (!query.exec()) {
        warn("Fehler beim Löschen der Datei: ", query);
        return false;
    }
    return true;
}

bool RkMonolithFileEngine::copy(const QString& newName)
{
    if (!exists())
        return false;
    readAll();
    QFile target(newName);
    if (target.open(QIODevice::WriteOnly)) {
        target.write(myBuffer);
        target.close();
    }
    return true;
}

bool RkMonolithFileEngine::rename(const QString& newName)
{
    // Only a name in the same container is a rename of the row. Anything else is
    // refused, so that the framework copies the content to the new place and
    // removes the entry, instead of storing a foreign path as an entry name.
    const auto split = RkMonolithFileEngineHandler::splitPathAndFile(newName);
    if (split.first.isEmpty() || split.second.isEmpty() || absolutePath(split.first) != absolutePath(myDatabasePath))
        return false;
    const QString newEntry = split.second;
    QSqlDatabase db = database();
    QMutexLocker lock(&DatabaseWriteMutex);
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("UPDATE Files SET Filename = :newName WHERE Filename = :filename"))) {
        warn("Fehler beim Umbenennen der Datei: ", query);
        return false;
    }
    query.bindValue(QStringLiteral(":newName"), newEntry);
    query.bindValue(QStringLiteral(":filename"), myEntryName);
    if (!query.exec()) {
        warn("Fehler beim Umbenennen der Datei: ", query);
        return false;
    }
    return query.numRowsAffected() > 0;
}

bool RkMonolithFileEngine::mkdir(const QString& dirName, bool, std::optional<QFile::Permissions>) const
{
    return dirName == myFileName;
}

bool RkMonolithFileEngine::rmdir(const QString&, bool) const
{
    return true;
}

bool RkMonolithFileEngine::setSize(qint64)
{
    return true;
}

bool RkMonolithFileEngine::caseSensitive() const
{
    return true;
}

bool RkMonolithFileEngine::isRelativePath() const
{
    return !myFileName.startsWith(u'/');
}

QStringList RkMonolithFileEngine::entryList(QDir::Filters, const QStringList&) const
{
    QStringList names;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT Filename from Files"))) {
        warn("Fehler beim Lesen der Verzeichnisstruktur: ", query);
        return names;
    }
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

QAbstractFileEngine::FileFlags RkMonolithFileEngine::fileFlags(FileFlags type) const
{
    FileFlags flags;
    if (type & (ExistsFlag | FileType)) {
        const bool containerExists = QFileInfo::exists(myDatabasePath);
        if (myEntryName.isEmpty()) {
            if (containerExists)
                flags |= ExistsFlag | DirectoryType;
        } else if (containerExists && exists()) {
            flags |= ExistsFlag | FileType;
        }
    }
    if (type & PermsMask)
        flags |= FileFlags(PermsMask);
    return flags;
}

bool RkMonolithFileEngine::setPermissions(uint)
{
    return true;
}

QString RkMonolithFileEngine::fileName(FileName file) const
{
    QString name;
    switch (file) {
    case DefaultName:
    case AbsoluteName:
    case CanonicalName:
        name = myFileName;
        break;
    case BaseName:
        name = myEntryName;
        break;
    case PathName:
    case AbsolutePathName:
    case CanonicalPathName:
        name = myEntryName.isEmpty() ? myFileName : myFileName.left(myFileName.size() - myEntryName.size());
        break;
    default:
        break;
    }
    if (name.endsWith(u'/'))
        name.chop(1);
    return name;
}

uint RkMonolithFileEngine::ownerId(FileOwner) const
{
    return 501;
}

QString RkMonolithFileEngine::owner(FileOwner) const
{
    return QStringLiteral("dbadmin");
}

QDateTime RkMonolithFileEngine::fileTime(FileTime) const
{
    qint64 milliseconds = -1;
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("SELECT LastModified from Files where Filename = :filename"))) {
        warn("Fehler beim Lesen des Dateidatums: ", query);
    } else {
        query.bindValue(QStringLiteral(":filename"), myEntryName);
        if (query.exec() && query.next())
            milliseconds = query.value(0).toLongLong();
    }
    return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

void RkMonolithFileEngine::setFileName(const QString& file)
{
    myFileName = file;
}

QAbstractFileEngine::Iterator* RkMonolithFileEngine::beginEntryList(QDir::Filters filters,
                                                                     const QStringList& filterNames)
{
    return new RkMonolithIterator(filters, filterNames, entryList(filters, filterNames));
}

qint64 RkMonolithFileEngine::read(char* data, qint64 maxlen)
{
    if (!replacesContent())
        readAll();
    const qint64 count = qMin(maxlen, qint64(myBuffer.size()) - myPosition);
    if (count <= 0)
        return 0;
    memcpy(data, myBuffer.constData() + myPosition, size_t(count));
    myPosition += count;
    return count;
}

qint64 RkMonolithFileEngine::write(const char* data, qint64 len)
{
    if (!replacesContent() && !myLoadedForWriting) {
        readAll();
        myLoadedForWriting = true;
    }
    myBuffer.append(data, len);
    myPosition += len;
    return len;
}

bool RkMonolithFileEngine::replacesContent() const
{
    if (myOpenMode & QIODevice::Truncate)
        return true;
    return (myOpenMode & QIODevice::WriteOnly) && !(myOpenMode & (QIODevice::ReadOnly | QIODevice::Append));
}

QByteArray RkMonolithFileEngine::readAllIntoArray() const
{
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("SELECT Data from Files where Filename = :filename"))) {
        warn("Fehler beim Lesen der Datei: ", query);
        return QByteArray();
    }
    query.bindValue(QStringLiteral(":filename"), myEntryName);
    if (!query.exec() || !query.next())
        return QByteArray();
    const QByteArray stored = query.value(0).toByteArray();
    if (myEntryName == documentName())
        return documentContent(stored);
    return stored;
}

void RkMonolithFileEngine::readAll()
{
    if (myBuffer.isEmpty())
        myBuffer = readAllIntoArray();
}

bool RkMonolithFileEngine::exists() const
{
    QSqlQuery query(database());
    if (!query.prepare(QStringLiteral("SELECT COUNT(1) from Files where Filename = :filename"))) {
        warn("Fehler bei Existenzprüfung: ", query);
        return false;
    }
    query.bindValue(QStringLiteral(":filename"), myEntryName);
    return query.exec() && query.next() && query.value(0).toLongLong() != 0;
}

bool RkMonolithFileEngine::save(const QString& name, const QByteArray& data)
{
    QMutexLocker lock(&DatabaseWriteMutex);
    QSqlDatabase db = database();
    // The old row goes only together with the new one: a failed insert keeps it.
    QSqlQuery transaction(db);
    if (!transaction.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        warn("Fehler beim Schreiben der Datei: ", transaction);
        return false;
    }
    bool ok = true;
    QSqlQuery removal(db);
    if (!removal.prepare(QStringLiteral("DELETE FROM Files WHERE Filename = :filename"))) {
        warn("Fehler beim Löschen der Datei: ", removal);
        ok = false;
    } else {
        removal.bindValue(QStringLiteral(":filename"), name);
        if (!removal.exec()) {
            warn("Fehler beim Löschen der Datei: ", removal);
            ok = false;
        }
    }
    QSqlQuery insert(db);
    if (ok && !insert.prepare(insertStatement())) {
        warn("Fehler beim Schreiben der Datei: ", insert);
        ok = false;
    } else if (ok) {
        insert.bindValue(QStringLiteral(":filename"), name);
        insert.bindValue(QStringLiteral(":data"), data);
        insert.bindValue(QStringLiteral(":lastModified"), QDateTime::currentMSecsSinceEpoch());
        if (!insert.exec()) {
            warn("Fehler beim Schreiben der Datei in die Datenbank: ", insert);
            ok = false;
        }
    }
    removal.finish();
    insert.finish();
    if (ok && transaction.exec(QStringLiteral("COMMIT")))
        return true;
    transaction.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool RkMonolithFileEngine::writeAsLqf()
{
    const QByteArray previous = readAllIntoArray();
    if (!previous.isEmpty())
        save(documentName() + u'~', previous);

    QSqlDatabase db = database();
    qint64 rowId = -1;
    {
        QSqlQuery query(db);
        if (query.exec(QStringLiteral("SELECT rowid FROM Files WHERE Filename = 'data.lqf'"))) {
            if (query.next())
                rowId = query.value(0).toLongLong();
        } else {
            warn("Fehler beim Schreiben der lqf Datei: ", query);
        }
    }
    if (rowId < 0)
        return false;

    QMutexLocker lock(&DatabaseWriteMutex);
    sqlite3* handle = nativeHandle(db);
    if (!handle)
        return false;
    sqlite3_blob* blob = nullptr;
    int result = sqlite3_blob_open(handle, "main", "Files", "Data", rowId, 1, &blob);
    if (result != SQLITE_OK) {
        warn("Fehler beim Schreiben der lqf Datei: ", result);
        sqlite3_blob_close(blob);
        return false;
    }
    if (sqlite3_blob_bytes(blob) < myBuffer.size()) {
        sqlite3_blob_close(blob);
        return false;
    }
    // A failed write leaves the stored value as SQLite left it; report failure so
    // that the caller replaces the row as a whole.
    const int written = sqlite3_blob_write(blob, myBuffer.constData(), int(myBuffer.size()), 0);
    if (written != SQLITE_OK)
        warn("Fehler beim Schreiben der lqf Datei: ", written);
    result = sqlite3_blob_close(blob);
    if (result != SQLITE_OK) {
        warn("Fehler beim Schreiben der lqf Datei: ", result);
        return false;
    }
    return written == SQLITE_OK;
}

void RkMonolithFileEngine::applyAutoVacuum()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    bool needed = true;
    if (query.exec(QStringLiteral("PRAGMA auto_vacuum")) && query.next())
        needed = query.value(0).toInt() == 0;
    query.finish();
    if (needed) {
        execute(db, QStringLiteral("PRAGMA auto_vacuum=1"));
        execute(db, QStringLiteral("VACUUM"));
    }
}

void RkMonolithFileEngine::closeDatabase()
{
    const QString target = absolutePath(myDatabasePath);
    QMutexLocker lock(&DatabaseWriteMutex);
    QWriteLocker write(&HashMutex);
    const QStringList keys = myDatabases.keys();
    for (const QString& key : keys) {
        if (absolutePath(myDatabases.value(key).databaseName()) == target)
            removeConnection(key);
    }
}

void RkMonolithFileEngine::closeAll()
{
    QMutexLocker lock(&DatabaseWriteMutex);
    QWriteLocker write(&HashMutex);
    const QStringList keys = myDatabases.keys();
    for (const QString& key : keys)
        removeConnection(key);
}
