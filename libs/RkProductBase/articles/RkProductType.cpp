#include "RkProductType.h"

#include "RkPriceClass.h"
#include "RkRegularExpression.h"

namespace {
const RkRegularExpression& bookRegExp()
{
    static const RkRegularExpression myBookRegExp(QStringLiteral("((ALB|ALBS)\\d+).*"));
    return myBookRegExp;
}
} // namespace

RkProductType::RkProductType(const QString& text) : myName(text)
{
    if (myName.isEmpty())
        return;
    if (myName.startsWith(QLatin1Char('A'))) {
        const QRegularExpressionMatch match = bookRegExp().match(myName);
        if (match.hasMatch())
            myName = match.captured(1);
    }
    myHash = qHash(myName, 0);
}

RkProductType RkProductType::fromPriceClass(const RkPriceClass& priceClass)
{
    return RkProductType(priceClass.toString());
}

RkProductType RkProductType::fromLqf(const QDomElement& element)
{
    const QString name = element.hasAttribute(QStringLiteral("productname"))
        ? element.attribute(QStringLiteral("productname"))
        : QStringLiteral("ALB9_30");
    return RkProductType(name);
}

QString RkProductType::orderTxtName() const
{
    return myName.isEmpty() ? QStringLiteral("UNKNOWN") : myName;
}

bool RkProductType::isCalendar() const
{
    return orderTxtName().startsWith(QStringLiteral("CAL"));
}

bool RkProductType::isAgenda() const
{
    const QString name = orderTxtName();
    return name == QStringLiteral("CAL29") || name == QStringLiteral("CAL30");
}

bool RkProductType::operator==(const RkProductType& other) const
{
    if (myHash != other.myHash)
        return false;
    if (isValid() != other.isValid())
        return false;
    return myName.compare(other.myName, Qt::CaseInsensitive) == 0;
}

bool RkProductType::operator<(const RkProductType& other) const
{
    if (myHash != other.myHash)
        return myHash < other.myHash;
    return myName < other.myName;
}
