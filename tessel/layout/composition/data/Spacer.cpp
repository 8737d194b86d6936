#include "layout/composition/data/Spacer.h"

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::data {

using namespace util::internal;

Spacer::Spacer(std::string id, Axis axis, Connections connections, float x, float y, float width, float height,
               float rotation, int32_t zIndex, bool isSurrounding, bool constraintsComplied, bool isTranslated)
    : myId(std::move(id)), myAxis(axis), myConnections(std::move(connections)), myX(x), myY(y), myWidth(width),
      myHeight(height), myRotation(rotation), myZIndex(zIndex), myIsSurrounding(isSurrounding),
      myConstraintsComplied(constraintsComplied), myIsTranslated(isTranslated)
{
}

const std::string* Spacer::connection(const std::string& key) const
{
    auto it = myConnections.find(key);
    return it == myConnections.end() ? nullptr : &it->second;
}

bool Spacer::operator==(const Spacer& o) const
{
    return myWidth == o.myWidth && myHeight == o.myHeight && myX == o.myX && myY == o.myY && myZIndex == o.myZIndex &&
           myAxis == o.myAxis && myIsSurrounding == o.myIsSurrounding;
}

int32_t Spacer::hashCode() const
{
    int32_t h = hashFloatNumber(myWidth);
    h = combine(h, hashFloatNumber(myHeight));
    h = combine(h, hashFloatNumber(myX));
    h = combine(h, hashFloatNumber(myY));
    h = combine(h, myZIndex);
    h = combine(h, static_cast<int32_t>(myAxis));
    return combine(h, hashBool(myIsSurrounding));
}

std::string Spacer::toString() const
{
    std::string connections;
    for (const auto& [key, value] : myConnections)
        connections += (connections.empty() ? "" : ", ") + key + "=" + value;
    return "Spacer(id=" + myId + ", x=" + floatText(myX) + ", y=" + floatText(myY) + ", width=" +
           floatText(myWidth) + ", height=" + floatText(myHeight) + ", axis=" + data::toString(myAxis) +
           ", isSurrounding=" + (myIsSurrounding ? "true" : "false") + ", connections={" + connections + "})";
}

} // namespace tessel::layout::composition::data
