#pragma once

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>

#include "RkCategorization.h"
#include "RkDesignElementID.h"
#include "RkJigKey.h"
#include "RkJigStatus.h"
#include "RkJigType.h"
#include "RkModelBaseExport.h"

// The common base of every design element (background, clipart, layout,
// frame, design style, ...): kind, design element ID and categories. The
// user's status is not kept here: every question goes to the status store
// under the element's current key.
class RKMODELBASE_EXPORT RkJig : public QObject
{
    Q_OBJECT

public:
    RkJig(const RkJigType& type, const RkDesignElementID& id);
    RkJig(const RkJig& other);

    virtual bool isUserLayout() const;
    virtual RkJigKey createKey() const = 0;
    // Every file the element consists of.
    virtual QList<QFileInfo> associatedFiles() const = 0;
    // The elements that stand for this one.
    virtual QList<RkJig*> effectiveJigs() const = 0;
    virtual bool mayBeRemoved() const = 0;
    virtual RkCategorization categorization() const;
    virtual bool matchSearchKeyword(const QString& keyword) const;
    virtual QString basicDragAndDropHint() const = 0;
    virtual QString masterModeToolTip() const = 0;

    RkDesignElementID designElementID() const { return myDesignElementID; }
    void setDesignElementID(const RkDesignElementID& id) { myDesignElementID = id; }
    bool hasValidDesignElementID() const { return myDesignElementID.isValid(); }
    RkJigType jigType() const { return myJigType; }
    bool isJigType(const RkJigType& type) const { return myJigType.matches(type); }

    void setCategorization(const RkCategorization& categorization) { myCategorization = categorization; }
    void setThematicCategories(const RkThematicCategorySet& categories, RkCategoryType type);
    RkThematicCategorySet thematicCategories(RkCategoryType type) const;
    // The categories that filters and side-bar lists use: the own ones with
    // the status's special categories, or none for a cleared element.
    RkCategorization effectiveCategorization() const;

    RkJigStatus jigStatus() const;
    bool isFavorite() const;
    bool isActive() const;
    bool isUnusableInEditor() const;
    QString toolTip() const;

private:
    RkJigType myJigType;
    RkDesignElementID myDesignElementID;
    RkCategorization myCategorization;
};
