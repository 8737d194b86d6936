#include "RkArticleVariants.h"

#include <QRegularExpression>
#include <algorithm>

#include "RkXMLParser.h"

namespace {
const QRegularExpression& separators()
{
    static const QRegularExpression pattern(QStringLiteral("[:|+]"));
    return pattern;
}

// The characters that the project-file form uses as separators, and the escape
// character itself.
const QString LQF_SPECIAL = QStringLiteral("%,:|+");

QString escapeLqf(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (LQF_SPECIAL.contains(c))
            result += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += c;
    }
    return result;
}

// Only the five escapes that escapeLqf writes are decoded; any other "%" stays,
// so texts written before escaping existed read as they always did.
QString unescapeLqf(const QString& text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size()) {
            bool ok = false;
            const ushort code = text.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok && LQF_SPECIAL.contains(QChar(code))) {
                result += QChar(code);
                i += 2;
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

bool hasControlCharacter(const QString& text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    return false;
}

RkArticleVariants fromPair(const QString& text, bool escaped)
{
    const QStringList parts = text.split(separators(), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return RkArticleVariants();
    RkArticleVariants variants;
    variants.insert(escaped ? unescapeLqf(parts.at(0)) : parts.at(0), escaped ? unescapeLqf(parts.at(1)) : parts.at(1));
    return variants;
}
} // namespace

RkArticleVariants::RkArticleVariants(const QString& key, const QString& value)
{
    if (!key.isEmpty() && !value.isEmpty())
        myMap.insert(key, value);
}

RkArticleVariants::RkArticleVariants(const QString& text)
{
    *this = fromPair(text, false);
}

RkArticleVariants::RkArticleVariants(const QDomElement& element)
{
    myMap.insert(RkXMLParser::attribute(element, QStringLiteral("key"), QString(), true),
                 RkXMLParser::attribute(element, QStringLiteral("value"), QString(), true));
}

RkArticleVariants::RkArticleVariants(const QJsonArray& array)
{
    for (const QJsonValue& entry : array) {
        QString text = entry.isString() ? entry.toString() : QString();
        text.remove(QStringLiteral("form_parameter-"));
        const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() == 2)
            myMap.insert(parts.at(0), parts.at(1));
    }
}

RkArticleVariants RkArticleVariants::createFromLQF(const QString& text)
{
    RkArticleVariants result;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const RkArticleVariants entry = fromPair(part, true);
        if (entry.isValid())
            result.insert(entry);
    }
    return result;
}

RkArticleVariants RkArticleVariants::blackJFBGiftBox()
{
    return RkArticleVariants(jfbGiftBoxColorKeyName(), blackJFBGiftBoxValue());
}

RkArticleVariants RkArticleVariants::confettiJFBGiftBox()
{
    return RkArticleVariants(jfbGiftBoxKeyName(), QStringLiteral("confetti"));
}

QString RkArticleVariants::coverColorKeyName() { return QStringLiteral("alcolor"); }
QString RkArticleVariants::coverFotoKeyName() { return QStringLiteral("coverphoto"); }
QString RkArticleVariants::pictureBoxKeyName() { return QStringLiteral("boxstyle"); }
QString RkArticleVariants::flyLeafKeyColorName() { return QStringLiteral("flyleafcolor"); }
QString RkArticleVariants::jfbGiftBoxColorKeyName() { return QStringLiteral("giftboxcolor"); }
QString RkArticleVariants::jfbGiftBoxKeyName() { return QStringLiteral("variant"); }
QString RkArticleVariants::cutoutKeyName() { return QStringLiteral("cutout"); }
QString RkArticleVariants::blackJFBGiftBoxValue() { return QStringLiteral("black"); }

QString RkArticleVariants::value(const QString& key, const QString& fallback) const
{
    return myMap.value(key, fallback);
}

QStringList RkArticleVariants::values() const
{
    QStringList result;
    for (const QString& key : keys())
        result.append(myMap.value(key));
    return result;
}

