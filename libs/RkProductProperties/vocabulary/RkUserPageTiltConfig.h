#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

#include "RkProductPropertiesExport.h"

// On which pages of a product the user may not tilt the page.
class RKPRODUCTPROPERTIES_EXPORT RkUserPageTiltConfig
{
public:
    RkUserPageTiltConfig() = default;
    explicit RkUserPageTiltConfig(const QDomElement& element);

    bool isPageRotationDisabled(int page) const;
    static QList<int> decodeIntList(const QString& text);

private:
    bool myDisabled = false;
    QList<int> myPages;
};
