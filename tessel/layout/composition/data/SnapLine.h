#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/composition/data/LayoutArea.h"
#include "layout/composition/data/LayoutEnums.h"

namespace tessel::layout::composition::data {

// A line a dragged edge snaps to. Equal by the coordinate alone, and hashed by
// it alone (-0 as +0), so equal lines hash alike whatever their axes.
class TESSEL_EXPORT SnapLine
{
public:
    // edgePosition[i] is the edge of connectedAreas[i] that lies on the line.
    SnapLine(Axis axis, std::vector<EdgePosition> edgePosition, std::vector<LayoutAreaPtr> connectedAreas,
             float value);

    float getValue() const { return myValue; }
    Axis getAxis() const { return myAxis; }
    const std::vector<EdgePosition>& getEdgePosition() const { return myEdgePosition; }
    const std::vector<LayoutAreaPtr>& getConnectedAreas() const { return myConnectedAreas; }
    bool isSnappingAllowed(EdgePosition edge) const;

    bool operator==(const SnapLine& other) const { return myValue == other.myValue; }
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myValue;
    Axis myAxis;
    std::vector<EdgePosition> myEdgePosition;
    std::vector<LayoutAreaPtr> myConnectedAreas;
};

} // namespace tessel::layout::composition::data
