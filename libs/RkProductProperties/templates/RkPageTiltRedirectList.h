#pragma once

#include <QDomElement>
#include <QList>

#include "RkPageTiltRedirect.h"
#include "RkProductPropertiesExport.h"

class RKPRODUCTPROPERTIES_EXPORT RkPageTiltRedirectList : public QList<RkPageTiltRedirect>
{
public:
    RkPageTiltRedirectList() = default;
    RkPageTiltRedirectList(const QList<RkPageTiltRedirect>& list) : QList<RkPageTiltRedirect>(list) {}
    explicit RkPageTiltRedirectList(const QDomElement& element);

    RkPageTiltRedirectList filterBySourcePage(int page) const;
    RkPageTiltRedirectList filterByTargetPage(int page) const;
};
