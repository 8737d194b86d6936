#include "RkClipartConfigurationImpl.h"

#include "RkSpotColor.h"
#include "RkXMLParser.h"

const RkClipartConfigurationImpl& RkClipartConfigurationImpl::null()
{
    static const RkClipartConfigurationImpl theNull;
    return theNull;
}

bool RkClipartConfigurationImpl::spotColorEnabledFromXml(const QDomElement& element)
{
    if (!element.hasAttribute(RkSpotColor::ATTRIBUTE_NAME_APPLY))
        return true;
    return RkXMLParser::boolAttribute(element, RkSpotColor::ATTRIBUTE_NAME_APPLY, false);
}

QColor RkClipartConfigurationImpl::replacementColor(const QColor& source) const
{
    return myReplacements.replacements().value(source.rgba(), QColor());
}

QColor RkClipartConfigurationImpl::sourceColor(const QColor& replacement) const
{
    const QMap<quint32, QColor>& map = myReplacements.replacements();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() == replacement)
            return QColor::fromRgb(QRgb(it.key()) | 0xff000000u);
    return QColor::fromRgba(0xff000000u);
}

QList<QColor> RkClipartConfigurationImpl::sourceColors() const
{
    QList<QColor> colors;
    const QMap<quint32, QColor>& map = myReplacements.replacements();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        colors.append(QColor::fromRgba(it.key()));
    return colors;
}

bool RkClipartConfigurationImpl::containsChanges() const
{
    return myReplacements.containsReplacements() || myMirrorRule.value() != MIRROR_NONE;
}

void RkClipartConfigurationImpl::setReplacementColor(const QColor& source, const QColor& replacement)
{
    myReplacements.setReplacement(source.rgba(), replacement);
}

void RkClipartConfigurationImpl::reset()
{
    RkColorReplacementInstructions identity;
    const QMap<quint32, QColor>& map = myReplacements.replacements();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        identity.setReplacement(it.key(), QColor::fromRgba(it.key()));
    myReplacements = identity;
    myMirrorRule = MIRROR_NONE;
    mySpotColorEnabled = false;
}
