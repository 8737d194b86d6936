#pragma once

#include <QStringList>

#include "RkAPMExport.h"
#include "RkOrderSource.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// The library's part of the "appearance" configuration.
class RKAPM_EXPORT RkAPMConfig : public RkXMLConfig, public RkSingleton<RkAPMConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkAPMConfig>;

public:
    RkOrderSource defaultOrderSource() const;
    QStringList supportedDiscountTypes() const;

protected:
    RkAPMConfig();
};
