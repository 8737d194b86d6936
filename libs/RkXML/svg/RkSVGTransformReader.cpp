#include "RkSVGTransformReader.h"

#include <QByteArray>
#include <QtMath>
#include <cmath>

namespace {

inline bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

inline void skipSpaces(const QChar*& position)
{
    while (position->isSpace())
        ++position;
}

// True when the text at the read position begins with the keyword; the
// position is then moved past it.
bool readKeyword(const QChar*& position, QLatin1StringView keyword)
{
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        if (position[i].unicode() != uchar(keyword[i].toLatin1()))
            return false;
    }
    position += keyword.size();
    return true;
}

enum class Entry { None, Matrix, Translate, Rotate, Scale, SkewX, SkewY };

Entry readEntryKeyword(const QChar*& position)
{
    // Each keyword is compared character by character; a mismatch stops at the
    // text's terminating null at the latest.
    if (readKeyword(position, QLatin1StringView("matrix")))
        return Entry::Matrix;
    if (readKeyword(position, QLatin1StringView("translate")))
        return Entry::Translate;
    if (readKeyword(position, QLatin1StringView("rotate")))
        return Entry::Rotate;
    if (readKeyword(position, QLatin1StringView("scale")))
        return Entry::Scale;
    if (readKeyword(position, QLatin1StringView("skewX")))
        return Entry::SkewX;
    if (readKeyword(position, QLatin1StringView("skewY")))
        return Entry::SkewY;
    return Entry::None;
}

} // namespace

double RkSVGTransformReader::toDouble(const QChar*& position)
{
    constexpr int superMaxLength = 255;
    char text[superMaxLength + 1];
    int length = 0;
    bool negative = false;
    bool exponent = false;
    int digits = 0;

    if (*position == u'-') {
        negative = true;
        text[length++] = '-';
        ++position;
    } else if (*position == u'+') {
        ++position;
    }
    while (length < superMaxLength && isAsciiDigit(*position)) {
        text[length++] = char(position->unicode());
        ++position;
        ++digits;
    }
    int decimals = 0;
    if (length < superMaxLength && *position == u'.') {
        text[length++] = '.';
        ++position;
        while (length < superMaxLength && isAsciiDigit(*position)) {
            text[length++] = char(position->unicode());
            ++position;
            ++digits;
            ++decimals;
        }
    }
    // Only a lower-case "e" starts an exponent.
    if (length < superMaxLength && *position == u'e') {
        exponent = true;
        text[length++] = 'e';
        ++position;
        if (length < superMaxLength && (*position == u'-' || *position == u'+')) {
            text[length++] = char(position->unicode());
            ++position;
        }
        while (length < superMaxLength && isAsciiDigit(*position)) {
            text[length++] = char(position->unicode());
            ++position;
        }
    }
    text[length] = '\0';

    if (digits == 0 && !exponent)
        return 0.0; // a lone sign or point

    if (!exponent && length < 10) {
        // At most nine digits: exact as an integer, and one division by an exact
        // power of ten is rounded just as the general conversion rounds.
        qint64 value = 0;
        for (int i = 0; i < length; ++i) {
            if (text[i] >= '0' && text[i] <= '9')
                value = value * 10 + (text[i] - '0');
        }
        double result = double(value);
        if (decimals > 0)
            result /= std::pow(10.0, decimals);
        return negative ? -result : result;
    }

    const double value = QByteArray::fromRawData(text, length).toDouble();
    const float single = float(value);
    if (!std::isnormal(single))
        return 0.0;
    return value;
}

void RkSVGTransformReader::parseNumbersArray(const QChar*& position, Numbers& numbers)
{
    skipSpaces(position);
    while (isAsciiDigit(*position) || *position == u'-' || *position == u'+' || *position == u'.') {
        numbers.append(toDouble(position));
        skipSpaces(position);
        if (*position == u',')
            ++position;
        skipSpaces(position);
    }
}

QTransform RkSVGTransformReader::parseTransformationMatrix(const QString& transformList)
{
    QTransform matrix;
    if (transformList.isEmpty())
        return matrix;

    // utf16() guarantees the terminating null that the scanners stop at, also
    // for strings made from raw data.
    const QChar* position = reinterpret_cast<const QChar*>(transformList.utf16());
    const QChar* const end = position + transformList.size();
    while (position < end) {
        while (position < end && (position->isSpace() || *position == u','))
            ++position;
        if (position >= end)
            break;

        const Entry entry = readEntryKeyword(position);
        if (entry == Entry::None)
            break;
        skipSpaces(position);
        if (*position != u'(')
            break;
        ++position;
        Numbers numbers;
        parseNumbersArray(position, numbers);
        if (*position != u')')
            break;
        ++position;

        const qsizetype count = numbers.size();
        // Each entry applies to a point before the entries already read: Qt's
        // translate/rotate/scale/shear on the matrix do exactly that.
        switch (entry) {
        case Entry::Matrix:
            if (count != 6)
                return matrix;
            matrix = QTransform(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]) * matrix;
            break;
        case Entry::Translate:
            if (count == 1)
                matrix.translate(numbers[0], 0);
            else if (count == 2)
                matrix.translate(numbers[0], numbers[1]);
            else
                return matrix;
            break;
        case Entry::Rotate:
            if (count == 1) {
                matrix.rotate(numbers[0]);
            } else if (count == 3) {
                matrix.translate(numbers[1], numbers[2]);
                matrix.rotate(numbers[0]);
                matrix.translate(-numbers[1], -numbers[2]);
            } else {
                return matrix;
            }
            break;
        case Entry::Scale:
            if (count == 1)
                matrix.scale(numbers[0], numbers[0]);
            else if (count == 2)
                matrix.scale(numbers[0], numbers[1]);
            else
                return matrix;
            break;
        case Entry::SkewX:
            if (count != 1)
                return matrix;
            matrix.shear(std::tan(qDegreesToRadians(numbers[0])), 0);
            break;
        case Entry::SkewY:
            if (count != 1)
                return matrix;
            matrix.shear(0, std::tan(qDegreesToRadians(numbers[0])));
            break;
        case Entry::None:
            return matrix;
        }
    }
    return matrix;
}

QTransform RkSVGTransformReader::transformMatrix(const QDomElement& element)
{
    static const QString theTransform = QStringLiteral("transform");
    QTransform result;
    QDomNode current = element;
    while (current.isElement()) {
        const QDomElement currentElement = current.toElement();
        if (currentElement.hasAttribute(theTransform))
            result = result * parseTransformationMatrix(currentElement.attribute(theTransform));
        current = current.parentNode();
    }
    return result;
}
