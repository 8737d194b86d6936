#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QRecursiveMutex>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkJigFeatureEnum : int {
    JIG_FEATURE_NONE = 0,
    JIG_FEATURE_SPOTCOLOR = 1,
    JIG_FEATURE_PREMIUM = 2,
    JIG_FEATURE_MULTICOLOR = 4,
    JIG_FEATURE_MAPREADY = 8,
};

// The optional or paid features of a design element, shown as icons on its
// thumbnail.
class RKMODELBASE_EXPORT RkJigFeature : public RkEnumWrapper<RkJigFeatureEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkJigFeature)

public:
    RkJigFeature(RkJigFeatureEnum value = JIG_FEATURE_NONE);
    explicit RkJigFeature(const QString& text);

    // The icon id of exactly one feature; empty otherwise.
    QString symbolName() const;
    QIcon loadSymbol() const;
    // loadSymbol() once per value and process.
    QIcon symbol() const;
    QString describe() const;

    void fillTable(Table* table) const override;

    static QHash<int, QIcon> mySymbolCache;
    static QRecursiveMutex mySymbolCacheMutex;
};
