#include "RkPageTiltRedirectList.h"

#include "RkXMLParser.h"

RkPageTiltRedirectList::RkPageTiltRedirectList(const QDomElement& element)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("rotationredirect")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("rotationredirect"))) {
        const int from = RkXMLParser::intAttribute(child, QStringLiteral("from"), -2);
        const int to = RkXMLParser::intAttribute(child, QStringLiteral("to"), -2);
        if (from < -1 || to < -1)
            continue;
        append(RkPageTiltRedirect(from, to, RkXMLParser::intAttribute(child, QStringLiteral("angleinvert"), 1)));
    }
}

RkPageTiltRedirectList RkPageTiltRedirectList::filterBySourcePage(int page) const
{
    RkPageTiltRedirectList result;
    for (const RkPageTiltRedirect& redirect : *this)
        if (redirect.sourcePageNr() == page)
            result.append(redirect);
    return result;
}

RkPageTiltRedirectList RkPageTiltRedirectList::filterByTargetPage(int page) const
{
    RkPageTiltRedirectList result;
    for (const RkPageTiltRedirect& redirect : *this)
        if (redirect.targetPageNr() == page)
            result.append(redirect);
    return result;
}
