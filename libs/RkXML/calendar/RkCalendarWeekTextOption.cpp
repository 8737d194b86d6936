#include "RkCalendarWeekTextOption.h"

#include <QComboBox>
#include <QCoreApplication>

#include "RkCalendarWordsRegistry.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkCalendarWeekTextOption", text);
}
} // namespace

RkCalendarWeekTextOption::RkCalendarWeekTextOption(const QString& text) : RkEnumWrapper(CALENDAR_WEEK_TEXT_VOID)
{
    setValue(text);
}

QList<RkCalendarWeekTextOption> RkCalendarWeekTextOption::allOptions()
{
    return {CALENDAR_WEEK_TEXT_VOID,    CALENDAR_WEEK_TEXT_DOT,    CALENDAR_WEEK_TEXT_KW_FORE,
            CALENDAR_WEEK_TEXT_KW_AFT, CALENDAR_WEEK_TEXT_W_FORE, CALENDAR_WEEK_TEXT_W_AFT};
}

QString RkCalendarWeekTextOption::textInProduct(const RkLocale& locale) const
{
    const QString word = RkCalendarWordsRegistry::instance()->weekShort(locale);
    const int letterAt = locale.language() == QLocale::German ? 1 : 0;
    const QString letter = word.size() > letterAt ? word.mid(letterAt, 1) : QString();
    switch (int(value())) {
    case CALENDAR_WEEK_TEXT_VOID:
        return QStringLiteral("%1");
    case CALENDAR_WEEK_TEXT_DOT:
        return QStringLiteral("%1.");
    case CALENDAR_WEEK_TEXT_KW_FORE:
        return tr("%1 %2").arg(word);
    case CALENDAR_WEEK_TEXT_KW_AFT:
        return tr("%2. %1").arg(word);
    case CALENDAR_WEEK_TEXT_W_FORE:
        return tr("%1 %2").arg(letter);
    case CALENDAR_WEEK_TEXT_W_AFT:
        return tr("%2. %1").arg(letter);
    default:
        return QString();
    }
}

QString RkCalendarWeekTextOption::description() const
{
    const QString pattern = textInProduct(RkLocale());
    return pattern.isEmpty() ? QString() : pattern.arg(QStringLiteral("1"));
}

QComboBox* RkCalendarWeekTextOption::createComboBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (const RkCalendarWeekTextOption& option : allOptions())
        box->addItem(option.description());
    return box;
}

void RkCalendarWeekTextOption::toComboBox(QComboBox* box) const
{
    box->setCurrentIndex(box->findText(description(), Qt::MatchExactly));
}

RkCalendarWeekTextOption RkCalendarWeekTextOption::fromComboBox(const QComboBox* box)
{
    const QList<RkCalendarWeekTextOption> options = allOptions();
    const int index = box->currentIndex();
    if (index < 0 || index >= options.size())
        return RkCalendarWeekTextOption();
    return options.at(index);
}

void RkCalendarWeekTextOption::fillTable(Table* table) const
{
    table->insert(QStringLiteral("void"), CALENDAR_WEEK_TEXT_VOID);
    table->insert(QStringLiteral("dot"), CALENDAR_WEEK_TEXT_DOT);
    table->insert(QStringLiteral("kw_fore"), CALENDAR_WEEK_TEXT_KW_FORE);
    table->insert(QStringLiteral("kw_aft"), CALENDAR_WEEK_TEXT_KW_AFT);
    table->insert(QStringLiteral("w_fore"), CALENDAR_WEEK_TEXT_W_FORE);
    table->insert(QStringLiteral("w_aft"), CALENDAR_WEEK_TEXT_W_AFT);
}
