#include "RkTextArtConfig.h"

#include "RkXMLParser.h"

const RkTextArtConfig RkTextArtConfig::NoTextArt(false, RkAngle(0), true);

RkTextArtConfig::RkTextArtConfig() : d(NoTextArt.d) {}

RkTextArtConfig::RkTextArtConfig(bool active, const RkAngle& angle, bool direction)
    : d(new RkTextArtConfigImpl(active, angle, direction))
{
}

RkTextArtConfig::RkTextArtConfig(const QDomNamedNodeMap& attributes)
    : d(new RkTextArtConfigImpl(
          RkXMLParser::boolAttribute(attributes, QStringLiteral("enabled"), false),
          RkXMLParser::readAngle(attributes, QStringLiteral("widthAngle"), RkTextArtConfigImpl::INITIAL_ANGLE),
          RkXMLParser::boolAttribute(attributes, QStringLiteral("direction"), true)))
{
}

RkTextArtConfig::RkTextArtConfig(const QDomElement& element)
    : d(new RkTextArtConfigImpl(false, RkAngle(RkTextArtConfigImpl::INITIAL_ANGLE), true))
{
    if (!element.isNull() && element.tagName() == QLatin1String("rktextart"))
        d = RkTextArtConfig(element.attributes()).d;
}

RkTextArtConfig::~RkTextArtConfig() = default;
RkTextArtConfig::RkTextArtConfig(const RkTextArtConfig& other) = default;
RkTextArtConfig::RkTextArtConfig(RkTextArtConfig&& other) noexcept = default;
RkTextArtConfig& RkTextArtConfig::operator=(const RkTextArtConfig& other) = default;
RkTextArtConfig& RkTextArtConfig::operator=(RkTextArtConfig&& other) noexcept = default;

bool RkTextArtConfig::apply(const RkTextArtConfig& other)
{
    bool changed = false;
    if (d->myIsActive != other.d->myIsActive) {
        d->myIsActive = other.d->myIsActive;
        changed = true;
    }
    if (!(d->myAngle == other.d->myAngle)) {
        d->myAngle = other.d->myAngle;
        changed = true;
    }
    if (d->myDirection != other.d->myDirection) {
        d->myDirection = other.d->myDirection;
        changed = true;
    }
    return changed;
}

bool RkTextArtConfig::operator==(const RkTextArtConfig& other) const
{
    if (d == other.d)
        return true;
    return d->myIsActive == other.d->myIsActive && d->myAngle == other.d->myAngle
        && d->myDirection == other.d->myDirection;
}

void RkTextArtConfig::toLQF(QDomElement& parent) const
{
    d->toLQF(parent);
}

RkTextArtConfig RkTextArtConfig::createFromLQF(const QDomElement& parent)
{
    const QDomElement element = parent.firstChildElement(QStringLiteral("rktextart"));
    return element.isNull() ? NoTextArt : RkTextArtConfig(element.attributes());
}
