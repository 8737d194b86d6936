#pragma once

#include <cstdint>

#include "curation/CuratedMediaItem.h"
#include "distribution/internal/data/PageConstraintsExtended.h"

namespace tessel::layout::distribution::internal::data {

// A run of consecutive items that fills a whole number of double pages.
class TESSEL_EXPORT Cluster
{
public:
    Cluster(curation::CuratedMediaItemList mediaItems, int32_t additionalDoublePages, bool startsOnLeftPage,
            bool endsOnRightPage)
        : myMediaItems(std::move(mediaItems)),
          myAdditionalDoublePages(additionalDoublePages),
          myStartsOnLeftPage(startsOnLeftPage),
          myEndsOnRightPage(endsOnRightPage)
    {
    }

    const curation::CuratedMediaItemList& mediaItems() const { return myMediaItems; }
    void setMediaItems(curation::CuratedMediaItemList items) { myMediaItems = std::move(items); }
    int32_t additionalDoublePages() const { return myAdditionalDoublePages; }
    void setAdditionalDoublePages(int32_t value) { myAdditionalDoublePages = value; }
    bool startsOnLeftPage() const { return myStartsOnLeftPage; }
    bool endsOnRightPage() const { return myEndsOnRightPage; }
    void setEndsOnRightPage(bool value) { myEndsOnRightPage = value; }
    int32_t size() const { return static_cast<int32_t>(myMediaItems.size()); }

    // At least 1.
    int32_t requiredDoublePages(const PageConstraintsExtended& constraints) const;
    // The pages of the double pages that the cluster can fill.
    int32_t usablePages(const PageConstraintsExtended& constraints) const;
    // Items per usable page, or per double page.
    double mediaItemsPerPage(const PageConstraintsExtended& constraints, bool perDoublePage = false) const;
    // Whether the segment [start, end) has both pages of its double page.
    bool isFullDoublePage(int32_t start, int32_t end) const;

    bool operator==(const Cluster& other) const;
    int32_t hashCode() const;

private:
    curation::CuratedMediaItemList myMediaItems;
    int32_t myAdditionalDoublePages;
    bool myStartsOnLeftPage;
    bool myEndsOnRightPage;
};

} // namespace tessel::layout::distribution::internal::data
