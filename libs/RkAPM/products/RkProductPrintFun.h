#pragma once

#include "RkPageCountOrganization.h"
#include "RkProductAbstract.h"

// An article with pages: book, calendar, card or gift.
class RKAPM_EXPORT RkProductPrintFun : public RkProductAbstract
{
public:
    explicit RkProductPrintFun(const QDomElement& element);

    // The page increment is read from the article definition on every call,
    // so a catalogue update needs nothing more than the base reading here.
    void update(const QDomElement& element) override;

    RkPageCountOrganization pageCountOrganization() const;
    int minPages() const { return pageCountOrganization().minPages(); }
    int maxPages() const { return pageCountOrganization().maxPages(); }
    int pageIncrement() const { return pageCountOrganization().pageIncrement(); }
};
