#include "RkMonolithConnection.h"

#include <QDebug>
#include <QSqlDriver>
#include <QVariant>

namespace {

constexpr int placeholderSize = 4194304;

const char* const statementTexts[] = {
    // Fetch: the row, its stored length, whether it is read through blob I/O, and
    // otherwise the value itself; length() and typeof() do not load the value.
    "SELECT rowid, length(Data), typeof(Data)='blob' AND length(Data)>262144, "
    "CASE WHEN typeof(Data)='blob' AND length(Data)>262144 THEN NULL ELSE Data END "
    "FROM Files WHERE Filename = :filename",
    "SELECT length(data) from Files where Filename = :filename",
    "SELECT COUNT(1) from Files where Filename = :filename",
    "SELECT LastModified from Files where Filename = :filename",
    "SELECT rowid FROM Files WHERE Filename = 'data.lqf'",
    // Replacing the value of the row in place lets SQLite write the new value into
    // free pages before it frees the old ones, so that the old value needs no copy
    // in the rollback journal.
    "UPDATE Files SET Data = :data, LastModified = :lastModified WHERE Filename = :filename",
    "INSERT INTO Files (Filename, Data, LastModified) VALUES (:filename, :data, :lastModified)",
    "DELETE FROM Files WHERE Filename = :filename",
    "UPDATE Files SET Filename = :newName WHERE Filename = :filename",
    "SELECT Filename from Files",
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};
static_assert(std::size(statementTexts) == RkMonolithConnection::StatementCount);

sqlite3* nativeHandle(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

RkMonolithConnection::RkMonolithConnection(const QString& key, const QString& databasePath)
    : myKey(key)
    , myDatabasePath(databasePath)
{
}

RkMonolithConnection::~RkMonolithConnection()
{
    // Closed by its thread's end or by closeAll; what is left here runs no SQL.
    for (RkSqliteStatement& statement : myStatements)
        statement.finalize();
}

bool RkMonolithConnection::open(bool autoVacuum)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), myKey);
        db.setDatabaseName(myDatabasePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        if (db.open()) {
            myHandle = nativeHandle(db);
            myDatabase = db;
        }
    }
    if (!myDatabase || !myHandle) {
        myDatabase.reset();
        myHandle = nullptr;
        QSqlDatabase::removeDatabase(myKey);
        return false;
    }
    myOpen.store(true, std::memory_order_release);

    // A container may come from anywhere: its schema must not run code with side
    // effects, it must not be able to corrupt itself through us, and broken pages
    // are detected when they are read.
    sqlite3_db_config(myHandle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(myHandle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(myHandle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(myHandle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    execute("PRAGMA cell_size_check=ON");
    execute("PRAGMA cache_size=-40000");
    // Zeroing every freed page of a replaced photo would write it twice more (into
    // the file and into the journal); freed pages are overwritten when reused and
    // removed by auto-vacuum.
    execute("PRAGMA secure_delete=FAST");
    if (autoVacuum)
        execute("PRAGMA auto_vacuum=1");

    bool ready = false;
    {
        RkSqliteStatement check(myHandle, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='Files'");
        const int result = check.step();
        if (result == SQLITE_ROW)
            ready = check.int64(0) == 1;
        else
            qWarning().noquote() << QStringLiteral("Fehler beim Schreiben der lqf Datei: %1")
                                        .arg(check.isValid() ? sqlite3_errcode(myHandle) : check.prepareResult());
    }
    if (!ready) {
        execute("CREATE TABLE Files(Filename TEXT PRIMARY KEY,Data BLOB,LastModified INTEGER)");
        QByteArray placeholder(placeholderSize, char(0xFB));
        placeholder[0] = '\0';
        const QString name = QStringLiteral("data.lqf");
        RkSqliteStatement& insert = statement(Insert);
        RkSqliteStatement::Run run(insert);
        insert.bindText(1, name);
        insert.bindBlob(2, placeholder.constData(), placeholder.size());
        insert.bindInt64(3, 0);
        insert.step();
        execute("PRAGMA application_id=1447379535");
    }
    return true;
}

void RkMonolithConnection::close()
{
    if (!myOpen.exchange(false, std::memory_order_acq_rel))
        return;
    // The driver cannot close SQLite's handle while statements of ours are left.
    for (RkSqliteStatement& statement : myStatements)
        statement.finalize();
    myHandle = nullptr;
    if (myDatabase)
        myDatabase->close();
    myDatabase.reset();
    QSqlDatabase::removeDatabase(myKey);
}

QSqlDatabase RkMonolithConnection::database() const
{
    return myDatabase ? *myDatabase : QSqlDatabase();
}

RkSqliteStatement& RkMonolithConnection::statement(Statement which)
{
    RkSqliteStatement& statement = myStatements[which];
    if (!statement.isValid() && myHandle)
        statement = RkSqliteStatement(myHandle, statementTexts[which], true);
    return statement;
}

void RkMonolithConnection::execute(const char* sql)
{
    RkSqliteStatement(myHandle, sql).run();
}
