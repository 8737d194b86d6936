#pragma once

#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QString>

#include "RkDistance.h"
#include "RkPageCountOrganization.h"
#include "RkProductBaseExport.h"

class RkSpineConfigImpl;

// The spine of a bound product: how wide it is for a page count, how large a
// spine text may be and by how much the cover is reduced.
class RKPRODUCTBASE_EXPORT RkSpineConfig
{
public:
    RkSpineConfig();
    RkSpineConfig(const RkPageCountOrganization& organization, int packagesPerBlock, const RkDistance& baseWidth,
                  const RkDistance& blockWidth, const RkDistance& additionalWidth);
    RkSpineConfig(const RkSpineConfig& other);
    RkSpineConfig& operator=(const RkSpineConfig& other);
    RkSpineConfig& operator=(RkSpineConfig&& other) noexcept;
    ~RkSpineConfig();

    static RkSpineConfig createFromProductsXML(const QDomElement& product);

    bool operator==(const RkSpineConfig& other) const;
    bool operator!=(const RkSpineConfig& other) const { return !(*this == other); }
    bool isValid() const;
    int additionalPagePackageBlocks(quint32 pages) const;
    RkDistance spineWidth(quint32 pages) const;
    RkDistance additionalSpineWidth() const;
    int coverReduceSize() const;
    int spineMaxFontHeigth(quint32 pages, const QString& family) const;

private:
    QExplicitlySharedDataPointer<RkSpineConfigImpl> d;
};
