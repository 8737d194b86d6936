#pragma once

#include <QWidgetAction>

#include "RkDistance.h"
#include "RkGUIWidgetsExport.h"

// A tool-bar action choosing a length.
class RKGUIWIDGETS_EXPORT RkDistanceChooserAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RkDistanceChooserAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    RkDistance distance() const { return myDistance; }
    void setDistance(const RkDistance& distance) { myDistance = distance; }

private:
    RkDistance myDistance = RkDistance(0, UNIT_PIXEL);
};
