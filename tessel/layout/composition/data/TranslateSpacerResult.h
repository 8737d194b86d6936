#pragma once

#include <vector>

#include "layout/composition/data/LayoutChangedEvent.h"
#include "layout/composition/data/SnapLine.h"

namespace tessel::layout::composition::data {

// The outcome of one spacer move: the areas it changed and the lines the spacer can snap to.
class TESSEL_EXPORT TranslateSpacerResult
{
public:
    TranslateSpacerResult(std::vector<LayoutChangedEvent> changes, std::vector<SnapLine> snappingLines)
        : myChanges(std::move(changes)), mySnappingLines(std::move(snappingLines))
    {
    }

    const std::vector<LayoutChangedEvent>& getChanges() const { return myChanges; }
    const std::vector<SnapLine>& getSnappingLines() const { return mySnappingLines; }

    bool operator==(const TranslateSpacerResult& other) const
    {
        return myChanges == other.myChanges && mySnappingLines == other.mySnappingLines;
    }
    int32_t hashCode() const;
    std::string toString() const;

private:
    std::vector<LayoutChangedEvent> myChanges;
    std::vector<SnapLine> mySnappingLines;
};

} // namespace tessel::layout::composition::data
