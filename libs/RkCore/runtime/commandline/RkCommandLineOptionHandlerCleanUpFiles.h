#pragma once

#include <QString>

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// Option "clear": deletes files that the program can load again ("tmp": the
// temporary and the writable resource folder; "addons": downloaded design
// elements, keeping the user's own), then ends the program.
class RKCORE_EXPORT RkCommandLineOptionHandlerCleanUpFiles : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;

    // Removes the folder with everything in it; with keepFolder only its content.
    void deleteThis(const QString& path, bool keepFolder) const;
    void deleteAddOns() const;
    // The work of optionUsed without ending the process; false for an unknown value.
    bool cleanUp(const QString& value) const;
};
