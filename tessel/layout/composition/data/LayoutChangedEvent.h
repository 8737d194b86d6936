#pragma once

#include <cstdint>
#include <string>

#include "layout/composition/data/LayoutArea.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::data {

// One area added, deleted or changed by an edit; from is absent for an
// addition, to for a deletion.
class TESSEL_EXPORT LayoutChangedEvent
{
public:
    LayoutChangedEvent(LayoutAreaPtr from, LayoutAreaPtr to, LayoutAreaType type, LayoutAreaState state)
        : myFrom(std::move(from)), myTo(std::move(to)), myType(type), myState(state)
    {
    }

    const LayoutAreaPtr& getFrom() const { return myFrom; }
    const LayoutAreaPtr& getTo() const { return myTo; }
    LayoutAreaType getType() const { return myType; }
    LayoutAreaState getState() const { return myState; }

    bool operator==(const LayoutChangedEvent& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    LayoutAreaPtr myFrom;
    LayoutAreaPtr myTo;
    LayoutAreaType myType;
    LayoutAreaState myState;
};

} // namespace tessel::layout::composition::data
