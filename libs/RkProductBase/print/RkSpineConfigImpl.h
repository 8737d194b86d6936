#pragma once

#include <QSharedData>
#include <QString>

#include "RkDistance.h"
#include "RkPageCountOrganization.h"

// The numbers from which the spine width of one article is computed; never
// changed after construction.
class RkSpineConfigImpl : public QSharedData
{
public:
    RkSpineConfigImpl() = default;
    RkSpineConfigImpl(const RkPageCountOrganization& organization, int packagesPerBlock, const RkDistance& baseWidth,
                      const RkDistance& blockWidth, const RkDistance& additionalWidth);
    virtual ~RkSpineConfigImpl() = default;

    bool isValid() const;
    int additionalPagePackageBlocks(quint32 pages) const;
    RkDistance additionalWithForPages(quint32 pages) const;
    RkDistance spineWidth(quint32 pages) const;
    RkDistance additionalSpineWidth() const { return myAdditionalWidth; }
    int coverReduceSize() const;
    int spineMaxFontHeigth(quint32 pages, const QString& family) const;
    bool operator==(const RkSpineConfigImpl& other) const;

    RkPageCountOrganization myOrganization;
    int myPackagesPerBlock = 0;
    RkDistance myBaseWidth;
    RkDistance myBlockWidth;
    RkDistance myAdditionalWidth;
};
