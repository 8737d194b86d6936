#include "RkIconRegistry.h"

#include <QAbstractButton>
#include <QAction>

#include "RkGUIWidgetsConfig.h"

void RkIconRegistry::setIcon(QAction* action, const QString& id)
{
    if (!action)
        return;
    action->setIcon(RkGUIWidgetsConfig::instance()->loadIconById(id));
    myActionIcons.insert(action, {QPointer<QAction>(action), id});
}

void RkIconRegistry::setIcon(QAbstractButton* button, const QString& id)
{
    if (!button)
        return;
    button->setIcon(RkGUIWidgetsConfig::instance()->loadIconById(id));
    myButtonIcons.insert(button, {QPointer<QAbstractButton>(button), id});
}

void RkIconRegistry::loadIconSet(RkIconSetEnum set)
{
    if (set == myIconSet)
        return;
    myIconSet = set;
    RkGUIWidgetsConfig::instance()->useIconSet(set);
    updateActionIcons();
    updateButtonIcons();
}

void RkIconRegistry::updateActionIcons() const
{
    const auto bindings = myActionIcons;
    for (const auto& [action, id] : bindings)
        if (action)
            action->setIcon(RkGUIWidgetsConfig::instance()->loadIconById(id));
}

void RkIconRegistry::updateButtonIcons() const
{
    const auto bindings = myButtonIcons;
    for (const auto& [button, id] : bindings)
        if (button)
            button->setIcon(RkGUIWidgetsConfig::instance()->loadIconById(id));
}
