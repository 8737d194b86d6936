#include "RkSpineConfig.h"

#include "RkSpineConfigImpl.h"
#include "RkXMLParser.h"

RkSpineConfig::RkSpineConfig() : d(new RkSpineConfigImpl) {}

RkSpineConfig::RkSpineConfig(const RkPageCountOrganization& organization, int packagesPerBlock,
                             const RkDistance& baseWidth, const RkDistance& blockWidth,
                             const RkDistance& additionalWidth)
    : d(new RkSpineConfigImpl(organization, packagesPerBlock, baseWidth, blockWidth, additionalWidth))
{
}

RkSpineConfig::RkSpineConfig(const RkSpineConfig& other) = default;
RkSpineConfig& RkSpineConfig::operator=(const RkSpineConfig& other) = default;
RkSpineConfig& RkSpineConfig::operator=(RkSpineConfig&& other) noexcept = default;
RkSpineConfig::~RkSpineConfig() = default;

RkSpineConfig RkSpineConfig::createFromProductsXML(const QDomElement& product)
{
    const QDomElement composition = product.firstChildElement(QStringLiteral("composition"));
    const RkDistanceUnit unit(RkXMLParser::attribute(composition, QStringLiteral("units"), QStringLiteral("mm"), true));
    const RkPageCountOrganization organization = RkPageCountOrganization::createFromProductsXML(product);
    const QDomElement spine = composition.firstChildElement(QStringLiteral("spine"));
    const int packagesPerBlock = RkXMLParser::intAttribute(spine, QStringLiteral("packages_per_block"), 0);
    return RkSpineConfig(organization, packagesPerBlock,
                         RkXMLParser::readDistance(spine, QStringLiteral("base_width"), 0, unit),
                         RkXMLParser::readDistance(spine, QStringLiteral("block_width"), 0, unit),
                         RkXMLParser::readDistance(spine, QStringLiteral("additional_width"), 0, unit));
}

bool RkSpineConfig::operator==(const RkSpineConfig& other) const
{
    if (d == other.d)
        return true;
    if (!d || !other.d)
        return false;
    return *d == *other.d;
}

bool RkSpineConfig::isValid() const { return d->isValid(); }
int RkSpineConfig::additionalPagePackageBlocks(quint32 pages) const { return d->additionalPagePackageBlocks(pages); }
RkDistance RkSpineConfig::spineWidth(quint32 pages) const { return d->spineWidth(pages); }
RkDistance RkSpineConfig::additionalSpineWidth() const { return d->additionalSpineWidth(); }
int RkSpineConfig::coverReduceSize() const { return d->coverReduceSize(); }

int RkSpineConfig::spineMaxFontHeigth(quint32 pages, const QString& family) const
{
    return d->spineMaxFontHeigth(pages, family);
}
