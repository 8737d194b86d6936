#include "RkTestRegistry.h"

QMap<QString, RkTestRegistry::Factory>& RkTestRegistry::tests()
{
    static QMap<QString, Factory> registry;
    return registry;
}

bool RkTestRegistry::add(const QString& name, Factory factory)
{
    tests().insert(name, std::move(factory));
    return true;
}
