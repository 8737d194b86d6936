#pragma once

#include <QDomElement>
#include <QPainterPath>

#include "RkCornerShape.h"
#include "RkDistance.h"
#include "RkModelBaseExport.h"

class QPainter;

// One corner's shape and extent (the side of the corner's square).
class RKMODELBASE_EXPORT RkCornerConfiguration
{
public:
    RkCornerConfiguration(const RkCornerShape& shape = CornerShapeDefault, const RkDistance& extent = RkDistance());
    virtual ~RkCornerConfiguration() = default;
    RkCornerConfiguration(const RkCornerConfiguration&) = default;
    RkCornerConfiguration& operator=(const RkCornerConfiguration&) = default;

    RkCornerShape shape() const { return myShape; }
    void setShape(const RkCornerShape& shape) { myShape = shape; }
    RkDistance extent() const { return myExtent; }
    void setExtent(const RkDistance& extent) { myExtent = extent; }
    // A right angle, or no extent: nothing is cut.
    bool isVoid() const;
    void scale(double factor) { myExtent *= factor; }
    bool apply(const RkCornerConfiguration& other);

    bool operator==(const RkCornerConfiguration& other) const;
    bool operator!=(const RkCornerConfiguration& other) const { return !(*this == other); }
    bool changesOnlyTheSameAspects(const RkCornerConfiguration& a, const RkCornerConfiguration& b) const;

    void draw(QPainter* painter, double maximumSize, double scaleFactor, bool outlineOnly) const;
    QPainterPath createOutlinePath(double inset, double maximumSize) const;

    static RkCornerConfiguration createFromXML(const QDomElement& element);
    QDomElement toXml(QDomElement& parent) const;

private:
    RkCornerShape myShape;
    RkDistance myExtent;
};
