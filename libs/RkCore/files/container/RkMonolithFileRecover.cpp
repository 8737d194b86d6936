#include "RkMonolithFileRecover.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <set>

#include <sqlite3.h>

#include "RkLogger.h"
#include "RkMonolithFile.h"

namespace {

const char* const documentHead = "<?xml ";
const char* const containerTable = "CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)";

// One SQLite connection, closed when it goes out of scope.
class Connection
{
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }

    // A container may come from anywhere: its schema must not run code, and broken
    // pages are detected when they are read.
    bool open(const QString& path, bool create)
    {
        close();
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &myHandle, flags, nullptr) != SQLITE_OK) {
            close();
            return false;
        }
        sqlite3_db_config(myHandle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(myHandle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(myHandle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(myHandle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_busy_timeout(myHandle, 30000);
        execute("PRAGMA cell_size_check=ON");
        return true;
    }

    void close()
    {
        if (myHandle)
            sqlite3_close_v2(myHandle);
        myHandle = nullptr;
    }

    sqlite3* handle() const { return myHandle; }

    // Runs the statement until it gives no more rows; true when it ended without error.
    bool execute(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(myHandle, sql, -1, &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            return false;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE;
    }

    // The first column of the first row as an integer; the fallback when there is none.
    qint64 integer(const char* sql, qint64 fallback) const
    {
        sqlite3_stmt* statement = nullptr;
        qint64 value = fallback;
        if (sqlite3_prepare_v2(myHandle, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* myHandle = nullptr;
};

// The first error met while rescuing; later ones add nothing for the log.
struct RescueError
{
    int code = SQLITE_OK;
    QString message;

    void note(sqlite3* db)
    {
        if (code != SQLITE_OK)
            return;
        code = sqlite3_errcode(db);
        message = QString::fromUtf8(sqlite3_errmsg(db));
        if (code == SQLITE_OK)
            code = SQLITE_ERROR;
    }
};

// The row ids of the entries that can still be found. A damaged page ends a scan,
// so the table is walked from both ends and through the index on the names,
// whose pages lie elsewhere in the file.
std::set<qint64> reachableRowIds(sqlite3* source, RescueError& error)
{
    static const char* const scans[] = {
        "SELECT rowid FROM Files NOT INDEXED ORDER BY rowid",
        "SELECT rowid FROM Files NOT INDEXED ORDER BY rowid DESC",
        "SELECT rowid FROM Files ORDER BY Filename",
        "SELECT rowid FROM Files ORDER BY Filename DESC",
    };
    std::set<qint64> ids;
    for (const char* sql : scans) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(source, sql, -1, &statement, nullptr) != SQLITE_OK) {
            error.note(source);
            sqlite3_finalize(statement);
            continue;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW)
            ids.insert(sqlite3_column_int64(statement, 0));
        if (result != SQLITE_DONE)
            error.note(source);
        sqlite3_finalize(statement);
    }
    return ids;
}

void copyPragma(const Connection& source, const Connection& target, const char* name)
{
    const qint64 value = source.integer(QByteArray("PRAGMA ").append(name).constData(), -1);
    if (value >= 0)
        target.execute(QByteArray("PRAGMA ").append(name).append('=').append(QByteArray::number(value)).constData());
}

} // namespace

RkMonolithFileRecover::RkMonolithFileRecover(const QString& path)
    : myPath(path)
    , myThread(new QThread)
{
    myThread->setObjectName(QStringLiteral("MonolithFileRecover"));
    moveToThread(myThread);
    myThread->start(QThread::InheritPriority);
}

RkMonolithFileRecover::~RkMonolithFileRecover()
{
    myThread->quit();
    if (!myThread->wait(3000)) {
        myThread->terminate();
        myThread->wait();
    }
    delete myThread;
}

QString RkMonolithFileRecover::repairedPath() const
{
    return myPath + QStringLiteral(".fixed.lqfx");
}

QString RkMonolithFileRecover::backupPath() const
{
    return myPath + QStringLiteral(".backup");
}

bool RkMonolithFileRecover::isSuccess() const
{
    return mySuccess;
}

void RkMonolithFileRecover::cancel()
{
    myCancelled = true;
}

bool RkMonolithFileRecover::isOk(bool integrityCheck)
{
    QFile file(myPath);
    if (!file.exists() || file.size() <= 31)
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray head = file.read(16);
    file.close();
    if (QString::fromLatin1(head.left(15)) != QLatin1String("SQLite format 3"))
        return true;

    bool ok = false;
    Connection db;
    if (db.open(myPath, false)) {
        sqlite3_stmt* statement = nullptr;
        const char* sql = integrityCheck ? "PRAGMA integrity_check"
                                         : "SELECT Data FROM Files where Filename='data.lqf'";
        if (sqlite3_prepare_v2(db.handle(), sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW) {
            if (integrityCheck) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                ok = text && qstrcmp(text, "ok") == 0;
            } else {
                const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, 0));
                const int size = sqlite3_column_bytes(statement, 0);
                const int headSize = int(qstrlen(documentHead));
                ok = data && size >= headSize && memcmp(data, documentHead, size_t(headSize)) == 0;
            }
        }
        sqlite3_finalize(statement);
        db.close();
    }
    RkLogger::instance()->legacyLog(
        QStringLiteral("STATISTICS:lqfx ACTION:recoveryStatus VALUE:%1").arg(ok ? 1 : 0), false);
    return ok;
}

void RkMonolithFileRecover::recover()
{
    runRecovery();
    emit done();
}

bool RkMonolithFileRecover::runRecovery()
{
    RkMonolithFile::closeAll();

    Connection source;
    if (!source.open(myPath, false))
        return false;

    // SQLite as shipped here has no recovery extension: the rescue reads, row by
    // row, every entry SQLite can still reach into a fresh database. Rows that
    // cannot take their place there are kept in "lost_and_found", as the extension
    // would keep them. A repaired file left by an earlier run would mix with this one.
    const QString repaired = repairedPath();
    QFile::remove(repaired + QStringLiteral("-journal"));
    if (QFileInfo::exists(repaired) && !QFile::remove(repaired))
        return false;
    Connection target;
    if (!target.open(repaired, true))
        return false;
    emit progress(1);
    if (myCancelled)
        return false;

    RescueError error;
    copyPragma(source, target, "page_size");
    copyPragma(source, target, "auto_vacuum");
    if (!target.execute(containerTable))
        return false;
    copyPragma(source, target, "application_id");
    copyPragma(source, target, "user_version");

    const std::set<qint64> ids = reachableRowIds(source.handle(), error);
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* place = nullptr;
    sqlite3_stmt* keep = nullptr;
    target.execute("BEGIN");
    if (sqlite3_prepare_v2(source.handle(), "SELECT Filename, Data, LastModified FROM Files WHERE rowid=?", -1,
                           &read, nullptr) != SQLITE_OK)
        error.note(source.handle());
    sqlite3_prepare_v2(target.handle(), "INSERT INTO Files (rowid, Filename, Data, LastModified) VALUES (?,?,?,?)",
                       -1, &place, nullptr);
    for (auto id = ids.begin(); read && place && id != ids.end() && !myCancelled; ++id) {
        sqlite3_bind_int64(read, 1, *id);
        const int found = sqlite3_step(read);
        if (found == SQLITE_ROW) {
            sqlite3_stmt* into = place;
            for (int attempt = 0; attempt < 2 && into; ++attempt) {
                sqlite3_bind_int64(into, 1, *id);
                for (int column = 0; column < 3; ++column)
                    sqlite3_bind_value(into, column + 2, sqlite3_column_value(read, column));
                const bool stored = sqlite3_step(into) == SQLITE_DONE;
                sqlite3_reset(into);
                sqlite3_clear_bindings(into);
                if (stored)
                    break;
                // The entry cannot take its place (its name is taken): keep it aside.
                if (!keep) {
                    target.execute("CREATE TABLE lost_and_found(id INTEGER PRIMARY KEY, c0, c1, c2)");
                    sqlite3_prepare_v2(target.handle(), "INSERT INTO lost_and_found VALUES (?,?,?,?)", -1, &keep,
                                       nullptr);
                }
                into = keep;
            }
        } else if (found != SQLITE_DONE) {
            error.note(source.handle());
        }
        sqlite3_reset(read);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(place);
    sqlite3_finalize(keep);
    target.execute("COMMIT");
    if (myCancelled)
        return false;

    emit progressText(tr("Projektdatei reparieren"));
    emit progress(2);
    if (error.code != SQLITE_OK)
        qDebug().noquote() << "sql error: " << error.message << error.code;

    target.close();
    if (myCancelled)
        return false;
    emit progress(3);

    source.close();
    if (!target.open(repaired, false))
        return false;
    if (target.integer("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lost_and_found'", 0) == 1) {
        emit progressText(tr("Projektdatei reparieren: Daten verschieben"));
        // Row by row: an entry whose name is taken stays out, the others go in.
        target.execute("INSERT OR IGNORE INTO Files (Filename, Data, LastModified) "
                       "SELECT c0, c1, c2 FROM 'lost_and_found' ORDER BY id");
        if (myCancelled)
            return false;
        emit progress(4);
        target.execute("drop table 'lost_and_found'");
        if (myCancelled)
            return false;
        emit progress(5);
        emit progressText(tr("Projektdatei reparieren: Speicher freigeben"));
        target.execute("vacuum");
    }
    target.close();
    emit progress(6);
    emit progressText(tr("Projektdatei reparieren: Aufräumen"));

    // A backup left by an earlier repair is not overwritten: the damaged container
    // and the repaired file then stay as they are, and the repair reports failure.
    const QString backup = backupPath();
    if (QFileInfo::exists(backup) || !QFile::rename(myPath, backup)) {
        qWarning().noquote() << "-- repair: could not keep the damaged container as" << backup;
        return false;
    }

    const QString repairedContents = repaired + QStringLiteral("/Contents/");
    const QString contents = myPath + QStringLiteral("/Contents/");
    const QString document = QStringLiteral("data.lqf");
    {
        QFile in(repairedContents + document);
        QFile out(contents + document);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) {
            out.write(in.readAll());
            out.close();
        }
    }
    const QStringList entries = QDir(repairedContents).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Writing the document into the new container stored the container's empty
    // placeholder as the previous document; the rescued one takes its place.
    const QString previousDocument = document + QLatin1Char('~');
    if (entries.contains(previousDocument))
        QFile::remove(contents + previousDocument);
    for (const QString& entry : entries) {
        const QString destination = contents + entry;
        if (!QFileInfo::exists(destination))
            QFile::copy(repairedContents + entry, destination);
    }

    RkMonolithFile::close(QFileInfo(repaired));
    RkMonolithFile::close(QFileInfo(myPath));
    QFile::remove(repaired);
    mySuccess = true;
    return true;
}
