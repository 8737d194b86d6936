#pragma once

#include <QFileIconProvider>

#include "RkCoreExport.h"

// Generic file, folder and drive icons instead of an icon per file type, so
// that views of large folders fill quickly.
class RKCORE_EXPORT RkQuickFileIconProvider : public QFileIconProvider
{
public:
    RkQuickFileIconProvider();
    ~RkQuickFileIconProvider() override;

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
};
