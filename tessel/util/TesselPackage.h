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
    // The qualified name of the package object itself, as the host reads it.
    std::string qualifiedName() const { return myRootName + ".Tessel"; }

private:
    TesselPackage() = default;
    std::string myRootName = "tessel";
};

} // namespace tessel::util
