#include "RkSpineConfigImpl.h"

#include <QFontMetricsF>
#include <cmath>

#include "RkFontCreator.h"
#include "RkFontSizeManager.h"

RkSpineConfigImpl::RkSpineConfigImpl(const RkPageCountOrganization& organization, int packagesPerBlock,
                                     const RkDistance& baseWidth, const RkDistance& blockWidth,
                                     const RkDistance& additionalWidth)
    : myOrganization(organization),
      myPackagesPerBlock(packagesPerBlock),
      myBaseWidth(baseWidth),
      myBlockWidth(blockWidth),
      myAdditionalWidth(additionalWidth)
{
}

bool RkSpineConfigImpl::isValid() const
{
    return myOrganization.isValid();
}

int RkSpineConfigImpl::additionalPagePackageBlocks(quint32 pages) const
{
    if (myPackagesPerBlock == 0)
        return 0;
    return myOrganization.countPackages(int(pages)) / myPackagesPerBlock;
}

RkDistance RkSpineConfigImpl::additionalWithForPages(quint32 pages) const
{
    return myBlockWidth * double(additionalPagePackageBlocks(pages));
}

RkDistance RkSpineConfigImpl::spineWidth(quint32 pages) const
{
    const RkDistance twice = myAdditionalWidth * 2.0;
    const RkDistance added = additionalWithForPages(pages);
    return (myBaseWidth + added) + twice;
}

int RkSpineConfigImpl::coverReduceSize() const
{
    return int(myAdditionalWidth.value(RkDistanceUnit(UNIT_PIXEL)));
}

int RkSpineConfigImpl::spineMaxFontHeigth(quint32 pages, const QString& family) const
{
    RkFontCreator* creator = RkFontCreator::instance();
    const QString used = family.isEmpty() ? creator->defaultFontFamily() : family;
    const RkDistance available = (spineWidth(pages) - myAdditionalWidth * 2.0) * 0.85;
    const double limit = std::round(available.value(RkDistanceUnit(UNIT_PIXEL)));
    const QList<int> sizes = RkFontSizeManager::instance()->defaultFontSizes();
    if (sizes.size() == 1)
        return sizes.first();
    for (qsizetype i = 0; i + 1 < sizes.size(); ++i) {
        const QFont font = creator->createFont(used, sizes.at(i + 1));
        const QFontMetricsF metrics(font, &creator->defaultPaintDevice());
        if (metrics.lineSpacing() > limit)
            return sizes.at(i);
    }
    return sizes.last();
}

bool RkSpineConfigImpl::operator==(const RkSpineConfigImpl& other) const
{
    const RkDistanceUnit pixel(UNIT_PIXEL);
    return myOrganization == other.myOrganization && myPackagesPerBlock == other.myPackagesPerBlock
        && qFuzzyCompare(myBaseWidth.value(pixel), other.myBaseWidth.value(pixel))
        && qFuzzyCompare(myBlockWidth.value(pixel), other.myBlockWidth.value(pixel))
        && myAdditionalWidth == other.myAdditionalWidth;
}
