#include "RkMonolithFileRecover.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>
#include <set>

#include <sqlite3.h>

#include "RkLogger.h"
#include "RkMonolithFile.h"
#include "RkSqliteConnection.h"
#include "RkSqliteStatement.h"

namespace {

const char* const documentHead = "<?xml ";
const char* const containerTable = "CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)";

using Connection = RkSqliteConnection;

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

void warnStep(const char* what, sqlite3* db)
{
    qWarning().noquote() << "-- repair:" << what << (db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
}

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
        RkSqliteStatement statement(source, sql);
        if (!statement.isValid()) {
            error.note(source);
            continue;
        }
        int result = SQLITE_ROW;
        while ((result = statement.step()) == SQLITE_ROW)
            ids.insert(statement.int64(0));
        if (result != SQLITE_DONE)
            error.note(source);
    }
    return ids;
}

void copyPragma(const Connection& source, const Connection& target, const char* name)
{
    const qint64 value = source.integer(QByteArray("PRAGMA ").append(name).constData(), -1);
    if (value >= 0)
        target.execute(QByteArray("PRAGMA ").append(name).append('=').append(QByteArray::number(value)).constData());
}

// A fresh rescue file with the container's table and the source's page layout.
bool startRescueFile(const Connection& source, Connection& target, const QString& path)
{
    // A rescue file left by an earlier run would mix with this one.
    QFile::remove(path + QStringLiteral("-journal"));
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        qWarning().noquote() << "-- repair: could not remove the earlier rescue file" << path;
        return false;
    }
    if (!target.open(path, true)) {
        warnStep("could not create the rescue file", nullptr);
        return false;
    }
    copyPragma(source, target, "page_size");
    copyPragma(source, target, "auto_vacuum");
    if (!target.execute(containerTable)) {
        warnStep("could not create the table of the rescue file:", target.handle());
        return false;
    }
    copyPragma(source, target, "application_id");
    copyPragma(source, target, "user_version");
    return true;
}

// Copies every reachable row into the rescue file in one transaction. Rows whose
// name is taken are kept in "lost_and_found". False when the rescue file refuses
// a write for any other reason (a full disk) or the transaction does not commit.
bool rescueRows(const Connection& source, const Connection& target, const std::atomic<bool>& cancelled,
                RescueError& error)
{
    const std::set<qint64> ids = reachableRowIds(source.handle(), error);
    RkSqliteStatement read(source.handle(), "SELECT Filename, Data, LastModified FROM Files WHERE rowid=?");
    if (!read.isValid()) {
        error.note(source.handle());
        return true; // nothing readable: an empty rescue
    }
    if (!target.execute("BEGIN")) {
        warnStep("could not begin writing the rescue file:", target.handle());
        return false;
    }
    RkSqliteStatement place(target.handle(),
                            "INSERT INTO Files (rowid, Filename, Data, LastModified) VALUES (?,?,?,?)");
    RkSqliteStatement keep;
    bool ok = place.isValid();
    for (auto id = ids.begin(); ok && id != ids.end() && !cancelled; ++id) {
        RkSqliteStatement::Run reading(read);
        read.bindInt64(1, *id);
        const int found = read.step();
        if (found != SQLITE_ROW) {
            if (found != SQLITE_DONE)
                error.note(source.handle());
            continue;
        }
        const auto store = [&](RkSqliteStatement& into) {
            RkSqliteStatement::Run writing(into);
            into.bindInt64(1, *id);
            for (int column = 0; column < 3; ++column)
                into.bindValue(column + 2, sqlite3_column_value(read.get(), column));
            return into.step();
        };
        int result = store(place);
        if (result == SQLITE_CONSTRAINT) {
            // The entry cannot take its place (its name is taken): keep it aside.
            if (!keep.isValid()) {
                target.execute("CREATE TABLE lost_and_found(id INTEGER PRIMARY KEY, c0, c1, c2)");
                keep = RkSqliteStatement(target.handle(), "INSERT INTO lost_and_found VALUES (?,?,?,?)");
            }
            result = store(keep);
        }
        if (result != SQLITE_DONE) {
            warnStep("could not write a rescued entry:", target.handle());
            ok = false;
        }
    }
    if (!ok || cancelled) {
        target.execute("ROLLBACK");
        return false;
    }
    if (!target.execute("COMMIT")) {
        warnStep("could not commit the rescue file:", target.handle());
        target.execute("ROLLBACK");
        return false;
    }
    return true;
}

// The whole content of a file, as the file classes read it; nothing when it
// cannot be opened.
std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool writeWhole(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool written = file.write(content) == content.size();
    file.close();
    return written && file.error() == QFile::NoError;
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
    // A repair that runs stops at its next check; killing the thread instead could
    // leave the container half moved.
    myCancelled = true;
    myThread->quit();
    if (QThread::currentThread() == myThread) {
        // Deleted from its own thread: the thread object goes once the thread is done.
        QObject::connect(myThread, &QThread::finished, myThread, &QObject::deleteLater);
        return;
    }
    myThread->wait();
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
        RkSqliteStatement statement(db.handle(), integrityCheck
                                                     ? "PRAGMA integrity_check"
                                                     : "SELECT Data FROM Files where Filename='data.lqf'");
        if (statement.step() == SQLITE_ROW) {
            if (integrityCheck) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
                ok = text && qstrcmp(text, "ok") == 0;
            } else {
                const auto* data = static_cast<const char*>(sqlite3_column_blob(statement.get(), 0));
                const int size = sqlite3_column_bytes(statement.get(), 0);
                const int headSize = int(qstrlen(documentHead));
                ok = data && size >= headSize && memcmp(data, documentHead, size_t(headSize)) == 0;
            }
        }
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
    // would keep them.
    const QString repaired = repairedPath();
    Connection target;
    if (!startRescueFile(source, target, repaired))
        return false;
    emit progress(1);
    if (myCancelled)
        return false;

    RescueError error;
    if (!rescueRows(source, target, myCancelled, error) || myCancelled)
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
    if (!target.open(repaired, false) || !placeLostRows(target))
        return false;
    target.close();
    emit progress(6);
    emit progressText(tr("Projektdatei reparieren: Aufräumen"));
    return replaceContainer();
}

