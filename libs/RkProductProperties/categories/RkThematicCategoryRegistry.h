#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include "RkProductPropertiesExport.h"
#include "RkSingleton.h"

// Gives every thematic category text (an id text or a visible name, in any
// case) its integer key and keeps the names of each key.
class RKPRODUCTPROPERTIES_EXPORT RkThematicCategoryRegistry : public RkSingleton<RkThematicCategoryRegistry>
{
    friend class RkSingleton<RkThematicCategoryRegistry>;

public:
    int key(const QString& text);
    QString internalName(int key) const;
    QString visibleName(int key) const;
    void setVisibleName(int key, const QString& text);

protected:
    RkThematicCategoryRegistry();

private:
    // Runs under myMutex.
    int generateKey(const QString& lowerVisibleName);

    int myNextKey = 1;
    mutable QMutex myMutex;
    QHash<int, QString> myInternalNames;
    QHash<int, QString> myVisibleNames;
    QHash<QString, int> myKeysByInternalName;
    QHash<QString, int> myKeysByVisibleName;
};
