#include "data/ids/SceneId.h"

#include "data/ids/GenerateId.h"

namespace tessel::data {

SceneId::SceneId(std::string value) : GroupId(std::move(value)) {}

SceneId SceneId::fromMediaIds(const std::vector<MediaId>& ids)
{
    return SceneId(internal::generateId(ids));
}

const char* SceneId::prefix() const
{
    return "SceneId(value=";
}

} // namespace tessel::data
