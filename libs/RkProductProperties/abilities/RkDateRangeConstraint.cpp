#include "RkDateRangeConstraint.h"

#include "RkXMLParser.h"

RkDateRangeConstraint::RkDateRangeConstraint(const QDomElement& element)
{
    if (element.isNull())
        return;
    myEnforce = RkXMLParser::boolAttribute(element, QStringLiteral("isEnforced"), false);
    myMinimumFromCurrentYear = RkXMLParser::intAttribute(element, QStringLiteral("minimumFromCurrentYear"), 0);
    myMaximumFromCurrentYear = RkXMLParser::intAttribute(element, QStringLiteral("maximumFromCurrentYear"), 0);
}

RkDateRange RkDateRangeConstraint::allowedDateRange() const
{
    const int year = QDate::currentDate().year();
    return RkDateRange(QDate(year + myMinimumFromCurrentYear, 1, 1), QDate(year + myMaximumFromCurrentYear, 1, 1));
}

QDate RkDateRangeConstraint::minimumAllowedDateSince(const QDate& date) const
{
    return myEnforce ? allowedDateRange().minimum() : date;
}

QDate RkDateRangeConstraint::maximumAllowedDate(const QDate& date) const
{
    return myEnforce ? allowedDateRange().maximum() : date;
}
