#include "RkGeoArcEdit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <cmath>

RkGeoArcEdit::RkGeoArcEdit(QWidget* parent, bool latitude)
    : QWidget(parent),
      myDirection(new QComboBox(this)),
      myDegrees(new QSpinBox(this)),
      myMinutes(new QSpinBox(this)),
      mySeconds(new QDoubleSpinBox(this))
{
    const char* context = "RkGeoArcEdit";
    const char* disambiguation = "COMBOBOX  Coordinate/Nautical bearing";
    if (latitude) {
        myDirection->addItem(QCoreApplication::translate(context, "Nord", disambiguation), 1);
        myDirection->addItem(QCoreApplication::translate(context, "Süd", disambiguation), -1);
    } else {
        myDirection->addItem(QCoreApplication::translate(context, "Ost", disambiguation), 1);
        myDirection->addItem(QCoreApplication::translate(context, "West", disambiguation), -1);
    }

    myDegrees->setRange(-360, 360);
    myDegrees->setSingleStep(1);
    myDegrees->setSuffix(QStringLiteral("°"));
    myDegrees->setMinimumWidth(60);
    myDegrees->setWrapping(true);

    myMinutes->setRange(0, 59);
    myMinutes->setSingleStep(10);
    myMinutes->setSuffix(QStringLiteral("'"));
    myMinutes->setMinimumWidth(50);
    myMinutes->setWrapping(true);

    mySeconds->setDecimals(3);
    mySeconds->setRange(0.0, 59.999);
    mySeconds->setSingleStep(10);
    mySeconds->setSuffix(QStringLiteral("\""));
    mySeconds->setMinimumWidth(80);
    mySeconds->setWrapping(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(myDirection);
    layout->addWidget(myDegrees);
    layout->addWidget(myMinutes);
    layout->addWidget(mySeconds);
}

void RkGeoArcEdit::setGeoArc(const RkGeoArc& arc)
{
    myDegrees->setValue(std::abs(arc.degree()));
    myMinutes->setValue(std::abs(arc.minute()));
    mySeconds->setValue(std::fabs(arc.secondF()));
    myDirection->setCurrentIndex(arc.decimalDegrees() < 0.0 ? 1 : 0);
}

RkGeoArc RkGeoArcEdit::geoArc() const
{
    const double sign = myDirection->currentIndex() == 1 ? -1.0 : 1.0;
    return RkGeoArc(sign * myDegrees->value() + sign * myMinutes->value() / 60.0 + sign * mySeconds->value() / 3600.0);
}
