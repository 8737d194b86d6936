#pragma once

#include <QColor>
#include <QWidgetAction>

#include "RkGUIWidgetsExport.h"

// A tool-bar action choosing a colour.
class RKGUIWIDGETS_EXPORT RkColorSelectionAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RkColorSelectionAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    QColor currentColor() const { return myColor; }
    void setColor(const QColor& color)
    {
        if (color != myColor)
            myColor = color;
    }

private:
    QColor myColor;
};
