#pragma once

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Registers the framework types and the core's colour list with the meta-type
// system, so that they travel in variants and queued signals.
class RKCORE_EXPORT RkMetaTypeCoreRegistry : public RkSingleton<RkMetaTypeCoreRegistry>
{
    friend class RkSingleton<RkMetaTypeCoreRegistry>;

public:
    void setupInstance() override;

    int qDirVariantUserType() const;
    int qFileInfoVariantUserType() const;
    int qFileInfoListVariantUserType() const;
    int qPainterPathVariantUserType() const;
    int rkColorListVariantUserType() const;

private:
    RkMetaTypeCoreRegistry() = default;

    int myQDirType = 0;
    int myQFileInfoType = 0;
    int myQFileInfoListType = 0;
    int myQPainterPathType = 0;
    int myRkColorListType = 0;
};
