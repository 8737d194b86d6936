#include "RkInitializer.h"

#include <QDebug>

void RkInitializer::registerInitializer(RkInitializerAbstract* initializer)
{
    myInitializers.append(initializer);
}

void RkInitializer::addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser)
{
    for (RkInitializerAbstract* initializer : std::as_const(myInitializers))
        initializer->addCommandLineOptionHandlers(parser);
}

void RkInitializer::setup(RkInitializerOption option)
{
    for (RkInitializerAbstract* initializer : std::as_const(myInitializers))
        initializer->setup(option);
    qInfo() << "Initializer done. There were no unexpected errors.";
}

void RkInitializer::teardown()
{
    for (auto it = myInitializers.crbegin(); it != myInitializers.crend(); ++it)
        (*it)->teardown();
}
