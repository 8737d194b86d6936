#pragma once

#include <QWidgetAction>

#include "RkGUIWidgetsExport.h"

// A tool-bar action editing a scalar such as the line height.
class RKGUIWIDGETS_EXPORT RkScalarAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RkScalarAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    double value() const { return myValue; }
    double minimum() const { return myMinimum; }
    void setPercentValue(int percent) { myValue = percent / 100.0; }
    void setMinimumPercent(int percent)
    {
        const QSignalBlocker blocker(this);
        myMinimum = percent / 100.0;
    }

private:
    double myValue = 1.0;
    double myMinimum = 0.0;
};
