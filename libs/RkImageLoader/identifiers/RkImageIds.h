#pragma once

#include <QList>
#include <QStringList>

#include "RkImageId.h"

// An ordered list of photos, with the text forms database queries use.
class RKIMAGELOADER_EXPORT RkImageIds : public QList<RkImageId>
{
public:
    RkImageIds() = default;
    explicit RkImageIds(const RkImageId& id) { append(id); }
    RkImageIds(const QList<RkImageId>& list) : QList<RkImageId>(list) {}

    QStringList toStringList() const;
    QString toSqlIdList() const { return toStringList().join(QLatin1Char(',')); }
};
