#include "RkCurrency.h"

#include <QDebug>
#include <cstdlib>

#include "RkXMLParser.h"

RkCurrency::RkCurrency(const QDomElement& element)
{
    myGenericName = RkXMLParser::text(element, QStringLiteral("name"), QStringLiteral("Euro"));
    mySymbolHTML = RkXMLParser::text(element, QStringLiteral("symbolHTML"), QStringLiteral("&euro;"));
    myIsoCode = element.attribute(QStringLiteral("isocode")).trimmed();
    myDecimalSep = RkXMLParser::text(element, QStringLiteral("decimalsep"), QStringLiteral(","));
    mySymbolInFront = RkXMLParser::boolText(element, QStringLiteral("symbolinfront"), false);
    myDecimalPlaces = RkXMLParser::intText(element, QStringLiteral("decimalplaces"), 2);
    mySymbol = RkXMLParser::text(element, QStringLiteral("symbol"), QStringLiteral("€"));
    if (myIsoCode.isEmpty())
        qWarning() << "found currency without isocode";
}

QString RkCurrency::formatedMain(int amount) const
{
    // Widened so that the smallest amount has an absolute value too.
    const qint64 absolute = std::llabs(qint64(amount));
    QString text = amount < 0 ? QStringLiteral("- ") : QString();
    return text + QString::number(absolute / 100);
}

QString RkCurrency::formatedSeparator() const
{
    return myDecimalPlaces != 0 ? myDecimalSep : QString();
}

QString RkCurrency::formatedFraction(int amount) const
{
    if (myDecimalPlaces <= 0)
        return QString();
    const qint64 fraction = std::llabs(qint64(amount)) % 100;
    QString text = (fraction <= 9 && myDecimalPlaces == 2) ? QStringLiteral("0") : QString();
    QString digits = QString::number(fraction);
    if (digits.size() > myDecimalPlaces)
        digits.truncate(myDecimalPlaces);
    return text + digits;
}

QString RkCurrency::format(int amount, bool html, bool withSymbol) const
{
    const QString number = formatedMain(amount) + formatedSeparator() + formatedFraction(amount);
    if (!withSymbol)
        return number;
    const QString spacer = html ? QStringLiteral("&nbsp;") : QString(QChar(0x00A0));
    if (mySymbolInFront)
        return symbol(html) + spacer + number;
    return number + spacer + symbol(html);
}
