#include "RkSqliteConnection.h"

#include <QFile>

#include "RkSqliteStatement.h"

RkSqliteConnection::~RkSqliteConnection()
{
    close();
}

bool RkSqliteConnection::open(const QString& path, bool create)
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

void RkSqliteConnection::close()
{
    if (myHandle)
        sqlite3_close_v2(myHandle);
    myHandle = nullptr;
}

bool RkSqliteConnection::execute(const char* sql) const
{
    return RkSqliteStatement(myHandle, sql).run();
}

qint64 RkSqliteConnection::integer(const char* sql, qint64 fallback) const
{
    RkSqliteStatement statement(myHandle, sql);
    return statement.step() == SQLITE_ROW ? statement.int64(0) : fallback;
}
