#pragma once

#include <QColor>
#include <QSharedData>

#include "RkDistance.h"
#include "RkModelBaseExport.h"

// The shared data of an outline: colour and stroke width.
class RKMODELBASE_EXPORT RkOutlineConfigImpl : public QSharedData
{
public:
    RkOutlineConfigImpl() = default;
    RkOutlineConfigImpl(const QColor& color, const RkDistance& width) : color(color), width(width) {}
    virtual ~RkOutlineConfigImpl() = default;

    // A pen is drawn only for a visible colour and a stroke of some width.
    bool drawsPen() const { return color.isValid() && color != QColor(Qt::transparent) && !width.isNull(); }

    QColor color = QColor(Qt::transparent);
    RkDistance width = RkDistance(0, UNIT_PIXEL);
};
