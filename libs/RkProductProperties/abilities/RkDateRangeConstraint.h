#pragma once

#include <QDate>
#include <QDomElement>

#include "RkDateRange.h"
#include "RkProductPropertiesExport.h"

// Within which years from now a calendar may start.
class RKPRODUCTPROPERTIES_EXPORT RkDateRangeConstraint
{
public:
    RkDateRangeConstraint() = default;
    explicit RkDateRangeConstraint(const QDomElement& element);
    virtual ~RkDateRangeConstraint() = default;
    RkDateRangeConstraint(const RkDateRangeConstraint&) = default;
    RkDateRangeConstraint& operator=(const RkDateRangeConstraint&) = default;

    bool enforce() const { return myEnforce; }
    RkDateRange allowedDateRange() const;
    QDate minimumAllowedDateSince(const QDate& date) const;
    QDate maximumAllowedDate(const QDate& date) const;

private:
    bool myEnforce = false;
    int myMinimumFromCurrentYear = 0;
    int myMaximumFromCurrentYear = 0;
};
