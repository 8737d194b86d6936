#include "RkLocale.h"

#include <QDomElement>
#include <QHashFunctions>

RkLocale::RkLocale()
    : RkLocale(QLocale::German, QLocale::Germany)
{
}

RkLocale::RkLocale(QLocale::Language theLanguage, QLocale::Country theCountry)
    : myLanguage(quint16(theLanguage))
    , myCountry(quint16(theCountry))
{
}

RkLocale::~RkLocale() = default;

RkLocale RkLocale::decodeName(const QString& name)
{
    return fromLocale(QLocale(name));
}

RkLocale RkLocale::fromLocale(const QLocale& locale)
{
    return RkLocale(locale.language(), locale.territory());
}

RkLocale RkLocale::fromXML(const QDomElement& element)
{
    return decodeName(element.attribute(QStringLiteral("language")) + QLatin1Char('_')
                      + element.attribute(QStringLiteral("country")));
}

QLocale RkLocale::toQLocale() const
{
    return QLocale(language(), country());
}

QString RkLocale::name() const
{
    return toQLocale().name();
}

QString RkLocale::visibleName() const
{
    const QLocale locale = toQLocale();
    return QStringLiteral("%1 (%2)").arg(locale.nativeLanguageName(), locale.nativeTerritoryName());
}

bool RkLocale::operator==(const RkLocale& other) const
{
    return myLanguage == other.myLanguage && myCountry == other.myCountry;
}

bool RkLocale::operator<(const RkLocale& other) const
{
    if (myLanguage != other.myLanguage)
        return myLanguage < other.myLanguage;
    return myCountry < other.myCountry;
}

size_t RkLocale::hash() const
{
    return qHash(int(myCountry), 0) ^ qHash(int(myLanguage), 0);
}

bool RkLocale::alphaSort(const RkLocale& a, const RkLocale& b)
{
    return a.visibleName() < b.visibleName();
}

bool RkLocale::localeAwareSort(const RkLocale& a, const RkLocale& b)
{
    return QString::localeAwareCompare(a.visibleName(), b.visibleName()) < 0;
}

QDebug operator<<(QDebug debug, const RkLocale& locale)
{
    return debug << locale.visibleName();
}
