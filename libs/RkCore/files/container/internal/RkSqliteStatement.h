#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include "RkCoreExport.h"

// One prepared SQLite statement, finalised when it goes out of scope. Statements
// that are kept for reuse are stepped inside a Run, which resets them and clears
// their bindings when it ends, so that no finished statement keeps a read
// transaction (and with it a lock on the file) open.
class RKCORE_EXPORT RkSqliteStatement
{
public:
    RkSqliteStatement() = default;
    // persistent: the statement is kept and reused for many runs.
    RkSqliteStatement(sqlite3* db, const char* sql, bool persistent = false);
    ~RkSqliteStatement();
    RkSqliteStatement(RkSqliteStatement&& other) noexcept;
    RkSqliteStatement& operator=(RkSqliteStatement&& other) noexcept;
    RkSqliteStatement(const RkSqliteStatement&) = delete;
    RkSqliteStatement& operator=(const RkSqliteStatement&) = delete;

    bool isValid() const { return myStatement != nullptr; }
    // The result of preparing: SQLITE_OK for a valid statement.
    int prepareResult() const { return myPrepareResult; }
    sqlite3_stmt* get() const { return myStatement; }
    void finalize();

    // Text is bound as UTF-16 without a copy: the text must live until the run ends.
    void bindText(int index, const QString& text);
    // The bytes are bound without a copy: they must live until the run ends.
    void bindBlob(int index, const char* data, qint64 size);
    void bindInt64(int index, qint64 value);
    void bindValue(int index, sqlite3_value* value);

    int step();
    // Steps until the statement gives no more rows; true when it ended without error.
    bool run();
    void reset();

    qint64 int64(int column) const;
    QString text(int column) const;
    QByteArray bytes(int column) const;

    // Resets the statement when the scope ends.
    class Run
    {
    public:
        explicit Run(RkSqliteStatement& statement)
            : myStatement(statement)
        {
        }
        ~Run() { myStatement.reset(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        RkSqliteStatement& myStatement;
    };

private:
    sqlite3_stmt* myStatement = nullptr;
    int myPrepareResult = SQLITE_MISUSE;
};
