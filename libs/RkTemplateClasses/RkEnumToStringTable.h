#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <typeinfo>

#include "RkEnumRaw.h"

// Separator of keyword lists.
static const QString KOMMA = QStringLiteral(",");

// Keywords under which the values of one enumeration are written and read.
// Filled once by the enumeration's fillTable() and never changed afterwards.
template <class E>
class RkEnumToStringTable
{
public:
    using Raw = typename RkEnumRaw<E>::Type;

    static Raw raw(E e) { return RkEnumRaw<E>::toRaw(e); }
    static E fromRaw(Raw r) { return RkEnumRaw<E>::fromRaw(r); }

    // Lower-cased keyword -> value; all accepted keywords, aliases included.
    QHash<QString, E> myKeywordToEnum;
    // Value -> the first keyword inserted for it, capitals kept: what is written.
    QHash<Raw, QString> myEnumToKeyword;
    QString myDefaultKeyword;
    E myDefaultEnum = fromRaw(0);

    void insert(const QString& keyword, E value)
    {
        myKeywordToEnum.insert(keyword.toLower(), value);
        if (!myEnumToKeyword.contains(raw(value)))
            myEnumToKeyword.insert(raw(value), keyword);
    }

    E decode(const QString& text, E fallback) const
    {
        return myKeywordToEnum.value(text.trimmed().toLower(), fallback);
    }

    E decodeOneElement(const QString& text, bool warn) const
    {
        const QString key = text.trimmed().toLower();
        auto it = myKeywordToEnum.constFind(key);
        if (it != myKeywordToEnum.constEnd())
            return it.value();
        if (warn && !text.isEmpty())
            qWarning() << "undecodable:" << text << "(using default in" << typeid(E).name() << ")";
        return myDefaultEnum;
    }

    E decodeCSV(const QString& text) const
    {
        Raw result = 0;
        const QStringList parts = text.split(KOMMA, Qt::KeepEmptyParts);
        for (const QString& part : parts)
            result |= raw(decode(part, myDefaultEnum));
        return fromRaw(result);
    }

    const QString& encode(E value) const
    {
        const auto it = myEnumToKeyword.constFind(raw(value));
        return it != myEnumToKeyword.constEnd() ? it.value() : myDefaultKeyword;
    }

    QList<E> splitToBitsSorted(E value) const
    {
        QList<E> bits;
        Raw v = raw(value);
        if (v <= 0)
            return bits;
        for (Raw bit = 1; v != 0; bit <<= 1) {
            if (v & bit) {
                bits.append(fromRaw(bit));
                v &= ~bit;
            }
        }
        return bits;
    }

    QSet<E> splitToBits(E value) const
    {
        QSet<E> bits;
        for (E bit : splitToBitsSorted(value))
            bits.insert(bit);
        return bits;
    }

    QStringList encodeAsList(E value) const
    {
        QStringList list;
        for (E bit : splitToBitsSorted(value))
            list.append(encode(bit));
        return list;
    }

    QString encodeCSV(E value) const
    {
        const QStringList list = encodeAsList(value);
        return list.isEmpty() ? myDefaultKeyword : list.join(QStringLiteral(", "));
    }

    QStringList allPossibleKeywords(E value) const
    {
        QStringList result;
        for (E bit : splitToBitsSorted(value)) {
            QStringList group;
            for (auto it = myKeywordToEnum.constBegin(); it != myKeywordToEnum.constEnd(); ++it)
                if (raw(it.value()) == raw(bit))
                    group.append(it.key());
            std::sort(group.begin(), group.end());
            result += group;
        }
        return result;
    }
};
