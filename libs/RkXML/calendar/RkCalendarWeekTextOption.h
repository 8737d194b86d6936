#pragma once

#include <QList>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkLocale.h"
#include "RkXMLExport.h"

class QComboBox;
class QWidget;

// The text written for each calendar week: the number alone, with a full stop,
// or with the week word or letter before or after it.
enum RkCalendarWeekTextOptionEnum : int {
    CALENDAR_WEEK_TEXT_VOID = 0,
    CALENDAR_WEEK_TEXT_DOT = 1,
    CALENDAR_WEEK_TEXT_W_FORE = 2,
    CALENDAR_WEEK_TEXT_W_AFT = 4,
    CALENDAR_WEEK_TEXT_KW_FORE = 8,
    CALENDAR_WEEK_TEXT_KW_AFT = 16,
};

class RKXML_EXPORT RkCalendarWeekTextOption : public RkEnumWrapper<RkCalendarWeekTextOptionEnum>
{
public:
    RkCalendarWeekTextOption(RkCalendarWeekTextOptionEnum value = CALENDAR_WEEK_TEXT_VOID) : RkEnumWrapper(value) {}
    explicit RkCalendarWeekTextOption(const QString& text);

    static QList<RkCalendarWeekTextOption> allOptions();
    QString description() const;
    // A pattern with "%1" left for the week number.
    QString textInProduct(const RkLocale& locale) const;

    static QComboBox* createComboBox(QWidget* parent);
    void toComboBox(QComboBox* box) const;
    static RkCalendarWeekTextOption fromComboBox(const QComboBox* box);

    void fillTable(Table* table) const override;
};
