#pragma once

#include "data/ids/GroupId.h"

namespace tessel::data {

// The identifier of a scene.
class TESSEL_EXPORT SceneId : public GroupId
{
public:
    explicit SceneId(std::string value);
    // The identifier generated from the media ids (order-free).
    static SceneId fromMediaIds(const std::vector<MediaId>& ids);

    bool operator==(const SceneId& other) const { return value() == other.value(); }
    std::strong_ordering operator<=>(const SceneId& other) const { return compare(other) <=> 0; }

protected:
    const char* prefix() const override;
};

} // namespace tessel::data
