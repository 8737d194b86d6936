#include "RkSVGCompilerInstructionsFactory.h"

#include <QMutexLocker>
#include <cmath>

#include "RkAbstractHolidayCache.h"
#include "RkDateRange.h"

namespace {
const QString SEPARATOR = QStringLiteral("_");
const QString WEEKDAY = QStringLiteral("weekday");
const QString SATURDAY = QStringLiteral("saturday");
const QString SUNDAY = QStringLiteral("sunday");
const QString CLASS = QStringLiteral("class");
const QString ID = QStringLiteral("id");
const QString EMPTY_SUFFIX = QStringLiteral("_empty");
const int ENTRIES_PER_DAY = 10;

QString dayId(const QDate& date)
{
    return QStringLiteral("Day_") + date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Points the day's picture element at the holiday image, if the day has one.
void addHolidayImage(RkSVGCompilerInstructions& instructions, const QString& picture,
                     const QPair<QString, QSize>& image)
{
    if (image.first.isEmpty())
        return;
    instructions.addInstruction(picture, QStringLiteral("xlink:href"), image.first);
    instructions.addInstruction(picture, QStringLiteral("vebo:imagewidth"), QString::number(image.second.width()));
    instructions.addInstruction(picture, QStringLiteral("vebo:imageheight"), QString::number(image.second.height()));
}
} // namespace

RkSVGCompilerInstructionsFactory::RkSVGCompilerInstructionsFactory() = default;

RkSVGCompilerInstructionsFactory::~RkSVGCompilerInstructionsFactory() = default;

RkSVGCompilerInstructions RkSVGCompilerInstructionsFactory::instructions(const RkCalendariumContentKey& key)
{
    return createInstructions(key);
}

QString RkSVGCompilerInstructionsFactory::createInstructionsDescription(const RkCalendariumContentKey& key) const
{
    return key.describe();
}

RkSVGCompilerInstructions RkSVGCompilerInstructionsFactory::createInstructions(const RkCalendariumContentKey& key) const
{
    RkSVGCompilerInstructions result(QStringLiteral("vebo:cal"));
    result.setDescription(createInstructionsDescription(key));
    // The "lcm" section comes first: the unprefixed year identifiers keep the
    // value added first, which must be that of the key's own month.
    addInstructions(result, QStringLiteral("lcm"), key);
    addInstructions(result, QStringLiteral("lpm"), key.addMonths(-1));
    for (int i = 0; i < 12; ++i)
        addInstructions(result, QStringLiteral("lm") + as2D(i), key.addMonths(i));
    addInstructions(result, QStringLiteral("cm"), key);
    addInstructions(result, QStringLiteral("pm"), key.addMonths(-1));
    addInstructions(result, QStringLiteral("nm"), key.addMonths(1));
    for (int i = 0; i < 12; ++i)
        addInstructions(result, QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), key.addMonths(i));
    return result;
}

void RkSVGCompilerInstructionsFactory::addInstructions(RkSVGCompilerInstructions& instructions, const QString& prefix,
                                                       const RkCalendariumContentKey& key) const
{
    createMonthInstructions(instructions, prefix, key);
    createYearInstructions(instructions, prefix, key);
    createWeekInstructions(instructions, prefix, key);
    createHolidayInstructions(instructions, prefix, key);
    if (prefix.startsWith(QLatin1Char('l')))
        createListCalendarInstructions(instructions, prefix, key);
    else
        createBlockCalendarInstructions(instructions, prefix, key);
}

void RkSVGCompilerInstructionsFactory::createMonthInstructions(RkSVGCompilerInstructions& instructions,
                                                               const QString& prefix,
                                                               const RkCalendariumContentKey& k) const
{
    const RkCalendarDayNames names = calendarDayNames(k.config().holidayConfig());
    const int month = k.config().month();
    instructions.addInstruction(key(QStringLiteral("month_full_uc"), prefix), names.monthLong(month).toUpper());
    instructions.addInstruction(key(QStringLiteral("month_full"), prefix), names.monthLong(month));
    instructions.addInstruction(key(QStringLiteral("month_short_uc"), prefix), names.monthShort(month).toUpper());
    instructions.addInstruction(key(QStringLiteral("month_short"), prefix), names.monthShort(month));
    instructions.addInstruction(key(QStringLiteral("month_number2d"), prefix), as2D(month));
    instructions.addInstruction(key(QStringLiteral("month_number"), prefix), QString::number(month));
    instructions.addInstruction(key(QStringLiteral("year"), prefix), QString::number(k.config().year()));
    for (int other = 1; other <= 12; ++other) {
        // The other months carry their number, so that a template can style each.
        const QString style = other == month ? QStringLiteral("cal_current_month")
                                             : QStringLiteral("cal_month") + as2D(other);
        instructions.addInstruction(key(QStringLiteral("month%1_style"), prefix, as2D(other)), CLASS, style);
    }
}