QStringList RkArticleVariants::keys() const
{
    QStringList result = myMap.keys();
    std::sort(result.begin(), result.end());
    return result;
}

bool RkArticleVariants::hasCoverColor() const { return myMap.contains(coverColorKeyName()); }
bool RkArticleVariants::hasFlyLeafColor() const { return myMap.contains(flyLeafKeyColorName()); }
bool RkArticleVariants::hasCutOut() const { return myMap.contains(cutoutKeyName()); }

bool RkArticleVariants::containsNotAccountableVariant() const
{
    for (auto it = myMap.constBegin(); it != myMap.constEnd(); ++it)
        if (it.value() == QStringLiteral("notAccountable"))
            return true;
    return false;
}

bool RkArticleVariants::contains(const RkArticleVariants& other) const
{
    for (auto it = other.myMap.constBegin(); it != other.myMap.constEnd(); ++it)
        if (myMap.value(it.key()) != it.value())
            return false;
    return true;
}

bool RkArticleVariants::containsAtLeastOne(const RkArticleVariants& other) const
{
    if (myMap.isEmpty() || other.myMap.isEmpty())
        return true;
    for (auto it = myMap.constBegin(); it != myMap.constEnd(); ++it)
        if (other.myMap.value(it.key()) == it.value())
            return true;
    return false;
}

size_t RkArticleVariants::hash() const
{
    QtPrivate::QHashCombine combine;
    size_t result = 0;
    for (auto it = myMap.constBegin(); it != myMap.constEnd(); ++it)
        result += combine(combine(0, it.key()), it.value());
    return result;
}

QString RkArticleVariants::toOrderTxt() const
{
    QStringList pairs;
    for (const QString& key : keys()) {
        const QStringList keyParts = key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QStringList valueParts = myMap.value(key).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (keyParts.isEmpty() || keyParts.size() != valueParts.size())
            continue;
        for (qsizetype i = 0; i < keyParts.size(); ++i) {
            const QString& k = keyParts.at(i);
            const QString& v = valueParts.at(i);
            if (hasControlCharacter(k) || hasControlCharacter(v) || k.contains(QLatin1Char(':'))
                || v.contains(QLatin1Char(':'))) {
                qWarning() << "article variant left out of the order text:" << k << v;
                continue;
            }
            pairs.append(QStringLiteral("%1:%2").arg(k, v));
        }
    }
    return pairs.join(QLatin1Char(';'));
}

QString RkArticleVariants::toLQF() const
{
    QStringList pairs;
    for (const QString& key : keys()) {
        const QString value = myMap.value(key);
        if (!key.isEmpty() && !value.isEmpty())
            pairs.append(QStringLiteral("%1:%2").arg(escapeLqf(key), escapeLqf(value)));
    }
    return pairs.join(QLatin1Char(','));
}

RkArticleVariants RkArticleVariants::toDravo() const
{
    RkArticleVariants result;
    for (const QString& key : keys())
        result.splitForProduction(key, myMap.value(key));
    return result;
}

void RkArticleVariants::insert(const QString& key, const QString& value)
{
    myMap.insert(key, value);
}

void RkArticleVariants::insert(const RkArticleVariants& other)
{
    for (auto it = other.myMap.constBegin(); it != other.myMap.constEnd(); ++it)
        myMap.insert(it.key(), it.value());
}

void RkArticleVariants::splitForProduction(const QString& key, const QString& value)
{
    const QStringList keyParts = key.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList valueParts = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (keyParts.isEmpty() || keyParts.size() != valueParts.size())
        return;
    for (qsizetype i = 0; i < keyParts.size(); ++i)
        myMap.insert(keyParts.at(i), valueParts.at(i));
}

QDebug operator<<(QDebug debug, const RkArticleVariants& variants)
{
    QStringList parts;
    for (const QString& key : variants.keys())
        parts.append(QStringLiteral("%1 = %2").arg(key, variants.value(key)));
    debug << parts.join(QStringLiteral("; "));
    return debug;
}
