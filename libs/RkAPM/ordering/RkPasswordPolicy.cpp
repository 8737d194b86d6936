#include "RkPasswordPolicy.h"

#include "RkXMLParser.h"

RkPasswordPolicy::RkPasswordPolicy(const QDomElement& element)
    : myMinPasswordLength(RkXMLParser::intAttribute(element, QStringLiteral("min_characters"), 8)),
      myPointsForYellow(RkXMLParser::intAttribute(element, QStringLiteral("yellow_word"), 4)),
      myPointsForGreen(RkXMLParser::intAttribute(element, QStringLiteral("green_word"), 8))
{
}
