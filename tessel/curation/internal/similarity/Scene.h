#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ids/SceneId.h"
#include "util/Hashing.h"
#include "util/Text.h"

namespace tessel::curation::internal::similarity {

// A run of near-identical consecutive shots, in capture order; never empty.
template <typename T>
class Scene
{
public:
    Scene(tessel::data::SceneId id, std::vector<T> values) : myId(std::move(id)), myValues(std::move(values)) {}

    const tessel::data::SceneId& id() const { return myId; }
    const std::vector<T>& values() const { return myValues; }

    bool operator==(const Scene& other) const { return myId == other.myId && myValues == other.myValues; }
    // 31 x hash(id) + hash(values), the values' list hash made of the given element hash.
    int32_t hashCode(const std::function<int32_t(const T&)>& valueHash) const
    {
        return util::internal::combine(myId.hashCode(), util::internal::hashList(myValues, valueHash));
    }
    std::string toString(const std::function<std::string(const T&)>& valueText) const
    {
        return "Scene(id=" + myId.toString() + ", values=" + util::internal::joinListOf(myValues, valueText) + ")";
    }

private:
    tessel::data::SceneId myId;
    std::vector<T> myValues;
};

} // namespace tessel::curation::internal::similarity