void RkSVGCompilerInstructionsFactory::createYearInstructions(RkSVGCompilerInstructions& instructions,
                                                              const QString& prefix,
                                                              const RkCalendariumContentKey& k) const
{
    const int year = k.config().year();
    const bool january = k.config().month() == 1;
    instructions.addInstruction(key(QStringLiteral("year_short"), prefix), as2D(year % 100));
    instructions.addInstruction(key(QStringLiteral("year"), prefix), QString::number(year));
    instructions.addInstruction(QStringLiteral("cov_start_year"), QString::number(year));
    instructions.addInstruction(QStringLiteral("cov_end_year"), QString::number(january ? year : year + 1));
    instructions.addInstruction(QStringLiteral("cov_twoyears_style"), CLASS,
                                january ? QStringLiteral("cov_twoyears_empty") : QStringLiteral("cov_twoyears"));
    instructions.addInstruction(QStringLiteral("cov_oneyear_style"), CLASS,
                                january ? QStringLiteral("cov_oneyear") : QStringLiteral("cov_oneyear_empty"));
}

void RkSVGCompilerInstructionsFactory::createWeekInstructions(RkSVGCompilerInstructions& instructions,
                                                              const QString& prefix,
                                                              const RkCalendariumContentKey& k) const
{
    if (!prefix.startsWith(QLatin1Char('l'))) {
        const int d = k.config().dayOfWeek();
        const int n = k.config().dayInMonthCount();
        const int rows = int(std::ceil((d - 1 + n) / 7.0));
        for (int i = 0; i < 6; ++i) {
            const QString style = i < rows ? prefix + QStringLiteral("_cal_week") + QString::number(i)
                                           : prefix + QStringLiteral("_cal_week_empty");
            instructions.addInstruction(key(QStringLiteral("week%1_style"), prefix, i), CLASS, style);
        }
    }
    const RkCalendarDayNames names = calendarDayNames(k.config().holidayConfig());
    instructions.addInstruction(key(QStringLiteral("weekcaption_short"), prefix), names.calendarWeekShort());
    instructions.addInstruction(key(QStringLiteral("weekcaption"), prefix), names.calendarWeekLong());
    for (int i = 0; i < 7; ++i)
        instructions.addInstruction(key(QStringLiteral("week") + QString::number(i), prefix),
                                    QString::number(k.date().addDays(7 * i).weekNumber()));
}

void RkSVGCompilerInstructionsFactory::createHolidayInstructions(RkSVGCompilerInstructions& instructions,
                                                                 const QString& prefix,
                                                                 const RkCalendariumContentKey& k) const
{
    QStringList entries;
    const RkDateRange month = RkDateRange::month(k.date());
    for (QDate day = month.minimum(); day < month.lastIndexEvenIfUnvalid(); day = day.addDays(1)) {
        const QStringList texts = holidaysAt(k.moveToDay(day));
        if (!texts.isEmpty())
            entries.append(QStringLiteral("%1: %2").arg(day.day()).arg(texts.join(QLatin1Char(','))));
    }
    instructions.addInstruction(key(QStringLiteral("holidays"), prefix), entries.join(QStringLiteral(" - ")));
}

