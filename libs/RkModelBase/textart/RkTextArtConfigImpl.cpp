#include "RkTextArtConfigImpl.h"

#include "RkXMLBuilder.h"

RkTextArtConfigImpl RkTextArtConfigImpl::defaultConfig()
{
    static const RkTextArtConfigImpl ourDefault;
    return ourDefault;
}

QDomElement RkTextArtConfigImpl::buildXML(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("rktextart"));
    element.setAttribute(QStringLiteral("direction"), myDirection ? QStringLiteral("1") : QStringLiteral("0"));
    element.setAttribute(QStringLiteral("widthAngle"), myAngle.degrees());
    element.setAttribute(QStringLiteral("enabled"), myIsActive ? QStringLiteral("1") : QStringLiteral("0"));
    return element;
}

void RkTextArtConfigImpl::toLQF(QDomElement& parent) const
{
    if (myIsActive)
        buildXML(parent);
}
