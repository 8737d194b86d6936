#pragma once

#include "RkArticle.h"
#include "RkModelBaseExport.h"
#include "RkXMLRewriterStrategy.h"

// An article of a discontinued product type: which article replaces it and
// how a project of it is rewritten.
class RKMODELBASE_EXPORT RkLegacyArticle
{
public:
    explicit RkLegacyArticle(const RkArticle& article);
    virtual ~RkLegacyArticle();
    RkLegacyArticle(const RkLegacyArticle&) = default;
    RkLegacyArticle& operator=(const RkLegacyArticle&) = default;

    RkArticle replacedByArticle() const;
    // No rewrite step (0) for a product type the legacy registry does not describe.
    RkXMLRewriterStrategy conversionStrategy() const;

private:
    RkArticle myArticle;
};