void RkSVGCompilerInstructionsFactory::createBlockCalendarInstructions(RkSVGCompilerInstructions& instructions,
                                                                       const QString& prefix,
                                                                       const RkCalendariumContentKey& k) const
{
    const RkCalendarDayNames names = calendarDayNames(k.config().holidayConfig());
    const QDate first = k.date();
    const int w0 = first.dayOfWeek();
    const int n = first.daysInMonth();
    for (int c = 0; c < 7; ++c) {
        instructions.addInstruction(key(QStringLiteral("dayname_short_uc%1"), prefix, c),
                                    names.dayOfWeekShort(c + 1).toUpper());
        instructions.addInstruction(key(QStringLiteral("dayname_short%1"), prefix, c), names.dayOfWeekShort(c + 1));
        instructions.addInstruction(key(QStringLiteral("dayname_uc%1"), prefix, c),
                                    names.dayOfWeekLong(c + 1).toUpper());
        instructions.addInstruction(key(QStringLiteral("dayname%1"), prefix, c), names.dayOfWeekLong(c + 1));
        for (int r = 0; r < 7; ++r) {
            const QString cell = QString::number(r) + QString::number(c);
            const int v = first.day() - w0 + (c + 1) + 7 * r;
            const bool inMonth = v >= 1 && v <= n;
            const RkCalendariumContentKey dayKey = k.moveToDayInMonth(v);
            const bool free = hasHolidayOfType(dayKey, HOLIDAY_FREE);
            const QString cellClass = QStringLiteral("%1_cal_%2%3")
                                          .arg(prefix, weekDayType(free ? 7 : c + 1),
                                               inMonth ? QString::number(r) : EMPTY_SUFFIX);
            const QString style = key(QStringLiteral("day%2_style"), prefix, cell);
            instructions.addInstruction(style, CLASS, cellClass);
            const QString dayText = inMonth ? QString::number(v) : QString();
            instructions.addInstruction(key(QStringLiteral("day%1"), prefix, cell), dayText);
            instructions.addInstruction(key(QStringLiteral("day2d%1"), prefix, cell), as2D(dayText));
            if (dayKey.isValid())
                instructions.addInstruction(style, ID, dayId(dayKey.date()));
            const QStringList texts = holidaysAt(dayKey);
            const QString entry = key(QStringLiteral("holiday%2"), prefix, cell);
            for (int j = 0; j < ENTRIES_PER_DAY; ++j) {
                const QString text = texts.value(j);
                const QString id = entry + QString::number(j);
                instructions.addInstruction(id, text);
                instructions.addInstruction(id + QStringLiteral("_style"), CLASS,
                                            text.isEmpty() ? QStringLiteral("no_event")
                                                           : QStringLiteral("other_event"));
            }
            addHolidayImage(instructions, key(QStringLiteral("imageholiday%1"), prefix, cell), holidayImageAt(dayKey));
        }
    }
}

void RkSVGCompilerInstructionsFactory::createListCalendarInstructions(RkSVGCompilerInstructions& instructions,
                                                                      const QString& prefix,
                                                                      const RkCalendariumContentKey& k) const
{
    const RkCalendarDayNames names = calendarDayNames(k.config().holidayConfig());
    const QDate first = k.date();
    const int w0 = first.dayOfWeek();
    const int n = first.daysInMonth();
    int row = 0;
    for (int i = 0; i < 31; ++i) {
        const QString cell = as2D(i);
        const RkCalendariumContentKey dayKey = k.moveToDayInMonth(i + 1);
        const QString style = key(QStringLiteral("day%2_style"), prefix, cell);
        bool free = false;
        if (dayKey.isValid()) {
            instructions.addInstruction(style, ID, dayId(dayKey.date()));
            const QStringList texts = holidaysAt(dayKey);
            const QString entry = key(QStringLiteral("holiday%1"), prefix, cell);
            for (int j = 0; j < ENTRIES_PER_DAY; ++j)
                instructions.addInstruction(entry + QString::number(j), texts.value(j));
            free = hasHolidayOfType(dayKey, HOLIDAY_FREE);
            addHolidayImage(instructions, key(QStringLiteral("imageholiday%1"), prefix, cell), holidayImageAt(dayKey));
        }
        int w = (w0 + i) % 7;
        if (w == 0)
            w = 7;
        const bool inMonth = i < n;
        const QString dayClass = inMonth ? prefix + QStringLiteral("_cal_") + weekDayType(free ? 7 : w)
                                               + QString::number(row)
                                         : prefix + QStringLiteral("_cal_weekday_empty");
        const QString weekClass = inMonth && w == 1 ? prefix + QStringLiteral("_cal_week") + QString::number(row)
                                                    : prefix + QStringLiteral("_cal_week_empty");
        instructions.addInstruction(key(QStringLiteral("week%1_style"), prefix, cell), CLASS, weekClass);
        instructions.addInstruction(key(QStringLiteral("week%1"), prefix, cell),
                                    inMonth ? QString::number(first.addDays(i).weekNumber()) : QString());
        instructions.addInstruction(key(QStringLiteral("dayname%2_style"), prefix, cell), CLASS, dayClass);
        instructions.addInstruction(key(QStringLiteral("dayname_short_uc%1"), prefix, cell),
                                    inMonth ? names.dayOfWeekShort(w).toUpper() : QString());
        instructions.addInstruction(key(QStringLiteral("dayname_short%1"), prefix, cell),
                                    inMonth ? names.dayOfWeekShort(w) : QString());
        instructions.addInstruction(key(QStringLiteral("dayname_uc%1"), prefix, cell),
                                    inMonth ? names.dayOfWeekLong(w).toUpper() : QString());
        instructions.addInstruction(key(QStringLiteral("dayname%1"), prefix, cell),
                                    inMonth ? names.dayOfWeekLong(w) : QString());
        instructions.addInstruction(style, CLASS, dayClass);
        const QString dayText = inMonth ? QString::number(i + 1) : QString();
        instructions.addInstruction(key(QStringLiteral("day%1"), prefix, cell), dayText);
        instructions.addInstruction(key(QStringLiteral("day2d%1"), prefix, cell), as2D(dayText));
        if (w == 7)
            ++row;
    }
    for (int i = 0; i < 7; ++i)
        instructions.addInstruction(key(QStringLiteral("week-%1_style"), prefix, i), CLASS,
                                    prefix + QStringLiteral("_cal_week_empty"));
}

