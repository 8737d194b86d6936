#pragma once

#include <QSize>

#include "RkArticle.h"
#include "RkModelBaseExport.h"

// An article with a print size the customer chose. Read through an RkArticle
// reference it still reports the custom size; a plain copy does not.
class RKMODELBASE_EXPORT RkConfiguredArticle : public RkArticle
{
public:
    // A size with a negative side means "no custom size".
    RkConfiguredArticle(const RkArticle& article, const QSize& customSize);
    ~RkConfiguredArticle() override;
    RkConfiguredArticle(const RkConfiguredArticle&) = default;
    RkConfiguredArticle& operator=(const RkConfiguredArticle&) = default;

    // The article without the custom size.
    RkArticle article() const;
    bool hasCustomSize() const;
    // The custom size with the larger side as width; unchanged without one.
    QSize articleCustomSize() const;
    QSize usablePrintSize(const RkPageType& pageType, int pageIndex) const override;

private:
    QSize myCustomSize;
};
