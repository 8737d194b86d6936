#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <unordered_map>

#include "RkCalendarWords.h"
#include "RkLocale.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

// The month, weekday and week words of every calendar language, read once from
// the resource folder. A locale without complete words falls back to another
// country of the same language.
class RKXML_EXPORT RkCalendarWordsRegistry : public RkSingleton<RkCalendarWordsRegistry>
{
    friend class RkSingleton<RkCalendarWordsRegistry>;

public:
    virtual ~RkCalendarWordsRegistry();

    QList<RkLocale> availableCalendarLanguages() const { return myAvailableLanguages; }
    RkLocale defaultLanguage() const;
    RkCalendarWords words(const RkLocale& locale) const;

    QString weekShort(const RkLocale& locale) const { return words(locale).shortWeek(); }
    QString weekLong(const RkLocale& locale) const { return words(locale).longWeek(); }
    QString dayNameShort(const RkLocale& locale, int day) const { return words(locale).shortDayOfWeek(day); }
    QString dayNameLong(const RkLocale& locale, int day) const { return words(locale).longDayOfWeek(day); }
    QString dayName(const RkLocale& locale, int day, bool shortName) const
    {
        return shortName ? dayNameShort(locale, day) : dayNameLong(locale, day);
    }
    QString monthNameShort(const RkLocale& locale, int month) const { return words(locale).shortMonth(month); }
    QString monthNameLong(const RkLocale& locale, int month) const { return words(locale).longMonth(month); }
    // The long names of the months, in ascending month order, joined by ", ".
    QString monthNamesLong(const RkLocale& locale, const QSet<int>& months) const;
    // Month 1 to 12 -> long month name in the default language.
    QMap<int, QString> createMonthMap() const;

private:
    RkCalendarWordsRegistry();

    struct LocaleHash {
        size_t operator()(const RkLocale& locale) const { return locale.hash(); }
    };

    std::unordered_map<RkLocale, RkCalendarWords, LocaleHash> myWords;
    QList<RkLocale> myAvailableLanguages;
};
