#pragma once

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkModelBaseExport.h"

// "rar": lifts artwork restrictions for the running process.
class RKMODELBASE_EXPORT RkCommandLineOptionHandlerReleaseArtworkRestrictions : public RkCommandLineOptionHandlerAbstract
{
public:
    ~RkCommandLineOptionHandlerReleaseArtworkRestrictions() override;
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
};