bool RkMonolithFileRecover::placeLostRows(RkSqliteConnection& target)
{
    if (target.integer("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='lost_and_found'", 0) != 1)
        return true;
    emit progressText(tr("Projektdatei reparieren: Daten verschieben"));
    // Row by row: an entry whose name is taken stays out, the others go in.
    if (!target.execute("INSERT OR IGNORE INTO Files (Filename, Data, LastModified) "
                        "SELECT c0, c1, c2 FROM 'lost_and_found' ORDER BY id")) {
        warnStep("could not move the kept rows:", target.handle());
        return false;
    }
    if (myCancelled)
        return false;
    emit progress(4);
    if (!target.execute("drop table 'lost_and_found'")) {
        warnStep("could not drop the kept rows:", target.handle());
        return false;
    }
    if (myCancelled)
        return false;
    emit progress(5);
    emit progressText(tr("Projektdatei reparieren: Speicher freigeben"));
    // Only gives space back: the rescue file is whole without it.
    if (!target.execute("vacuum"))
        warnStep("could not compact the rescue file:", target.handle());
    return true;
}

bool RkMonolithFileRecover::replaceContainer()
{
    // A backup left by an earlier repair is not overwritten: the damaged container
    // and the repaired file then stay as they are, and the repair reports failure.
    const QString backup = backupPath();
    if (QFileInfo::exists(backup) || !QFile::rename(myPath, backup)) {
        qWarning().noquote() << "-- repair: could not keep the damaged container as" << backup;
        return false;
    }
    const QString repaired = repairedPath();
    const bool built = buildContainer();
    RkMonolithFile::close(QFileInfo(repaired));
    RkMonolithFile::close(QFileInfo(myPath));
    if (!built) {
        // Back to where the repair started; the rescue file stays for another try.
        qWarning().noquote() << "-- repair: the rebuilt container is incomplete; the damaged one is put back";
        if ((QFileInfo::exists(myPath) && !QFile::remove(myPath)) || !QFile::rename(backup, myPath))
            qWarning().noquote() << "-- repair: could not put the damaged container back from" << backup;
        return false;
    }
    if (!QFile::remove(repaired))
        qWarning().noquote() << "-- repair: could not remove the rescue file" << repaired;
    mySuccess = true;
    return true;
}

bool RkMonolithFileRecover::buildContainer()
{
    const QString repairedContents = repairedPath() + QStringLiteral("/Contents/");
    const QString contents = myPath + QStringLiteral("/Contents/");
    const QString document = QStringLiteral("data.lqf");

    // Writing the document makes the new container (table and placeholder).
    const std::optional<QByteArray> rescuedDocument = readWhole(repairedContents + document);
    if (!rescuedDocument || !writeWhole(contents + document, *rescuedDocument) || !QFileInfo::exists(myPath)) {
        qWarning().noquote() << "-- repair: could not write the document into" << myPath;
        return false;
    }
    const QStringList entries = QDir(repairedContents).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Writing the document stored the new container's placeholder as the previous
    // document; the rescued one takes its place.
    const QString previousDocument = document + QLatin1Char('~');
    if (entries.contains(previousDocument) && !QFile::remove(contents + previousDocument)) {
        qWarning().noquote() << "-- repair: could not replace the previous document in" << myPath;
        return false;
    }
    for (const QString& entry : entries) {
        const QString destination = contents + entry;
        if (QFileInfo::exists(destination))
            continue;
        const std::optional<QByteArray> content = readWhole(repairedContents + entry);
        if (!content || !writeWhole(destination, *content)) {
            qWarning().noquote() << "-- repair: could not copy" << entry << "into" << myPath;
            return false;
        }
    }
    return verifyContainer(entries);
}

bool RkMonolithFileRecover::verifyContainer(const QStringList& entries)
{
    // Read back through fresh connections: what the repair leaves is what is on disk.
    RkMonolithFile::close(QFileInfo(myPath));
    const QString repairedContents = repairedPath() + QStringLiteral("/Contents/");
    const QString contents = myPath + QStringLiteral("/Contents/");
    for (const QString& entry : entries) {
        const std::optional<QByteArray> expected = readWhole(repairedContents + entry);
        const std::optional<QByteArray> stored = readWhole(contents + entry);
        if (!expected || !stored || *expected != *stored || !QFileInfo::exists(contents + entry)) {
            qWarning().noquote() << "-- repair: the rebuilt container differs in" << entry;
            return false;
        }
    }
    return true;
}
