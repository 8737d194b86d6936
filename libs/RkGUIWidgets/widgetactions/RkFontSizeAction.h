#pragma once

#include <QWidgetAction>

#include "RkGUIWidgetsExport.h"
#include "RkIntRange.h"

// A tool-bar action choosing a font size; the largest int stands for a
// selection whose sizes differ.
class RKGUIWIDGETS_EXPORT RkFontSizeAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RkFontSizeAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    int fontSize() const { return mySize; }
    void setFontSize(int size) { mySize = size; }
    RkIntRange fontSizeRange() const { return myRange; }
    void setFontSizeRange(const RkIntRange& range)
    {
        if (range.isValid())
            myRange = range;
    }

private:
    int mySize = 0;
    RkIntRange myRange;
};
