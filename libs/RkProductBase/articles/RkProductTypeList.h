#pragma once

#include <QDebug>
#include <QList>
#include <QStringList>

#include "RkProductBaseExport.h"
#include "RkProductType.h"

class RKPRODUCTBASE_EXPORT RkProductTypeList : public QList<RkProductType>
{
public:
    RkProductTypeList() = default;
    RkProductTypeList(const QList<RkProductType>& list) : QList<RkProductType>(list) {}
    explicit RkProductTypeList(const QStringList& texts);

    static RkProductTypeList buildFromCSV(const QString& text);

    bool containsAgenda() const;
    bool containsCalendar() const;
    bool containsNotOnlyCalendars() const;
    QStringList toStringList() const;
    void addWithoutDoubles(const RkProductType& type);
    void addWithoutDoubles(const RkProductTypeList& list);
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkProductTypeList& list);
