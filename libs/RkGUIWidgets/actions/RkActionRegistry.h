#pragma once

#include <QAction>
#include <QHash>
#include <QList>
#include <QMutex>
#include <functional>

#include "RkActionType.h"
#include "RkGUIWidgetsExport.h"
#include "RkSingleton.h"

// The user actions of the program, each made on its first request by the
// registered action factories; a number no factory knows has no action.
class RKGUIWIDGETS_EXPORT RkActionRegistry : public RkSingleton<RkActionRegistry>
{
    friend class RkSingleton<RkActionRegistry>;

public:
    // A factory answers null for a number it does not make.
    using Factory = std::function<QAction*(const RkActionType&)>;

    void addActionFactory(const Factory& factory);
    // The action of the number, made on first request and connected to the
    // receiver's slot when both are given; null when no factory makes it.
    QAction* action(const RkActionType& type, QObject* receiver = nullptr, const char* slot = nullptr);

protected:
    RkActionRegistry() = default;

private:
    QMutex myMutex;
    QList<Factory> myFactories;
    QHash<RkActionType, QAction*> myActions;
};
