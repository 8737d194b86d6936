#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

class QRadioButton;
class QWidget;

enum RkAutoDecorationConfigEnum : int {
    AutoDecorationNone = 0,
    AutoDecorationOff = 1,
    AutoDecorationUser = 2,
    AutoDecorationStyle = 4,
};

// How a new object on a page is decorated: not at all, with the user's saved
// default, or like the decorations that dominate the target page.
class RKMODELBASE_EXPORT RkAutoDecorationConfig : public RkEnumWrapper<RkAutoDecorationConfigEnum>
{
public:
    RkAutoDecorationConfig(RkAutoDecorationConfigEnum value = AutoDecorationStyle);
    explicit RkAutoDecorationConfig(const QString& text);

    QString description() const;
    QString tooltip() const;
    QRadioButton* createRadioButton(QWidget* parent) const;

    void fillTable(Table* table) const override;
};
