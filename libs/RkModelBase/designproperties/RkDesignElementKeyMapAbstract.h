#pragma once

#include <QMap>
#include <QPair>
#include <QString>

#include "RkDesignPropertyKey.h"
#include "RkJigType.h"
#include "RkModelBaseExport.h"

// The names of design-element properties in one output form, by kind of
// design element and property. Filled once by the derived class.
class RKMODELBASE_EXPORT RkDesignElementKeyMapAbstract
{
public:
    // The name for exactly this kind and property; a null text when the form
    // has none.
    QString value(const RkJigType& kind, RkDesignPropertyKey key) const;

protected:
    RkDesignElementKeyMapAbstract() = default;
    void insert(RkJigTypeEnum kind, RkDesignPropertyKey key, const QString& name);

private:
    QMap<QPair<int, int>, QString> myNames;
};
