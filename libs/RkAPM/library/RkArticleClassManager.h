#pragma once

#include <QList>

#include "RkAPMExport.h"
#include "RkArticleClass.h"
#include "RkSingleton.h"

// Which article classes the partner sells.
class RKAPM_EXPORT RkArticleClassManager : public RkSingleton<RkArticleClassManager>
{
    friend class RkSingleton<RkArticleClassManager>;

public:
    bool isActive(const RkArticleClass& articleClass) const;
    QList<RkArticleClass> activeArticleClasses() const;

protected:
    RkArticleClassManager() = default;
};
