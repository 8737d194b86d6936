#include "layout/composition/data/SnapLine.h"

#include <algorithm>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

SnapLine::SnapLine(Axis axis, std::vector<EdgePosition> edgePosition, std::vector<LayoutAreaPtr> connectedAreas,
                   float value)
    : myValue(value), myAxis(axis), myEdgePosition(std::move(edgePosition)),
      myConnectedAreas(std::move(connectedAreas))
{
}

bool SnapLine::isSnappingAllowed(EdgePosition edge) const
{
    return std::find(myEdgePosition.begin(), myEdgePosition.end(), edge) != myEdgePosition.end();
}

int32_t SnapLine::hashCode() const
{
    return util::internal::hashFloatNumber(myValue);
}

std::string SnapLine::toString() const
{
    std::string edges, areas;
    for (EdgePosition e : myEdgePosition)
        edges += (edges.empty() ? "" : ", ") + data::toString(e);
    for (const auto& a : myConnectedAreas)
        areas += (areas.empty() ? "" : ", ") + (a ? a->toString() : std::string("null"));
    return "SnapLine(value=" + util::internal::floatText(myValue) + ", axis=" + data::toString(myAxis) +
           ", edgePosition=[" + edges + "], connectedAreas=[" + areas + "])";
}

} // namespace tessel::layout::composition::data
