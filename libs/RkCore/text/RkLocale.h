#pragma once

#include <QDebug>
#include <QLocale>
#include <QString>

#include "RkCoreExport.h"

class QDomElement;

// A language with a country, for calendar words and holidays. German in Germany
// unless told otherwise.
class RKCORE_EXPORT RkLocale
{
public:
    RkLocale();
    RkLocale(QLocale::Language theLanguage, QLocale::Country theCountry);
    RkLocale(const RkLocale& other) = default;
    RkLocale(RkLocale&& other) = default;
    RkLocale& operator=(const RkLocale& other) = default;
    RkLocale& operator=(RkLocale&& other) = default;
    virtual ~RkLocale();

    // The language and territory of the framework's locale of that name (de_DE).
    static RkLocale decodeName(const QString& name);
    static RkLocale fromLocale(const QLocale& locale);
    // An element with the attributes "language" and "country".
    static RkLocale fromXML(const QDomElement& element);

    QLocale::Language language() const { return QLocale::Language(myLanguage); }
    void setLanguage(QLocale::Language theLanguage) { myLanguage = quint16(theLanguage); }
    QLocale::Country country() const { return QLocale::Country(myCountry); }
    void setCountry(QLocale::Country theCountry) { myCountry = quint16(theCountry); }

    // The framework's locale name, such as de_DE.
    QString name() const;
    // The native language and territory names: "Deutsch (Deutschland)".
    QString visibleName() const;

    bool operator==(const RkLocale& other) const;
    bool operator!=(const RkLocale& other) const { return !(*this == other); }
    bool operator<(const RkLocale& other) const;
    size_t hash() const;

    static bool alphaSort(const RkLocale& a, const RkLocale& b);
    static bool localeAwareSort(const RkLocale& a, const RkLocale& b);

private:
    QLocale toQLocale() const;

    quint16 myLanguage;
    quint16 myCountry;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkLocale& locale);
