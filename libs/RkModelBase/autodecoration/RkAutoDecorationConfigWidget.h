#pragma once

#include <QWidget>

#include "RkModelBaseExport.h"

class QButtonGroup;

// The three automatic-decoration choices as radio buttons; a click stores and
// saves the setting at once.
class RKMODELBASE_EXPORT RkAutoDecorationConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RkAutoDecorationConfigWidget(QWidget* parent = nullptr);
    ~RkAutoDecorationConfigWidget() override;

public Q_SLOTS:
    void configChanged(int value);

private:
    QButtonGroup* myButtons;
};
