#include "RkActionRegistry.h"

void RkActionRegistry::addActionFactory(const Factory& factory)
{
    QMutexLocker lock(&myMutex);
    myFactories.append(factory);
}

QAction* RkActionRegistry::action(const RkActionType& type, QObject* receiver, const char* slot)
{
    QMutexLocker lock(&myMutex);
    QAction* found = myActions.value(type, nullptr);
    if (!found) {
        for (const Factory& factory : std::as_const(myFactories)) {
            if ((found = factory(type)))
                break;
        }
        if (!found)
            return nullptr;
        myActions.insert(type, found);
    }
    if (receiver && slot)
        QObject::connect(found, SIGNAL(triggered()), receiver, slot);
    return found;
}
