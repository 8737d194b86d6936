#pragma once

// A small resource folder with calendar words, calendar entries and moon phases,
// written once per test process; the calendar singletons read it on first use.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include "RkDirectoryConfig.h"
#include "RkLocaleAndTranslationManager.h"

namespace RkCalendarTestResources {

inline void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

inline QString wordEntry(const QString& language, const QString& country, const QStringList& monthsShort,
                         const QStringList& monthsLong, const QStringList& daysShort, const QStringList& daysLong,
                         const QString& weekShort, const QString& weekLong)
{
    auto pair = [](const QString& tag, const QString& s, const QString& l) {
        return QStringLiteral("<%1><shortname name=\"%2\"/><longname name=\"%3\"/></%1>").arg(tag, s, l);
    };
    QString text = QStringLiteral("<Language language=\"%1\" country=\"%2\"><monthnames>").arg(language, country);
    for (int i = 0; i < monthsShort.size(); ++i)
        text += pair(QStringLiteral("month"), monthsShort.at(i), monthsLong.at(i));
    text += QStringLiteral("</monthnames><daysofweek>");
    for (int i = 0; i < daysShort.size(); ++i)
        text += pair(QStringLiteral("day"), daysShort.at(i), daysLong.at(i));
    text += QStringLiteral("</daysofweek>") + pair(QStringLiteral("weekname"), weekShort, weekLong)
            + QStringLiteral("</Language>\n");
    return text;
}

inline const QStringList& germanMonthsLong()
{
    static const QStringList names = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return names;
}

inline QString calendarWeekNames()
{
    const QStringList deShort = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    const QStringList deDaysShort = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const QStringList deDays = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    const QStringList enShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringList enLong = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const QStringList enDaysShort = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const QStringList enDays = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<words>\n");
    text += wordEntry("de", "DE", deShort, germanMonthsLong(), deDaysShort, deDays, "KW", "Kalenderwoche");
    // Listed twice: the later entry is the one kept.
    text += wordEntry("en", "GB", enShort, enShort, enDaysShort, enDaysShort, "X", "Wrong");
    text += wordEntry("en", "GB", enShort, enLong, enDaysShort, enDays, "Wk", "Calendar Week");
    // Eleven months only: stored but not valid.
    text += wordEntry("fr", "FR", enShort.mid(0, 11), QStringList(enLong.mid(0, 11)).replaceInStrings("a", "à"),
                      enDaysShort, enDays, "Sem", "Semaine");
    // Not a calendar language: dropped.
    text += wordEntry("it", "IT", enShort, enLong, enDaysShort, enDays, "Set", "Settimana");
    // A month without its long name.
    text += QStringLiteral("<Language language=\"nl\" country=\"NL\"><monthnames><month><shortname name=\"jan\"/>"
                           "</month></monthnames></Language>\n");
    return text + QStringLiteral("</words>\n");
}

inline QString germanCalendarEntries()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<calendarentries>
 <country name="Deutschland">
  <nationwide>
   <day id="19" name="Neujahr" honor="free"/>
   <day id="20" name="Rosenmontag" honor="show"/>
   <day id="21" name="Aschermittwoch" honor="show"/>
   <day id="22" name="Palmsonntag" honor="show"/>
   <day id="2" name="Gründonnerstag" honor="show"/>
   <day id="3" name="Karfreitag" honor="free"/>
   <day id="4" name="Ostersonntag" honor="free"/>
   <day id="5" name="Ostermontag" honor="free"/>
   <day id="6" name="Tag der Arbeit" honor="free"/>
   <day id="7" name="Christi Himmelfahrt" honor="free"/>
   <day id="8" name="Pfingstsonntag" honor="free"/>
   <day id="9" name="Pfingstmontag" honor="free"/>
   <day id="15" name="Heiligabend" honor="show"/>
   <day id="16" name="1. Weihnachtstag" honor="free"/>
   <day id="17" name="2. Weihnachtstag" honor="free"/>
   <day id="18" name="Silvester" honor="show"/>
   <day id="" name="  Tag der Deutschen Einheit " honor="free" date="XXXX-10-03"/>
   <day name="Valentinstag" honor="show" date="0000-02-14"/>
   <day name="Kein Datum" honor="show"/>
   <day name="Ohne Muster" honor="show" date="irgendwann"/>
   <day name="" honor="free" date="XXXX-07-01"/>
  </nationwide>
  <province name="Bayern">
   <day id="1" name="Heilige Drei Könige" honor="free"/>
   <day id="10" name="Fronleichnam" honor="free"/>
   <day id="11" name="Mariä Himmelfahrt" honor="free"/>
   <day id="13" name="Allerheiligen" honor="free"/>
   <vacation start="2024-12-23" end="2025-01-03" name="Weihnachtsferien"/>
   <vacation start="2025-06-10" end="2025-06-20" name="Pfingstferien"/>
   <vacation start="2025-12-22" end="2026-01-05" name="Weihnachtsferien"/>
  </province>
  <province name="Sachsen">
   <day id="12" name="Reformationstag" honor="free"/>
   <day id="14" name="Buß- und Bettag" honor="free"/>
   <day id="20" name="Rosenmontag"/>
   <day name="1. Weihnachtstag" honor="free" date="XXXX-12-25"/>
   <vacation start="2010-" end="" name="Alt"/>
   <vacation start="2025-03-10" end="2025-03-01" name="Verdreht"/>
   <vacation start="2025-06-01" end="2025-07-30" name="Lang"/>
  </province>
  <province name="Berlin">
   <day name="Frauentag" honor="free" date="XXXX-03-08"/>
   <day name="Einmalig" honor="free" date="2025-05-08"/>
   <day id="4" name="Ostersonntag" honor="free" date="2025-01-01"/>
  </province>
  <province name="Bayern">
   <day id="3" name="Doppelt" honor="show"/>
  </province>
 </country>
</calendarentries>
)");
}

