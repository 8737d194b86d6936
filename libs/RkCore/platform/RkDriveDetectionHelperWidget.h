#pragma once

#include <QWidget>

#include "RkCoreExport.h"

class RkDriveDetectionInterface;

// A parentless widget that carries the drive-detection interface of the file
// system model it was made for.
class RKCORE_EXPORT RkDriveDetectionHelperWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RkDriveDetectionHelperWidget(RkDriveDetectionInterface* detectionInterface);
    ~RkDriveDetectionHelperWidget() override;

    RkDriveDetectionInterface* driveDetectionInterface() const;

private:
    RkDriveDetectionInterface* myInterface; // not owned
};
