#include "RkCalendarHoleConfig.h"

#include "RkXMLParser.h"

RkCalendarHoleConfig::RkCalendarHoleConfig(const QDomElement& element)
    : myDiameter(RkXMLParser::intAttribute(element, QStringLiteral("diameter"), 0)),
      myDistanceY(RkXMLParser::intAttribute(element, QStringLiteral("distanceY"), 0))
{
}
