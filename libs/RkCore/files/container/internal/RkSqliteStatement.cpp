#include "RkSqliteStatement.h"

#include <utility>

RkSqliteStatement::RkSqliteStatement(sqlite3* db, const char* sql, bool persistent)
{
    if (!db)
        return;
    myPrepareResult =
        sqlite3_prepare_v3(db, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &myStatement, nullptr);
    if (myPrepareResult != SQLITE_OK)
        finalize();
    else if (!myStatement)
        myPrepareResult = SQLITE_MISUSE; // only white space or a comment
}

RkSqliteStatement::~RkSqliteStatement()
{
    finalize();
}

RkSqliteStatement::RkSqliteStatement(RkSqliteStatement&& other) noexcept
    : myStatement(std::exchange(other.myStatement, nullptr))
    , myPrepareResult(std::exchange(other.myPrepareResult, SQLITE_MISUSE))
{
}

RkSqliteStatement& RkSqliteStatement::operator=(RkSqliteStatement&& other) noexcept
{
    if (this != &other) {
        finalize();
        myStatement = std::exchange(other.myStatement, nullptr);
        myPrepareResult = std::exchange(other.myPrepareResult, SQLITE_MISUSE);
    }
    return *this;
}

void RkSqliteStatement::finalize()
{
    if (myStatement)
        sqlite3_finalize(myStatement);
    myStatement = nullptr;
}

void RkSqliteStatement::bindText(int index, const QString& text)
{
    sqlite3_bind_text16(myStatement, index, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_STATIC);
}

void RkSqliteStatement::bindBlob(int index, const char* data, qint64 size)
{
    // An empty value is a zero-length blob, not NULL.
    static const char none = 0;
    sqlite3_bind_blob64(myStatement, index, data ? data : &none, sqlite3_uint64(size), SQLITE_STATIC);
}

void RkSqliteStatement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(myStatement, index, value);
}

void RkSqliteStatement::bindValue(int index, sqlite3_value* value)
{
    sqlite3_bind_value(myStatement, index, value);
}

int RkSqliteStatement::step()
{
    return myStatement ? sqlite3_step(myStatement) : SQLITE_MISUSE;
}

bool RkSqliteStatement::run()
{
    int result = SQLITE_ROW;
    while ((result = step()) == SQLITE_ROW) {
    }
    return result == SQLITE_DONE;
}

void RkSqliteStatement::reset()
{
    if (myStatement) {
        sqlite3_reset(myStatement);
        sqlite3_clear_bindings(myStatement);
    }
}

qint64 RkSqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(myStatement, column);
}

QString RkSqliteStatement::text(int column) const
{
    const auto* data = static_cast<const char16_t*>(sqlite3_column_text16(myStatement, column));
    const int bytes = sqlite3_column_bytes16(myStatement, column);
    return data ? QString::fromUtf16(data, bytes / int(sizeof(char16_t))) : QString();
}

QByteArray RkSqliteStatement::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(myStatement, column));
    const int size = sqlite3_column_bytes(myStatement, column);
    return data ? QByteArray(data, size) : QByteArray();
}
