#pragma once

#include <QHashFunctions>

#include "RkDefaultTemplateType.h"
#include "RkPageContext.h"
#include "RkProductPropertiesExport.h"

// The key of one default template: page context, kind, page number and page
// count of the scene (-1 for any).
class RKPRODUCTPROPERTIES_EXPORT RkDefaultTemplateKey
{
public:
    RkDefaultTemplateKey(const RkPageContext& context, RkDefaultTemplateType type, int pageNumber = -1,
                         int scenePageCount = -1);
    virtual ~RkDefaultTemplateKey() = default;
    RkDefaultTemplateKey(const RkDefaultTemplateKey&) = default;
    RkDefaultTemplateKey& operator=(const RkDefaultTemplateKey&) = default;

    RkDefaultTemplateType defaultTemplateType() const { return myType; }
    int pageNumber() const { return myPageNumber; }
    int scenePageCount() const { return myScenePageCount; }
    RkPageContext pageContext() const { return myContext; }
    RkPageType pageType() const { return myContext.pageType(); }
    RkPageAlignment pageAlignment() const { return myContext.alignment(); }
    bool operator==(const RkDefaultTemplateKey& other) const;

private:
    RkPageContext myContext;
    RkDefaultTemplateType myType;
    int myPageNumber;
    int myScenePageCount;
};

inline size_t qHash(const RkDefaultTemplateKey& key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, int(key.defaultTemplateType()), int(key.pageType().value()),
                      int(key.pageAlignment().value()));
}
