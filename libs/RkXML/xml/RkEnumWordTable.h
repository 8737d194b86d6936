#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <type_traits>

// Case-insensitive words for the values of a flag type, and whole comma-separated
// lists of them. Words are kept, and so written, in upper case.
template <class T>
class RkEnumWordTable
{
public:
    RkEnumWordTable() = default;

    void insert(const QString& word, T value)
    {
        const QString key = word.toUpper();
        if (!myWords.contains(key))
            myOrder.append(key);
        myWords.insert(key, value);
    }

    void setUnknownWord(const QString& word) { myUnknownWord = word; }
    QString unknownWord() const { return myUnknownWord; }
    void setUnknownValue(T value) { myUnknownValue = value; }
    T unknownValue() const { return myUnknownValue; }

    // Every part contributes its value; a part without entry (an empty one too)
    // contributes the value for unknown words.
    T fromCommaSeparatedString(const QString& text) const
    {
        quint64 bits = 0;
        const QStringList parts = text.toUpper().split(QLatin1Char(','));
        for (const QString& part : parts)
            bits |= toBits(myWords.value(part.trimmed().toUpper(), myUnknownValue));
        return T(typename Underlying<T>::type(bits));
    }

    // The words of the single-bit entries whose bit is set, the earliest inserted word
    // for each bit, in ascending bit order. Composite entries are never written.
    QString toCommaSeparatedString(T value) const
    {
        const quint64 bits = toBits(value);
        QStringList words;
        for (int bit = 0; bit < 64; ++bit) {
            const quint64 mask = quint64(1) << bit;
            if (!(bits & mask))
                continue;
            for (const QString& word : myOrder) {
                if (toBits(myWords.value(word)) == mask) {
                    words.append(word);
                    break;
                }
            }
        }
        return words.join(QLatin1Char(','));
    }

private:
    template <class U, class = void>
    struct Underlying {
        using type = U;
    };
    template <class U>
    struct Underlying<U, std::void_t<typename U::Int>> {
        using type = typename U::Int;
    };

    static quint64 toBits(T value)
    {
        if constexpr (requires { value.toInt(); })
            return quint64(quint32(value.toInt()));
        else
            return quint64(value);
    }

    QHash<QString, T> myWords;
    QStringList myOrder;
    QString myUnknownWord;
    T myUnknownValue{};
};
