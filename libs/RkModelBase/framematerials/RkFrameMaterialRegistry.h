#pragma once

#include <QFileInfo>
#include <QMap>

#include "RkFrameMaterialConfig.h"
#include "RkModelBaseExport.h"
#include "RkSingleton.h"

// The frame materials described by the resource file "framematerials.xml",
// read once and only read afterwards.
class RKMODELBASE_EXPORT RkFrameMaterialRegistry : public RkSingleton<RkFrameMaterialRegistry>
{
    friend class RkSingleton<RkFrameMaterialRegistry>;

public:
    // A registry of the given file instead of the resource file.
    explicit RkFrameMaterialRegistry(const QFileInfo& file);
    virtual ~RkFrameMaterialRegistry();

    // Reads the resource file of the program's design-element categories.
    void initMaterials();
    // The description of exactly that value; the default description (the
    // remove value, no widths, no sample) when there is none.
    RkFrameMaterialConfig config(RkFrameMaterialEnum material) const;

    static QFileInfo resourceFile();

protected:
    RkFrameMaterialRegistry();

private:
    void readMaterials(const QFileInfo& file);

    QMap<RkFrameMaterialEnum, RkFrameMaterialConfig> myConfigs;
};
