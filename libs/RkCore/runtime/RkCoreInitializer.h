#pragma once

#include "RkCoreExport.h"
#include "RkInitializerAbstract.h"

class RkMonolithFileEngineHandler;

// The core library's initialiser; its static object registers first of all,
// so the core is set up before and torn down after every other library.
class RKCORE_EXPORT RkCoreInitializer : public RkInitializerAbstract
{
public:
    RkCoreInitializer();
    ~RkCoreInitializer() override;
    void addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser) override;
    // Bit 1 refreshes the writable resource folder, bit 4 starts the file system watcher.
    void setup(RkInitializerOption option) override;
    void teardown() override;

    void initPaths(RkInitializerOption option);

private:
    // Routes file names inside single-file project containers into them; from
    // setup to teardown.
    RkMonolithFileEngineHandler* myFileEngineHandler = nullptr;
};
