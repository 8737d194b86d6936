#include "RkKeyValuePair.h"

#include <QHash>
#include <QtDebug>

RkKeyValuePair::RkKeyValuePair(const QString& theKey, const QString& theValue) : myKey(theKey), myValue(theValue) {}

RkKeyValuePair::~RkKeyValuePair() = default;

size_t RkKeyValuePair::hashValue() const
{
    return qHash(myKey, 0);
}

bool RkKeyValuePair::operator==(const RkKeyValuePair& other) const
{
    return myKey == other.myKey && myValue == other.myValue;
}

bool RkKeyValuePair::operator<(const RkKeyValuePair& other) const
{
    if (myKey != other.myKey)
        return myKey < other.myKey;
    return myValue < other.myValue;
}

QString RkKeyValuePair::escaped(const QString& text) const
{
    QString result = text;
    result.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    result.replace(QStringLiteral(","), QStringLiteral("\\,"));
    result.replace(QStringLiteral("="), QStringLiteral("\\="));
    result.replace(QStringLiteral("/"), QStringLiteral("\\/"));
    return result;
}

QString RkKeyValuePair::unEscaped(const QString& text)
{
    QString result = text;
    result.replace(QStringLiteral("\\/"), QStringLiteral("/"));
    result.replace(QStringLiteral("\\,"), QStringLiteral(","));
    result.replace(QStringLiteral("\\="), QStringLiteral("="));
    result.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return result;
}

QString RkKeyValuePair::serializeCSV() const
{
    return escaped(myKey) + QLatin1Char('=') + escaped(myValue);
}

RkKeyValuePair RkKeyValuePair::deserializeCSV(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (text.at(i) == QLatin1Char('='))
            return RkKeyValuePair(unEscaped(text.left(i)), unEscaped(text.mid(i + 1)));
    }
    qWarning() << "Error decoding " << text;
    return RkKeyValuePair();
}
