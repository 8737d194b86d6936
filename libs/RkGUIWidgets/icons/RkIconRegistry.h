#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include "RkGUIWidgetsExport.h"
#include "RkIconSetEnum.h"
#include "RkSingleton.h"

class QAbstractButton;
class QAction;

// Sets the icons of actions and buttons and remembers which id each shows, so
// that a change of the icon set reloads them all.
class RKGUIWIDGETS_EXPORT RkIconRegistry : public QObject, public RkSingleton<RkIconRegistry>
{
    Q_OBJECT
    friend class RkSingleton<RkIconRegistry>;

public:
    void setIcon(QAction* action, const QString& id);
    void setIcon(QAbstractButton* button, const QString& id);

    // Nothing happens when the set is the one in use.
    void loadIconSet(RkIconSetEnum set);
    RkIconSetEnum iconSet() const { return myIconSet; }

    void updateActionIcons() const;
    void updateButtonIcons() const;

private:
    RkIconRegistry() = default;

    RkIconSetEnum myIconSet = IconSetStandard;
    // Keyed by address; the guarded pointer tells whether the object still exists.
    QHash<const QObject*, QPair<QPointer<QAction>, QString>> myActionIcons;
    QHash<const QObject*, QPair<QPointer<QAbstractButton>, QString>> myButtonIcons;
};
