#include "RkClipartConfiguration.h"

#include "RkSVGComposition.h"
#include "RkSpotColor.h"
#include "RkXMLBuilder.h"

namespace {
const QExplicitlySharedDataPointer<RkClipartConfigurationImpl>& nullData()
{
    static const QExplicitlySharedDataPointer<RkClipartConfigurationImpl> data(
        new RkClipartConfigurationImpl(RkClipartConfigurationImpl::null()));
    return data;
}
} // namespace

RkClipartConfiguration::RkClipartConfiguration() : d(nullData()) {}

RkClipartConfiguration::RkClipartConfiguration(const RkColorReplacementInstructions& replacements,
                                               const RkMirrorRule& rule, bool spotColor)
    : d(new RkClipartConfigurationImpl(replacements, rule, spotColor))
{
}

RkClipartConfiguration::RkClipartConfiguration(const RkMirrorRule& rule)
    : d(new RkClipartConfigurationImpl(RkColorReplacementInstructions(), rule, false))
{
}

RkClipartConfiguration::RkClipartConfiguration(const RkClipartConfigurationImpl& data)
    : d(new RkClipartConfigurationImpl(data))
{
}

RkClipartConfiguration::~RkClipartConfiguration() = default;
RkClipartConfiguration::RkClipartConfiguration(const RkClipartConfiguration& other) = default;
RkClipartConfiguration::RkClipartConfiguration(RkClipartConfiguration&& other) noexcept = default;
RkClipartConfiguration& RkClipartConfiguration::operator=(const RkClipartConfiguration& other) = default;
RkClipartConfiguration& RkClipartConfiguration::operator=(RkClipartConfiguration&& other) noexcept = default;

const RkClipartConfiguration& RkClipartConfiguration::null()
{
    static const RkClipartConfiguration theNull;
    return theNull;
}

RkClipartConfiguration RkClipartConfiguration::fromXML(const QDomElement& parent)
{
    const QDomElement element = parent.firstChildElement(QStringLiteral("ClipartConfiguration"));
    return RkClipartConfiguration(RkColorReplacementInstructions::fromXML(element),
                                  RkMirrorRule::fromXml(element, QStringLiteral("mirror")),
                                  RkClipartConfigurationImpl::spotColorEnabledFromXml(element));
}

RkClipartConfiguration RkClipartConfiguration::extract(const RkSVGComposition& composition)
{
    return RkClipartConfiguration(RkColorReplacementInstructions::extract(composition.sourceSVG()), MIRROR_NONE,
                                  false);
}

void RkClipartConfiguration::toXML(QDomElement& parent) const
{
    QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("ClipartConfiguration"));
    element.setAttribute(RkSpotColor::ATTRIBUTE_NAME_APPLY,
                         d->mySpotColorEnabled ? QStringLiteral("1") : QStringLiteral("0"));
    if (d->myMirrorRule.value() != MIRROR_NONE)
        d->myMirrorRule.toXml(element, QStringLiteral("mirror"));
    if (d->containsChanges())
        d->myReplacements.toXML(element, true);
}

void RkClipartConfiguration::applyTo(RkSVGComposition* composition) const
{
    composition->setColorReplacements(d->myReplacements);
}

bool RkClipartConfiguration::matches(const RkClipartConfiguration& other) const
{
    return d->myReplacements.matches(other.d->myReplacements) && d->myMirrorRule == other.d->myMirrorRule;
}

bool RkClipartConfiguration::operator==(const RkClipartConfiguration& other) const
{
    if (d == other.d)
        return true;
    return d->myReplacements == other.d->myReplacements && d->myMirrorRule == other.d->myMirrorRule
        && d->mySpotColorEnabled == other.d->mySpotColorEnabled;
}

void RkClipartConfiguration::setReplacementColor(const QColor& source, const QColor& replacement)
{
    d.detach();
    d->setReplacementColor(source, replacement);
}

void RkClipartConfiguration::setColorReplacements(const RkColorReplacementInstructions& replacements)
{
    d.detach();
    d->myReplacements = replacements;
}

void RkClipartConfiguration::reset()
{
    d.detach();
    d->reset();
}

void RkClipartConfiguration::setMirrorRule(const RkMirrorRule& rule)
{
    d.detach();
    d->myMirrorRule = rule;
}

void RkClipartConfiguration::combineMirrorRule(const RkMirrorRule& rule)
{
    d.detach();
    d->myMirrorRule = d->myMirrorRule.combine(rule);
}

void RkClipartConfiguration::toggleMirrorRule(const RkMirrorRule& rule)
{
    d.detach();
    d->myMirrorRule.toggleBits(rule);
}

void RkClipartConfiguration::setSpotColorEnabled(bool enabled)
{
    d.detach();
    d->mySpotColorEnabled = enabled;
}

QDebug operator<<(QDebug debug, const RkClipartConfiguration& configuration)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Mirror rule : " << configuration.mirrorRule().encode() << "Spotcolor : "
                    << (configuration.spotColorEnabled() ? "true" : "false") << "Color replacements:"
                    << configuration.colorReplacements();
    return debug;
}
