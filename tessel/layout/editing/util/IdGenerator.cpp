#include "layout/editing/util/IdGenerator.h"

#include "layout/composition/data/RandomId.h"

namespace tessel::layout::composition::internal::util {

IdGenerator& IdGenerator::instance()
{
    static IdGenerator generator;
    return generator;
}

std::string IdGenerator::generate(const std::string& prefix)
{
    return data::randomId(prefix);
}

} // namespace tessel::layout::composition::internal::util
