#pragma once

#include <QList>

#include "RkCoreExport.h"
#include "RkInitializerAbstract.h"
#include "RkSingleton.h"

// The registry of library initialisers. Each library registers one static
// initialiser object while it is loaded, so registration order is load order.
class RKCORE_EXPORT RkInitializer : public RkInitializerAbstract, public RkSingleton<RkInitializer>
{
public:
    void registerInitializer(RkInitializerAbstract* initializer);

    void addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser) override;
    void setup(RkInitializerOption option) override;
    void teardown() override;

    QList<RkInitializerAbstract*> registeredInitializers() const { return myInitializers; }

private:
    QList<RkInitializerAbstract*> myInitializers;
};
