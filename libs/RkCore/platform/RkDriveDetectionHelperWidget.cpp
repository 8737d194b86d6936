#include "RkDriveDetectionHelperWidget.h"

RkDriveDetectionHelperWidget::RkDriveDetectionHelperWidget(RkDriveDetectionInterface* detectionInterface)
    : QWidget(nullptr), myInterface(detectionInterface)
{
}

RkDriveDetectionHelperWidget::~RkDriveDetectionHelperWidget() = default;

RkDriveDetectionInterface* RkDriveDetectionHelperWidget::driveDetectionInterface() const
{
    return myInterface;
}