inline QString swissCalendarEntries()
{
    return QStringLiteral(R"(<entries>
 <country>
  <nationwide><day id="16" name="Weihnachten" honor="free"/></nationwide>
  <province name="Zug"/>
  <province name="Aargau"/>
  <province name="Bern"/>
 </country>
</entries>
)");
}

inline QString moonPhaseFile()
{
    return QStringLiteral(R"(<moon>
 <year count="2024" start="3"><d>1.4</d><d>1/11</d><d>1.18</d></year>
 <year count="2025"><d>1.6</d><d>keine Angabe</d><d>1.21</d><d>1.29</d></year>
 <year count="2026" start="6"><d>1.3</d></year>
</moon>
)");
}

// Writes the folder once and points the resource folder at it.
inline QString install()
{
    static QTemporaryDir folder;
    static bool written = false;
    if (!written) {
        written = true;
        const QString root = folder.path();
        writeFile(root + "/international/CalendarLanguages.xml",
                  "<languages><Language language=\"de\" country=\"DE\"/><Language language=\"en\" country=\"GB\"/>"
                  "<Language language=\"fr\" country=\"FR\"/><Language language=\"de\" country=\"CH\"/>"
                  "<Language language=\"nl\" country=\"NL\"/></languages>");
        writeFile(root + "/international/CalendarWeekNames.xml", calendarWeekNames());
        writeFile(root + "/calendarentries/de_DE.xml", germanCalendarEntries());
        writeFile(root + "/calendarentries/de_CH.xml", swissCalendarEntries());
        // Files without a "country": these languages have no holiday data either.
        writeFile(root + "/calendarentries/fr_FR.xml", "<calendarentries/>");
        writeFile(root + "/calendarentries/nl_NL.xml", "<calendarentries><nationwide/></calendarentries>");
        writeFile(root + "/moonphases.xml", moonPhaseFile());
        // The program speaks German, as in Germany (the test run's own settings).
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        RkLocaleAndTranslationManager::instance()->setLocale(QStringLiteral("de-DE"));
        RkDirectoryConfig::instance()->setUseWriteableResourceDir(false);
        RkDirectoryConfig::instance()->setResourcePath(root);
    }
    return folder.path();
}

} // namespace RkCalendarTestResources
