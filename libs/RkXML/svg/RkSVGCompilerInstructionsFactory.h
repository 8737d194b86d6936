#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <unordered_map>

#include "RkCalendarDayNames.h"
#include "RkCalendariumContentKey.h"
#include "RkCalendariumHolidayConfig.h"
#include "RkCalendariumHolidayType.h"
#include "RkLocale.h"
#include "RkSVGCompilerInstructions.h"
#include "RkSingleton.h"
#include "RkXMLExport.h"

class RkAbstractHolidayCache;

// Turns one calendar content key into the instructions that fill any calendar
// template: month, year and week texts, holiday texts and pictures, and the
// classes of cells, rows and months, for 29 sections (the key's month and its
// neighbours, in block and list layout). Holiday data comes from the registered
// holiday sources, asked in registration order.
class RKXML_EXPORT RkSVGCompilerInstructionsFactory : public QObject,
                                                      public RkSingleton<RkSVGCompilerInstructionsFactory>
{
    Q_OBJECT
    friend class RkSingleton<RkSVGCompilerInstructionsFactory>;

public:
    ~RkSVGCompilerInstructionsFactory() override;

    RkSVGCompilerInstructions instructions(const RkCalendariumContentKey& key);
    RkSVGCompilerInstructions createInstructions(const RkCalendariumContentKey& key) const;
    QString createInstructionsDescription(const RkCalendariumContentKey& key) const;
    void addInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                         const RkCalendariumContentKey& key) const;
    void createMonthInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                 const RkCalendariumContentKey& key) const;
    void createYearInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                const RkCalendariumContentKey& key) const;
    void createWeekInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                const RkCalendariumContentKey& key) const;
    void createHolidayInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                   const RkCalendariumContentKey& key) const;
    void createBlockCalendarInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                         const RkCalendariumContentKey& key) const;
    void createListCalendarInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                        const RkCalendariumContentKey& key) const;

    // Sources are not owned; the calendar library registers its singletons at set-up.
    void addHolidayCache(RkAbstractHolidayCache* source);
    QStringList holidaysAt(const RkCalendariumContentKey& key) const;
    QPair<QString, QSize> holidayImageAt(const RkCalendariumContentKey& key) const;
    bool hasHolidayOfType(const RkCalendariumContentKey& key, const RkCalendariumHolidayType& type) const;

    static QString key(const QString& name, const QString& prefix);
    static QString key(const QString& pattern, const QString& prefix, const QString& value);
    static QString key(const QString& pattern, const QString& prefix, int value);
    static QString as2D(int number);
    static QString as2D(const QString& text);
    static QString weekDayType(int weekday);

    RkCalendarDayNames calendarDayNames(const RkCalendariumHolidayConfig& config) const;
    QString monthShort(const RkCalendariumHolidayConfig& config, int month) const;
    QString monthLong(const RkCalendariumHolidayConfig& config, int month) const;
    QString calendarWeekShort(const RkCalendariumHolidayConfig& config) const;
    QString calendarWeekLong(const RkCalendariumHolidayConfig& config) const;

private:
    RkSVGCompilerInstructionsFactory();

    struct LocaleHash {
        size_t operator()(const RkLocale& locale) const { return locale.hash(); }
    };

    mutable QMutex myDayNamesMutex;
    mutable std::unordered_map<RkLocale, RkCalendarDayNames, LocaleHash> myDayNames;
    QList<RkAbstractHolidayCache*> myHolidayCaches;
};
