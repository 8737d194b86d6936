#include "RkEncoder.h"

#include <QDebug>
#include <QList>

#include <cstdlib>

namespace {

constexpr int minimumPairs = 20;
constexpr int maximumLength = 999;

bool readNumber(QStringView digits, int& value)
{
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool ok = false;
    value = digits.toInt(&ok);
    return ok;
}

// At most one byte, from the C library's generator.
int randomByte()
{
    return std::rand() % 256;
}

} // namespace

QString RkEncoder::encodeString(const QString& text) const
{
    if (text.size() > maximumLength) {
        qWarning() << "RkEncoder: a text of" << text.size() << "characters does not fit the form";
        return QString();
    }
    const qsizetype count = qMax<qsizetype>(text.size(), minimumPairs);
    QList<QString> numbers;
    numbers.reserve(count * 2);
    qsizetype width = 1;
    for (qsizetype i = 0; i < count; ++i) {
        const int value = i < text.size() ? text.at(i).unicode() : randomByte();
        const int pad = randomByte();
        numbers.append(QString::number(pad));
        numbers.append(QString::number(value ^ pad));
        width = qMax(width, qMax(numbers.at(numbers.size() - 2).size(), numbers.last().size()));
    }
    QString result = QString::number(width).rightJustified(2, u'0');
    for (const QString& number : numbers)
        result += number.rightJustified(width, u'0');
    result += QString::number(text.size()).rightJustified(3, u'0');
    return result;
}

QString RkEncoder::decodeString(const QString& scrambled) const
{
    if (scrambled.size() < 5)
        return QString();
    int width = 0;
    int count = 0;
    if (!readNumber(QStringView(scrambled).left(2), width) || !readNumber(QStringView(scrambled).right(3), count)
        || width == 0)
        return QString();
    const QStringView pairs = QStringView(scrambled).mid(2, scrambled.size() - 5);
    QString text;
    qsizetype at = 0;
    while (count > 0 && at + 2 * width <= pairs.size()) {
        int pad = 0;
        int masked = 0;
        if (!readNumber(pairs.mid(at, width), pad) || !readNumber(pairs.mid(at + width, width), masked))
            return QString();
        text.append(QChar(char16_t((pad ^ masked) & 0xFF)));
        at += 2 * width;
        --count;
    }
    return text;
}
