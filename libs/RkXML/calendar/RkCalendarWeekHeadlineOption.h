#pragma once

#include <QList>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkLocale.h"
#include "RkXMLExport.h"

class QComboBox;
class QWidget;

// The headline above a calendar's week-number column.
enum RkCalendarWeekHeadlineOptionEnum : int {
    CALENDAR_WEEK_HEADLINE_VOID = 0,
    CALENDAR_WEEK_HEADLINE_WEEK = 1,
    CALENDAR_WEEK_HEADLINE_KW = 2,
    CALENDAR_WEEK_HEADLINE_W = 4,
};

class RKXML_EXPORT RkCalendarWeekHeadlineOption : public RkEnumWrapper<RkCalendarWeekHeadlineOptionEnum>
{
public:
    RkCalendarWeekHeadlineOption(RkCalendarWeekHeadlineOptionEnum value = CALENDAR_WEEK_HEADLINE_VOID)
        : RkEnumWrapper(value)
    {
    }
    explicit RkCalendarWeekHeadlineOption(const QString& text);

    static QList<RkCalendarWeekHeadlineOption> allOptions();
    QString description() const;
    QString textInProduct(const RkLocale& locale) const;
    static QString cleverAbreviationForKalenderWoche(const RkLocale& locale);

    static QComboBox* createComboBox(QWidget* parent);
    void toComboBox(QComboBox* box) const;
    static RkCalendarWeekHeadlineOption fromComboBox(const QComboBox* box);

    void fillTable(Table* table) const override;
};
