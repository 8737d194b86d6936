#include "RkFileSystemModel.h"

#include <QFileIconProvider>

RkFileSystemModel::RkFileSystemModel(QObject* parent)
    : QFileSystemModel(parent),
      myDriveDetection(this),
      myIconProvider(std::make_unique<QFileIconProvider>())
{
    // The model does not own its icon provider.
    setIconProvider(myIconProvider.get());
    setReadOnly(false);
}

RkFileSystemModel::~RkFileSystemModel() = default;
