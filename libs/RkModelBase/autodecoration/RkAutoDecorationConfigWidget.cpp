#include "RkAutoDecorationConfigWidget.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "RkAutoDecorationConfig.h"
#include "RkModelBaseSettings.h"

RkAutoDecorationConfigWidget::RkAutoDecorationConfigWidget(QWidget* parent)
    : QWidget(parent), myButtons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    const RkAutoDecorationConfig current =
        RkSingleton<RkModelBaseSettings>::instance()->currentAutoDecorationConfig();
    for (RkAutoDecorationConfigEnum value : {AutoDecorationStyle, AutoDecorationUser, AutoDecorationOff}) {
        const RkAutoDecorationConfig choice(value);
        QRadioButton* button = choice.createRadioButton(this);
        myButtons->addButton(button, int(value));
        button->setChecked(current.value() == value);
        layout->addWidget(button);
    }
    connect(myButtons, &QButtonGroup::idClicked, this, &RkAutoDecorationConfigWidget::configChanged);
}

RkAutoDecorationConfigWidget::~RkAutoDecorationConfigWidget() = default;

void RkAutoDecorationConfigWidget::configChanged(int value)
{
    RkModelBaseSettings* settings = RkSingleton<RkModelBaseSettings>::instance();
    settings->setCurrentAutoDecorationConfig(RkAutoDecorationConfig(RkAutoDecorationConfigEnum(value)));
    settings->saveSettings();
}
