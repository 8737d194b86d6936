#pragma once

#include <QString>
#include <QTest>
#include <initializer_list>

// Rows of an enumeration's key table: the key, its value and whether encoding
// writes this key (false for aliases that are only read).
struct RkEnumTableRow
{
    const char* key;
    qint64 value;
    bool written;
};

inline void addEnumTableRows(std::initializer_list<RkEnumTableRow> rows)
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("written");
    for (const RkEnumTableRow& row : rows)
        QTest::newRow(row.key) << QString::fromUtf8(row.key) << row.value << row.written;
}

// Every key decodes to its value, also in other case and with blanks around
// it; a written key is what its value encodes to.
template <class W>
void checkEnumTableRow()
{
    using Table = typename W::Table;
    QFETCH(QString, key);
    QFETCH(qint64, value);
    QFETCH(bool, written);
    QCOMPARE(qint64(Table::raw(W(key).value())), value);
    if (!key.isEmpty()) {
        QCOMPARE(qint64(Table::raw(W(QStringLiteral("  ") + key.toUpper() + QStringLiteral(" ")).value())), value);
        QCOMPARE(qint64(Table::raw(W(key.toLower()).value())), value);
    }
    if (written)
        QCOMPARE(W(Table::fromRaw(typename Table::Raw(value))).encode(), key);
}
