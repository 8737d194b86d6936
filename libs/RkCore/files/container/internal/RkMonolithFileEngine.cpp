#include "RkMonolithFileEngine.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QThreadStorage>

#include <memory>
#include <mutex>

#include <sqlite3.h>

#include "RkMonolithConnection.h"
#include "RkMonolithFileEngineHandler.h"
#include "RkMonolithIterator.h"

namespace {

using Connection = std::shared_ptr<RkMonolithConnection>;

// Serialises the writes of all threads, so that they queue here instead of in
// SQLite's busy handler.
std::mutex DatabaseWriteMutex;

constexpr int documentCutIndex = 42;

// Every open connection of the process, so that closeDatabase() and closeAll()
// reach other threads' connections. Never destroyed: threads may end after the
// process's static objects are gone.
struct Registry
{
    std::mutex mutex;
    QHash<QString, Connection> connections;
    // Set when the framework's SQL connection table goes away at exit.
    bool sqlGone = false;
};

Registry& registry()
{
    static Registry* const theRegistry = new Registry;
    return *theRegistry;
}

// Closes the connections (each once its thread's running statement is done).
void closeConnections(const QList<Connection>& connections)
{
    for (const Connection& connection : connections) {
        std::lock_guard<std::recursive_mutex> use(connection->use());
        connection->close();
    }
}

// Takes the connections that match out of the registry.
template <typename Match>
QList<Connection> takeConnections(Match match)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    QList<Connection> taken;
    if (all.sqlGone)
        return taken;
    for (auto it = all.connections.begin(); it != all.connections.end();) {
        if (match(*it.value())) {
            taken.append(it.value());
            it = all.connections.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

// Made right after the first connection, so destroyed at exit before the
// framework's SQL connection table, which was made by that connection: closes
// what is still open while the table is there.
struct SqlTableGuard
{
    ~SqlTableGuard()
    {
        closeConnections(takeConnections([](const RkMonolithConnection&) { return true; }));
        std::lock_guard<std::mutex> lock(registry().mutex);
        registry().sqlGone = true;
    }
};

void guardSqlTable()
{
    static SqlTableGuard theGuard;
}

// The calling thread's connections; closed when the thread ends.
struct ThreadConnections
{
    QHash<QString, Connection> byKey;

    ~ThreadConnections()
    {
        QList<Connection> mine;
        {
            Registry& all = registry();
            std::lock_guard<std::mutex> lock(all.mutex);
            if (all.sqlGone)
                return;
            for (const Connection& connection : std::as_const(byKey)) {
                const auto found = all.connections.constFind(connection->key());
                if (found != all.connections.constEnd() && found.value() == connection) {
                    all.connections.erase(found);
                    mine.append(connection);
                }
            }
        }
        closeConnections(mine);
    }
};

// Per-thread storage of the framework: for a QThread it is cleared before wait()
// on the thread returns, for other threads when they end. Never destroyed, like
// the registry.
ThreadConnections& threadConnections()
{
    static auto* const theStorage = new QThreadStorage<ThreadConnections*>;
    if (!theStorage->hasLocalData())
        theStorage->setLocalData(new ThreadConnections);
    return *theStorage->localData();
}

// The calling thread's open connection to a container, held for the duration of
// one operation.
class Lease
{
public:
    Lease() = default;
    Lease(Connection connection, std::unique_lock<std::recursive_mutex> lock)
        : myConnection(std::move(connection))
        , myLock(std::move(lock))
    {
    }

    explicit operator bool() const { return myConnection && myConnection->isOpen(); }
    RkMonolithConnection* operator->() const { return myConnection.get(); }
    sqlite3* handle() const { return myConnection->handle(); }

private:
    Connection myConnection;
    std::unique_lock<std::recursive_mutex> myLock;
};

Lease acquire(const QString& key, const QString& databasePath)
{
    QHash<QString, Connection>& mine = threadConnections().byKey;
    const auto found = mine.find(key);
    if (found != mine.end()) {
        Connection connection = found.value();
        std::unique_lock<std::recursive_mutex> lock(connection->use());
        if (connection->isOpen())
            return Lease(std::move(connection), std::move(lock));
        mine.erase(found); // closed by closeDatabase() or closeAll()
    }

    auto connection = std::make_shared<RkMonolithConnection>(key, databasePath);
    std::unique_lock<std::recursive_mutex> lock(connection->use());
    {
        Registry& all = registry();
        std::lock_guard<std::mutex> registryLock(all.mutex);
        if (all.sqlGone)
            return Lease();
        all.connections.insert(key, connection);
    }
    if (!connection->open(RkMonolithFileEngineHandler::autoVacuum())) {
        std::lock_guard<std::mutex> registryLock(registry().mutex);
        const auto registered = registry().connections.constFind(key);
        if (registered != registry().connections.constEnd() && registered.value() == connection)
            registry().connections.erase(registered);
        return Lease();
    }
    guardSqlTable();
    mine.insert(key, connection);
    return Lease(std::move(connection), std::move(lock));
}

void warn(const char* text, int code)
{
    qWarning().noquote() << QString::fromUtf8(text) + QString::number(code);
}

// The code of a statement that could not be prepared.
void warnPrepare(const char* text, const RkSqliteStatement& statement)
{
    warn(text, statement.prepareResult());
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
    // The container's part is the same for every operation of this engine.
    if (myKeySuffix.isEmpty())
        myKeySuffix = u'-' + QString::fromLatin1(myDatabasePath.toUtf8().toBase64());
    return QString::number(quintptr(QThread::currentThreadId()), 16) + myKeySuffix;
}

QSqlDatabase RkMonolithFileEngine::database() const
{
    const Lease lease = acquire(databaseName(), myDatabasePath);
    return lease ? lease->database() : QSqlDatabase();
}

bool RkMonolithFileEngine::open(QIODevice::OpenMode openMode, std::optional<QFile::Permissions>)
{
    myOpenMode = openMode;
    myPosition = 0;
    myLoadedForWriting = false;
    myServedWhole = false;
    myPrefetched.clear();
    return true;
}

bool RkMonolithFileEngine::close()
{
    bool written = true;
    if (!myBuffer.isEmpty() && (myOpenMode & QIODevice::WriteOnly)) {
        bool inPlace = false;
        if (myEntryName == documentName()) {
            myBuffer.append('\0');
            inPlace = writeAsLqf();
        }
        if (!inPlace)
            written = save(myEntryName, myBuffer);
    }
    myBuffer.clear();
    myPrefetched.clear();
    myPosition = 0;
    myLoadedForWriting = false;
    myServedWhole = false;
    // The writer learns that its bytes are not stored (QFile::error() after close).
    if (!written)
        setError(QFile::WriteError, QStringLiteral("The entry could not be stored in the container"));
    return written;
}

bool RkMonolithFileEngine::flush()
{
    return true;
}

bool RkMonolithFileEngine::readsOnly() const
{
    return (myOpenMode & QIODevice::ReadOnly) && !(myOpenMode & QIODevice::WriteOnly)
           && myEntryName != documentName();
}

RkMonolithFileEngine::Fetched RkMonolithFileEngine::fetch(QByteArray& into, char* direct, qint64 capacity,
                                                          bool loadLarge) const
{
    Fetched fetched;
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return fetched;
    RkSqliteStatement& statement = lease->statement(RkMonolithConnection::Fetch);
    if (!statement.isValid()) {
        warnPrepare("Fehler beim Lesen der Datei: ", statement);
        return fetched;
    }
    // The statement holds the read transaction until the run ends, so the blob
    // below is read from the same state of the file as the row was found in.
    RkSqliteStatement::Run run(statement);
    statement.bindText(1, myEntryName);
    if (statement.step() != SQLITE_ROW)
        return fetched;
    sqlite3_stmt* row = statement.get();
    if (sqlite3_column_int64(row, 2) == 0) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(row, 3));
        const qint64 size = sqlite3_column_bytes(row, 3);
        fetched.size = size;
        if (direct && size <= capacity) {
            if (size > 0)
                memcpy(direct, data, size_t(size));
            fetched.direct = true;
        } else {
            into = QByteArray(data, size);
            fetched.loaded = true;
        }
        return fetched;
    }
    fetched.size = sqlite3_column_int64(row, 1);
    const bool toCaller = direct && fetched.size <= capacity;
    if (!toCaller && !loadLarge)
        return fetched;
    sqlite3_blob* blob = nullptr;
    int result = sqlite3_blob_open(lease.handle(), "main", "Files", "Data", sqlite3_column_int64(row, 0), 0, &blob);
    if (result == SQLITE_OK) {
        const int size = sqlite3_blob_bytes(blob);
        char* target = direct;
        if (!toCaller) {
            into.resize(size);
            target = into.data();
        }
        result = sqlite3_blob_read(blob, target, size, 0);
        fetched.size = size;
    }
    sqlite3_blob_close(blob);
    if (result != SQLITE_OK) {
        warn("Fehler beim Lesen der Datei: ", result);
        into.clear();
        fetched.size = -1;
        return fetched;
    }
    fetched.direct = toCaller;
    fetched.loaded = !toCaller;
    return fetched;
}

qint64 RkMonolithFileEngine::size() const
{
    if (!myBuffer.isEmpty())
        return myBuffer.size();
    if (!myPrefetched.isEmpty())
        return myPrefetched.size();
    if (readsOnly() && !myServedWhole && myPosition == 0)
        return fetch(myPrefetched, nullptr, 0, false).size;
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return -1;
    RkSqliteStatement& query = lease->statement(RkMonolithConnection::Size);
    if (!query.isValid()) {
        warnPrepare("Fehler beim Größenermittlung auf Datei: ", query);
        return -1;
    }
    RkSqliteStatement::Run run(query);
    query.bindText(1, myEntryName);
    if (query.step() == SQLITE_ROW)
        return query.int64(0);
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
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return false;
    std::lock_guard<std::mutex> lock(DatabaseWriteMutex);
    RkSqliteStatement& query = lease->statement(RkMonolithConnection::Delete);
    if (!query.isValid()) {
        warnPrepare("Fehler beim Löschen der Datei: ", query);
        return false;
    }
    RkSqliteStatement::Run run(query);
    query.bindText(1, name);
    const int result = query.step();
    if (result != SQLITE_DONE) {
        warn("Fehler beim Löschen der Datei: ", sqlite3_errcode(lease.handle()));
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
    if (!target.open(QIODevice::WriteOnly))
        return false;
    const bool written = target.write(myBuffer) == myBuffer.size();
    target.close();
    return written && target.error() == QFile::NoError;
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
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return false;
    std::lock_guard<std::mutex> lock(DatabaseWriteMutex);
    RkSqliteStatement& query = lease->statement(RkMonolithConnection::Rename);
    if (!query.isValid()) {
        warnPrepare("Fehler beim Umbenennen der Datei: ", query);
        return false;
    }
    RkSqliteStatement::Run run(query);
    query.bindText(1, newEntry);
    query.bindText(2, myEntryName);
    if (query.step() != SQLITE_DONE) {
        warn("Fehler beim Umbenennen der Datei: ", sqlite3_errcode(lease.handle()));
        return false;
    }
    return sqlite3_changes(lease.handle()) > 0;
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
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return names;
    RkSqliteStatement& query = lease->statement(RkMonolithConnection::List);
    if (!query.isValid()) {
        warnPrepare("Fehler beim Lesen der Verzeichnisstruktur: ", query);
        return names;
    }
    RkSqliteStatement::Run run(query);
    while (query.step() == SQLITE_ROW)
        names.append(query.text(0));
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
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (lease) {
        RkSqliteStatement& query = lease->statement(RkMonolithConnection::Time);
        if (!query.isValid()) {
            warnPrepare("Fehler beim Lesen des Dateidatums: ", query);
        } else {
            RkSqliteStatement::Run run(query);
            query.bindText(1, myEntryName);
            if (query.step() == SQLITE_ROW)
                milliseconds = query.int64(0);
        }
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
    if (myBuffer.isEmpty() && !replacesContent()) {
        if (myServedWhole)
            return 0;
        if (myPrefetched.isEmpty() && readsOnly() && myPosition == 0 && maxlen > 0) {
            // A reader that asks for the whole entry gets it without a copy in between.
            const Fetched fetched = fetch(myBuffer, data, maxlen, true);
            if (fetched.direct) {
                myServedWhole = true;
                myPosition = fetched.size;
                return fetched.size;
            }
            if (!fetched.loaded)
                return 0; // no such entry: it reads as empty
        }
        readAll();
    }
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
    QByteArray stored;
    if (fetch(stored, nullptr, 0, true).size < 0)
        return QByteArray();
    if (myEntryName == documentName())
        return documentContent(stored);
    return stored;
}

void RkMonolithFileEngine::readAll()
{
    if (!myBuffer.isEmpty())
        return;
    if (!myPrefetched.isEmpty())
        myBuffer.swap(myPrefetched);
    else
        myBuffer = readAllIntoArray();
}

bool RkMonolithFileEngine::exists() const
{
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return false;
    RkSqliteStatement& query = lease->statement(RkMonolithConnection::Exists);
    if (!query.isValid()) {
        warnPrepare("Fehler bei Existenzprüfung: ", query);
        return false;
    }
    RkSqliteStatement::Run run(query);
    query.bindText(1, myEntryName);
    return query.step() == SQLITE_ROW && query.int64(0) != 0;
}

bool RkMonolithFileEngine::save(const QString& name, const QByteArray& data)
{
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return false;
    std::lock_guard<std::mutex> lock(DatabaseWriteMutex);
    sqlite3* handle = lease.handle();
    const auto simple = [&](RkMonolithConnection::Statement which) {
        RkSqliteStatement& statement = lease->statement(which);
        RkSqliteStatement::Run run(statement);
        return statement.step() == SQLITE_DONE;
    };
    // The old content goes only together with the new one: a refused write keeps it.
    if (!simple(RkMonolithConnection::BeginWrite)) {
        warn("Fehler beim Schreiben der Datei: ", sqlite3_errcode(handle));
        return false;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool ok = true;
    {
        RkSqliteStatement& update = lease->statement(RkMonolithConnection::Update);
        if (!update.isValid()) {
            warnPrepare("Fehler beim Schreiben der Datei: ", update);
            ok = false;
        } else {
            RkSqliteStatement::Run run(update);
            update.bindBlob(1, data.constData(), data.size());
            update.bindInt64(2, now);
            update.bindText(3, name);
            if (update.step() != SQLITE_DONE) {
                warn("Fehler beim Schreiben der Datei in die Datenbank: ", sqlite3_errcode(handle));
                ok = false;
            }
        }
    }
    if (ok && sqlite3_changes(handle) == 0) {
        RkSqliteStatement& insert = lease->statement(RkMonolithConnection::Insert);
        if (!insert.isValid()) {
            warnPrepare("Fehler beim Schreiben der Datei: ", insert);
            ok = false;
        } else {
            RkSqliteStatement::Run run(insert);
            insert.bindText(1, name);
            insert.bindBlob(2, data.constData(), data.size());
            insert.bindInt64(3, now);
            if (insert.step() != SQLITE_DONE) {
                warn("Fehler beim Schreiben der Datei in die Datenbank: ", sqlite3_errcode(handle));
                ok = false;
            }
        }
    }
    if (ok && simple(RkMonolithConnection::Commit))
        return true;
    if (ok)
        warn("Fehler beim Schreiben der Datei in die Datenbank: ", sqlite3_errcode(handle));
    if (!sqlite3_get_autocommit(handle))
        simple(RkMonolithConnection::Rollback);
    return false;
}

bool RkMonolithFileEngine::writeAsLqf()
{
    const QByteArray previous = readAllIntoArray();
    if (!previous.isEmpty())
        save(documentName() + u'~', previous);

    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return false;
    qint64 rowId = -1;
    {
        RkSqliteStatement& query = lease->statement(RkMonolithConnection::RowId);
        RkSqliteStatement::Run run(query);
        const int result = query.step();
        if (result == SQLITE_ROW)
            rowId = query.int64(0);
        else if (result != SQLITE_DONE)
            warn("Fehler beim Schreiben der lqf Datei: ",
                 query.isValid() ? sqlite3_errcode(lease.handle()) : query.prepareResult());
    }
    if (rowId < 0)
        return false;

    std::lock_guard<std::mutex> lock(DatabaseWriteMutex);
    sqlite3_blob* blob = nullptr;
    int result = sqlite3_blob_open(lease.handle(), "main", "Files", "Data", rowId, 1, &blob);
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
    const Lease lease = acquire(databaseName(), myDatabasePath);
    if (!lease)
        return;
    bool needed = true;
    {
        RkSqliteStatement query(lease.handle(), "PRAGMA auto_vacuum");
        if (query.step() == SQLITE_ROW)
            needed = query.int64(0) == 0;
    }
    if (needed) {
        lease->execute("PRAGMA auto_vacuum=1");
        lease->execute("VACUUM");
    }
}

void RkMonolithFileEngine::closeDatabase()
{
    const QString target = absolutePath(myDatabasePath);
    closeConnections(takeConnections(
        [&target](const RkMonolithConnection& connection) { return absolutePath(connection.databasePath()) == target; }));
}

void RkMonolithFileEngine::closeAll()
{
    closeConnections(takeConnections([](const RkMonolithConnection&) { return true; }));
}
