#pragma once

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QPainterPath>

#include "RkCorner.h"
#include "RkCornerConfiguration.h"

// The shaped corners of an area: one configuration per corner and a switch.
// Builds the area's shaped outline and the alpha mask that cuts the corners
// out of area images.
class RKMODELBASE_EXPORT RkCornersConfiguration
{
public:
    RkCornersConfiguration();
    RkCornersConfiguration(const QHash<RkCorner, RkCornerConfiguration>& corners, bool enabled);
    virtual ~RkCornersConfiguration() = default;
    RkCornersConfiguration(const RkCornersConfiguration&) = default;
    RkCornersConfiguration& operator=(const RkCornersConfiguration&) = default;

    bool isEnabled() const { return myEnabled; }
    void setEnabled(bool enabled) { myEnabled = enabled; }
    RkCornerConfiguration configuration(const RkCorner& corner) const;
    RkCornerShape shape(const RkCorner& corner) const { return configuration(corner).shape(); }
    RkDistance extent(const RkCorner& corner) const { return configuration(corner).extent(); }
    void setConfiguration(const RkCorner& corner, const RkCornerConfiguration& configuration);
    void setShape(const RkCorner& corner, const RkCornerShape& shape);
    void setExtent(const RkCorner& corner, const RkDistance& extent);
    QList<RkCorner> configuredCorners() const { return myCorners.keys(); }

    bool isVoid() const;
    bool allCornersAreEqual() const;
    void scale(double factor);
    bool apply(const RkCornersConfiguration& other);

    bool operator==(const RkCornersConfiguration& other) const;
    bool operator!=(const RkCornersConfiguration& other) const { return !(*this == other); }
    bool changesOnlyTheSameAspects(const RkCornersConfiguration& a, const RkCornersConfiguration& b) const;

    QPainterPath createPainterPath(const QSizeF& size, double inset, double maximumExtent,
                                   const double& convexInset) const;
    // Black inside the shaped outline, white in the cut corners; null when
    // nothing is cut or the sizes are empty.
    QImage createAlphaMask(const QSizeF& logicalSize, const QSize& pixelSize) const;

    static RkCornersConfiguration createFromXML(const QDomElement& parent);
    QDomElement toXml(QDomElement& parent) const;

private:
    QHash<RkCorner, RkCornerConfiguration> myCorners;
    bool myEnabled = false;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkCornersConfiguration& corners);
