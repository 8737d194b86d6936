#include "RkCalendarWeekHeadlineOption.h"

#include <QComboBox>
#include <QCoreApplication>

#include "RkCalendarWordsRegistry.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkCalendarWeekHeadlineOption", text);
}
} // namespace

RkCalendarWeekHeadlineOption::RkCalendarWeekHeadlineOption(const QString& text)
    : RkEnumWrapper(CALENDAR_WEEK_HEADLINE_VOID)
{
    setValue(text);
}

QList<RkCalendarWeekHeadlineOption> RkCalendarWeekHeadlineOption::allOptions()
{
    return {CALENDAR_WEEK_HEADLINE_VOID, CALENDAR_WEEK_HEADLINE_WEEK, CALENDAR_WEEK_HEADLINE_KW,
            CALENDAR_WEEK_HEADLINE_W};
}

QString RkCalendarWeekHeadlineOption::description() const
{
    switch (int(value())) {
    case CALENDAR_WEEK_HEADLINE_VOID:
        return tr("ohne");
    case CALENDAR_WEEK_HEADLINE_KW:
        return tr("\"KW\"");
    case CALENDAR_WEEK_HEADLINE_WEEK:
        return tr("\"Woche\"");
    case CALENDAR_WEEK_HEADLINE_W:
        return tr("\"W\"");
    default:
        return QString();
    }
}

QString RkCalendarWeekHeadlineOption::cleverAbreviationForKalenderWoche(const RkLocale& locale)
{
    if (locale.language() == QLocale::German)
        return tr("Woche");
    const QString word = RkCalendarWordsRegistry::instance()->weekLong(locale);
    const qsizetype blank = word.indexOf(QLatin1Char(' '));
    return blank < 0 ? word : word.left(blank);
}

QString RkCalendarWeekHeadlineOption::textInProduct(const RkLocale& locale) const
{
    switch (int(value())) {
    case CALENDAR_WEEK_HEADLINE_WEEK:
        return cleverAbreviationForKalenderWoche(locale);
    case CALENDAR_WEEK_HEADLINE_KW:
        return RkCalendarWordsRegistry::instance()->weekShort(locale);
    case CALENDAR_WEEK_HEADLINE_W:
        if (locale.language() == QLocale::German)
            return QStringLiteral("W");
        return RkCalendarWordsRegistry::instance()->weekShort(locale).left(1);
    default:
        return QString();
    }
}

QComboBox* RkCalendarWeekHeadlineOption::createComboBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const RkCalendarWeekHeadlineOption& option : allOptions())
        box->addItem(option.description());
    return box;
}

void RkCalendarWeekHeadlineOption::toComboBox(QComboBox* box) const
{
    box->setCurrentIndex(box->findText(description(), Qt::MatchExactly));
}

RkCalendarWeekHeadlineOption RkCalendarWeekHeadlineOption::fromComboBox(const QComboBox* box)
{
    const QList<RkCalendarWeekHeadlineOption> options = allOptions();
    const int index = box->currentIndex();
    if (index < 0 || index >= options.size())
        return RkCalendarWeekHeadlineOption();
    return options.at(index);
}

void RkCalendarWeekHeadlineOption::fillTable(Table* table) const
{
    table->insert(QStringLiteral("void"), CALENDAR_WEEK_HEADLINE_VOID);
    table->insert(QStringLiteral("kw"), CALENDAR_WEEK_HEADLINE_KW);
    table->insert(QStringLiteral("week"), CALENDAR_WEEK_HEADLINE_WEEK);
    table->insert(QStringLiteral("w"), CALENDAR_WEEK_HEADLINE_W);
}