void RkSVGCompilerInstructionsFactory::addHolidayCache(RkAbstractHolidayCache* source)
{
    myHolidayCaches.append(source);
}

QStringList RkSVGCompilerInstructionsFactory::holidaysAt(const RkCalendariumContentKey& k) const
{
    QStringList texts;
    for (RkAbstractHolidayCache* source : myHolidayCaches)
        texts += source->descriptions(k);
    return texts;
}

QPair<QString, QSize> RkSVGCompilerInstructionsFactory::holidayImageAt(const RkCalendariumContentKey& k) const
{
    for (RkAbstractHolidayCache* source : myHolidayCaches) {
        const QPair<QString, QSize> image = source->imageFile(k);
        if (!image.first.isEmpty())
            return image;
    }
    return {QString(), QSize(-1, -1)};
}

bool RkSVGCompilerInstructionsFactory::hasHolidayOfType(const RkCalendariumContentKey& k,
                                                        const RkCalendariumHolidayType& type) const
{
    for (RkAbstractHolidayCache* source : myHolidayCaches)
        if (source->hasHolidayOfType(k, type))
            return true;
    return false;
}

QString RkSVGCompilerInstructionsFactory::key(const QString& name, const QString& prefix)
{
    return prefix + SEPARATOR + name;
}

QString RkSVGCompilerInstructionsFactory::key(const QString& pattern, const QString& prefix, const QString& value)
{
    return prefix + SEPARATOR + pattern.arg(value);
}

QString RkSVGCompilerInstructionsFactory::key(const QString& pattern, const QString& prefix, int value)
{
    return prefix + SEPARATOR + pattern.arg(value);
}

QString RkSVGCompilerInstructionsFactory::as2D(int number)
{
    return number > 9 ? QString::number(number) : QStringLiteral("0") + QString::number(number);
}

QString RkSVGCompilerInstructionsFactory::as2D(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

QString RkSVGCompilerInstructionsFactory::weekDayType(int weekday)
{
    if (weekday == 6)
        return SATURDAY;
    if (weekday == 7)
        return SUNDAY;
    return WEEKDAY;
}

RkCalendarDayNames RkSVGCompilerInstructionsFactory::calendarDayNames(const RkCalendariumHolidayConfig& config) const
{
    const RkLocale language = config.language();
    QMutexLocker lock(&myDayNamesMutex);
    auto found = myDayNames.find(language);
    if (found == myDayNames.end())
        found = myDayNames.emplace(language, RkCalendarDayNames(language)).first;
    return found->second;
}

QString RkSVGCompilerInstructionsFactory::monthShort(const RkCalendariumHolidayConfig& config, int month) const
{
    return calendarDayNames(config).monthShort(month);
}

QString RkSVGCompilerInstructionsFactory::monthLong(const RkCalendariumHolidayConfig& config, int month) const
{
    return calendarDayNames(config).monthLong(month);
}

QString RkSVGCompilerInstructionsFactory::calendarWeekShort(const RkCalendariumHolidayConfig& config) const
{
    return calendarDayNames(config).calendarWeekShort();
}

QString RkSVGCompilerInstructionsFactory::calendarWeekLong(const RkCalendariumHolidayConfig& config) const
{
    return calendarDayNames(config).calendarWeekLong();
}
