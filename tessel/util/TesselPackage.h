#pragma once

#include <string>

#include "TesselExport.h"

namespace tessel::util {

// Names the library's root for the host.
class TESSEL_EXPORT TesselPackage
{
public:
    static const TesselPackage& instance();

    // The qualified name of the library's root, fixed at build time.
    const std::string& rootName() const { return myRootName; }

private:
    TesselPackage() = default;
    std::string myRootName = "tessel";
};

} // namespace tessel::util
