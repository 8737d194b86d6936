#include "RkUserPageTiltConfig.h"

#include "RkXMLParser.h"

RkUserPageTiltConfig::RkUserPageTiltConfig(const QDomElement& element)
{
    if (element.isNull())
        return;
    myDisabled = RkXMLParser::boolAttribute(element, QStringLiteral("disabled"), false);
    myPages = decodeIntList(element.attribute(QStringLiteral("pages")));
}

bool RkUserPageTiltConfig::isPageRotationDisabled(int page) const
{
    if (!myDisabled)
        return false;
    return myPages.isEmpty() || myPages.contains(page);
}

QList<int> RkUserPageTiltConfig::decodeIntList(const QString& text)
{
    QList<int> result;
    for (const QString& item : text.simplified().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = item.toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}
