#include "RkCalendarWordsRegistry.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "RkDirectoryConfig.h"
#include "RkXMLLoader.h"

#include "RkLocaleAndTranslationManager.h"

namespace {
const QString LANGUAGE = QStringLiteral("Language");

QDomElement loadResource(const QString& name)
{
    return RkXMLLoader::loadDocumentElement(QFileInfo(RkDirectoryConfig::instance()->resource(name, false)));
}
} // namespace

RkCalendarWordsRegistry::RkCalendarWordsRegistry()
{
    const QDomElement languages = loadResource(QStringLiteral("international/CalendarLanguages.xml"));
    for (QDomElement e = languages.firstChildElement(LANGUAGE); !e.isNull(); e = e.nextSiblingElement(LANGUAGE))
        myAvailableLanguages.append(RkLocale::fromXML(e));

    const QDomElement words = loadResource(QStringLiteral("international/CalendarWeekNames.xml"));
    for (QDomElement e = words.firstChildElement(LANGUAGE); !e.isNull(); e = e.nextSiblingElement(LANGUAGE)) {
        RkCalendarWords entry(e);
        if (myAvailableLanguages.contains(entry.language()))
            myWords.insert_or_assign(entry.language(), entry);
    }
}

RkCalendarWordsRegistry::~RkCalendarWordsRegistry() = default;

RkLocale RkCalendarWordsRegistry::defaultLanguage() const
{
    return RkLocale::fromLocale(RkLocaleAndTranslationManager::instance()->locale());
}

RkCalendarWords RkCalendarWordsRegistry::words(const RkLocale& locale) const
{
    const auto found = myWords.find(locale);
    const RkCalendarWords entry = found != myWords.end() ? found->second : RkCalendarWords();
    if (entry.isValid())
        return entry;
    // Another country of the same language; the lowest locale wins, so the
    // choice does not depend on the hash table's order.
    const RkCalendarWords* fallback = nullptr;
    for (const auto& [key, value] : myWords) {
        if (key.language() == locale.language() && (!fallback || key < fallback->language()))
            fallback = &value;
    }
    return fallback ? *fallback : entry;
}

QString RkCalendarWordsRegistry::monthNamesLong(const RkLocale& locale, const QSet<int>& months) const
{
    QList<int> sorted(months.begin(), months.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (int month : sorted)
        names.append(monthNameLong(locale, month));
    return names.join(QStringLiteral(", "));
}

QMap<int, QString> RkCalendarWordsRegistry::createMonthMap() const
{
    QMap<int, QString> map;
    const RkLocale locale = defaultLanguage();
    for (int month = 1; month <= 12; ++month)
        map.insert(month, monthNameLong(locale, month));
    return map;
}
