#include "data/ids/SeriesId.h"

#include "data/ids/GenerateId.h"

namespace tessel::data {

SeriesId::SeriesId(std::string value) : GroupId(std::move(value)) {}

SeriesId SeriesId::fromMediaIds(const std::vector<MediaId>& ids)
{
    return SeriesId(internal::generateId(ids));
}

const char* SeriesId::prefix() const
{
    return "SeriesId(value=";
}

} // namespace tessel::data
