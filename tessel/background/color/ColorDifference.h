#pragma once

#include "TesselExport.h"

namespace tessel::vision::internal::color {

// The CIEDE2000 colour difference of two CIELAB triples with kL = kC = kH = 1,
// in double precision.
TESSEL_EXPORT double ciede2000(double l1, double a1, double b1, double l2, double a2, double b2);

} // namespace tessel::vision::internal::color
