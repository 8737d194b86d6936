#include "RkTestRegistry.h"

QMap<QString, RkTestRegistry::Factory>& RkTestRegistry::tests()
{
    static QMap<QString, Factory> registry;
    return registry;
}

QSet<QString>& RkTestRegistry::runAsProgram()
{
    static QSet<QString> names;
    return names;
}

bool RkTestRegistry::add(const QString& name, Factory factory, bool asProgram)
{
    tests().insert(name, std::move(factory));
    if (asProgram)
        runAsProgram().insert(name);
    return true;
}
