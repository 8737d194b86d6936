#include "layout/composition/data/TranslateSpacerResult.h"

#include "util/Hashing.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

int32_t TranslateSpacerResult::hashCode() const
{
    return combine(hashList(myChanges, [](const LayoutChangedEvent& e) { return e.hashCode(); }),
                   hashList(mySnappingLines, [](const SnapLine& l) { return l.hashCode(); }));
}

std::string TranslateSpacerResult::toString() const
{
    std::string changes, lines;
    for (const auto& e : myChanges)
        changes += (changes.empty() ? "" : ", ") + e.toString();
    for (const auto& l : mySnappingLines)
        lines += (lines.empty() ? "" : ", ") + l.toString();
    return "TranslateSpacerResult(changes=[" + changes + "], snappingLines=[" + lines + "])";
}

} // namespace tessel::layout::composition::data
