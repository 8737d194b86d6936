#pragma once

#include <QHash>
#include <QString>
#include <QTest>

#include <functional>
#include <type_traits>
#include <utility>

#include "RkEnumToStringTable.h"

// One table test for the keyword wrappers (the RkEnumWrapper classes): each
// row names a wrapper type, a text it reads (null: nothing read), the value
// expected, and the written form of that value (null: nothing written), by
// encode() or, for a list form, by encodeCSV(). A written list form reads back
// as the value.
namespace RkKeywordWrapperTable {

enum Form { Keyword, List };

struct Codec
{
    std::function<qint64(const QString&)> read;
    std::function<QString(qint64, Form)> write;
};

template <class W>
Codec codecOf()
{
    using E = std::decay_t<decltype(std::declval<const W&>().value())>;
    using Table = RkEnumToStringTable<E>;
    // Read as the wrapper reads a text: its constructor where it has one, else decodeCSV().
    return Codec{[](const QString& text) {
                     if constexpr (std::is_constructible_v<W, const QString&>)
                         return qint64(Table::raw(W(text).value()));
                     else
                         return qint64(Table::raw(W().decodeCSV(text)));
                 },
                 [](qint64 value, Form form) {
                     const W wrapper(Table::fromRaw(typename Table::Raw(value)));
                     return form == List ? wrapper.encodeCSV() : QString(wrapper.encode());
                 }};
}

inline void addColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("form");
}

inline void row(const char* type, const QString& text, qint64 value, const QString& written = QString(),
                Form form = Keyword)
{
    const QString read = text.isNull() ? QString("-") : "'" + text + "'";
    const QString out = written.isNull() ? QString("-") : (form == List ? "list '" : "'") + written + "'";
    QTest::addRow("%s %s %lld %s", type, qPrintable(read), static_cast<long long>(value), qPrintable(out))
        << QString(type) << text << value << written << int(form);
}

inline void check(const QHash<QString, Codec>& codecs)
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QFETCH(QString, written);
    QFETCH(int, form);
    const Codec codec = codecs.value(type);
    QVERIFY2(codec.read, qPrintable("no codec for " + type));
    if (!text.isNull())
        QCOMPARE(codec.read(text), value);
    if (!written.isNull()) {
        QCOMPARE(codec.write(value, Form(form)), written);
        if (form == List && !written.isEmpty())
            QCOMPARE(codec.read(written), value);
    }
}

} // namespace RkKeywordWrapperTable
