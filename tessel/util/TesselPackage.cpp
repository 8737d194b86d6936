#include "util/TesselPackage.h"

namespace tessel::util {

const TesselPackage& TesselPackage::instance()
{
    static const TesselPackage theInstance;
    return theInstance;
}

} // namespace tessel::util
