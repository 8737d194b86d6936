#pragma once

#include <QWidgetAction>

#include "RkGUIWidgetsExport.h"

// A tool-bar action choosing a font family; an empty family stands for a
// selection whose families differ.
class RKGUIWIDGETS_EXPORT RkFontFamilyAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit RkFontFamilyAction(QObject* parent = nullptr) : QWidgetAction(parent) {}
    QString fontFamily() const { return myFamily; }
    void setFontFamily(const QString& family) { myFamily = family; }

private:
    QString myFamily;
};
