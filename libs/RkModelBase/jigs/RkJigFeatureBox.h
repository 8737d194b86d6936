#pragma once

#include <QPoint>
#include <QRect>

#include "RkJigFeature.h"
#include "RkModelBaseExport.h"

class QPainter;

// One feature icon on a thumbnail: where it is painted and hit.
class RKMODELBASE_EXPORT RkJigFeatureBox
{
public:
    RkJigFeatureBox() = default;
    RkJigFeatureBox(const QRect& rect, const RkJigFeature& feature);
    virtual ~RkJigFeatureBox();
    RkJigFeatureBox(const RkJigFeatureBox&) = default;
    RkJigFeatureBox& operator=(const RkJigFeatureBox&) = default;

    QRect rect() const { return myRect; }
    RkJigFeature feature() const { return myFeature; }
    bool contains(const QPoint& point) const { return myRect.contains(point); }
    void paint(QPainter* painter) const;
    bool operator==(const RkJigFeatureBox& other) const;

private:
    QRect myRect;
    RkJigFeature myFeature;
};
