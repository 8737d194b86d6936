#pragma once

#include <QList>
#include <QString>
#include <initializer_list>

#include "RkPageType.h"
#include "RkProductPropertiesExport.h"

// An ordered list of page types, as product descriptions and scenes build them.
class RKPRODUCTPROPERTIES_EXPORT RkPageTypeList : public QList<RkPageType>
{
public:
    RkPageTypeList() = default;
    RkPageTypeList(std::initializer_list<RkPageType> types) : QList<RkPageType>(types) {}
    RkPageTypeList(const QList<RkPageType>& list) : QList<RkPageType>(list) {}
    // Comma-separated keys, every piece one entry (an empty piece gives 0).
    explicit RkPageTypeList(const QString& text);
    virtual ~RkPageTypeList() = default;
    RkPageTypeList(const RkPageTypeList&) = default;
    RkPageTypeList(RkPageTypeList&&) = default;
    RkPageTypeList& operator=(const RkPageTypeList&) = default;
    RkPageTypeList& operator=(RkPageTypeList&&) = default;

    void appendEnum(const QList<RkPageTypeEnum>& values);
    bool containsMatch(const RkPageType& pageType) const;
    bool containsPanoPageType() const;
};
