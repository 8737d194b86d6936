#include "util/MutableListUtils.h"

namespace tessel::data::collection {

const MutableListUtils& MutableListUtils::instance()
{
    static const MutableListUtils theInstance;
    return theInstance;
}

} // namespace tessel::data::collection
