#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "RkJigFeatureBox.h"
#include "RkModelBaseExport.h"

class QPainter;

// The row of feature icons of a thumbnail, in painting and hit-test order.
class RKMODELBASE_EXPORT RkJigFeatureBoxList : public QList<RkJigFeatureBox>
{
public:
    RkJigFeatureBoxList() = default;
    virtual ~RkJigFeatureBoxList();
    RkJigFeatureBoxList(const RkJigFeatureBoxList&) = default;
    RkJigFeatureBoxList& operator=(const RkJigFeatureBoxList&) = default;

    // One 24 x 24 box per feature flag, from the lowest flag, 28 pixels apart,
    // starting at the rectangle's top-left corner.
    static RkJigFeatureBoxList build(const QRect& rect, const RkJigFeature& feature);

    void paint(QPainter* painter) const;
    // The feature of the first box that holds the point; value 0 if none.
    RkJigFeature findFeatureHere(const QPoint& point) const;
    QRect occupiedRectByIcons() const;
    QRect rect() const { return occupiedRectByIcons(); }
    void paintTextLeftOfTheIcons(QPainter* painter, const QString& text, const QFont& font) const;
};
