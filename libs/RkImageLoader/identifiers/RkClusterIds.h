#pragma once

#include <QList>
#include <QStringList>

#include "RkClusterId.h"

// An ordered list of clusters, with the text forms database queries use.
class RKIMAGELOADER_EXPORT RkClusterIds : public QList<RkClusterId>
{
public:
    RkClusterIds() = default;
    RkClusterIds(const QList<RkClusterId>& list) : QList<RkClusterId>(list) {}
    RkClusterIds(std::initializer_list<RkClusterId> list) : QList<RkClusterId>(list) {}

    QStringList toStringList() const;
    QString toSqlIdList() const { return toStringList().join(QLatin1Char(',')); }
    RkClusterIds filterUnnamedClusterId() const;
    RkClusterIds excludeClusterIds(const RkClusterIds& other) const;
};
