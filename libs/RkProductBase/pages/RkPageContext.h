#pragma once

#include <QDebug>
#include <QString>

#include "RkPageAlignment.h"
#include "RkPageType.h"
#include "RkProductBaseExport.h"

// A page type with an alignment: the key of templates, constraints and sizes.
class RKPRODUCTBASE_EXPORT RkPageContext
{
public:
    RkPageContext(const RkPageType& pageType = RkPageType(), const RkPageAlignment& alignment = RkPageAlignment());
    virtual ~RkPageContext() = default;
    RkPageContext(const RkPageContext&) = default;
    RkPageContext& operator=(const RkPageContext&) = default;

    RkPageType pageType() const { return myPageType; }
    RkPageAlignment alignment() const { return myAlignment; }
    bool hasPageType(const RkPageType& pageType) const;
    bool hasAlignment(const RkPageAlignment& alignment) const;
    bool matchesWith(const RkPageContext& other) const;
    bool isValid() const;
    bool operator==(const RkPageContext& other) const;
    bool operator!=(const RkPageContext& other) const { return !(*this == other); }
    bool operator<(const RkPageContext& other) const;
    QString dump() const;

private:
    RkPageType myPageType;
    RkPageAlignment myAlignment;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkPageContext& context);
