#include "RkAPMShippingDate.h"

#include <QCoreApplication>
#include <QLocale>

#include "RkXMLParser.h"

RkAPMShippingDate::RkAPMShippingDate(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("shipping_time"))
        return;
    const QDateTime minimum = RkXMLParser::dateTimeAttribute(element, QStringLiteral("min"), Qt::ISODate, QDateTime());
    const QDateTime maximum = RkXMLParser::dateTimeAttribute(element, QStringLiteral("max"), Qt::ISODate, QDateTime());
    if (!minimum.isValid())
        return;
    myRange = RkDateRange(minimum.date(), maximum.isValid() ? maximum.date() : minimum.date());
}

QString RkAPMShippingDate::createShippingDateHint(bool lineBreak) const
{
    if (!isValid())
        return QString();
    const QLocale locale;
    QString date = locale.toString(minDate(), QLocale::LongFormat);
    if (varies())
        date = QCoreApplication::translate("RkAPMShippingDate", "%1 - %2")
                   .arg(date, locale.toString(maxDate(), QLocale::LongFormat));
    return QStringLiteral("%1%2 <nobr><b>%3</b></nobr>")
        .arg(QCoreApplication::translate("RkAPMShippingDate", "Voraussichtliches Lieferdatum:"),
             lineBreak ? QStringLiteral("<br>") : QStringLiteral(" "), date);
}
