#pragma once

#include <string>

#include "curation/CuratedMediaItem.h"

namespace tessel::layout::distribution::data {

// The items of one page in display order; no items is an empty page.
class TESSEL_EXPORT Page
{
public:
    Page() = default;
    explicit Page(curation::CuratedMediaItemList mediaItems) : myMediaItems(std::move(mediaItems)) {}

    const curation::CuratedMediaItemList& mediaItems() const { return myMediaItems; }

    bool operator==(const Page& other) const { return curation::listEquals(myMediaItems, other.myMediaItems); }
    int32_t hashCode() const { return curation::listHash(myMediaItems); }
    std::string toString() const { return "Page(mediaItems=" + curation::listText(myMediaItems) + ")"; }

private:
    curation::CuratedMediaItemList myMediaItems;
};

} // namespace tessel::layout::distribution::data
