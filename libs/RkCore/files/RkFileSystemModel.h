#pragma once

#include <QFileInfo>
#include <QFileSystemModel>
#include <QList>
#include <QPair>
#include <memory>

#include "RkCoreExport.h"
#include "RkDriveDetectionHelperWidget.h"
#include "RkDriveDetectionInterface.h"

class QFileIconProvider;

// The framework's file-system model with the core's drive detection attached;
// writable.
class RKCORE_EXPORT RkFileSystemModel : public QFileSystemModel, public RkDriveDetectionInterface
{
    Q_OBJECT
public:
    explicit RkFileSystemModel(QObject* parent = nullptr);
    ~RkFileSystemModel() override;

Q_SIGNALS:
    void fileSystemChanged(const QString& path, const QList<QPair<QString, QFileInfo>>& changes);

private:
    RkDriveDetectionHelperWidget myDriveDetection;
    std::unique_ptr<QFileIconProvider> myIconProvider;
};
