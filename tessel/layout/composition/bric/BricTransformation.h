#pragma once

#include <cstdint>
#include <string>

#include "TesselExport.h"
#include "geometry/Size.h"

namespace tessel::layout::composition::bric {

class BricNode;

// Maps tree coordinates onto the canvas: a tree point (tx, ty) lies at
// ((tx + translateX) * scaleX, (ty + translateY) * scaleY). NaN until fitted.
class TESSEL_EXPORT BricTransformation
{
public:
    BricTransformation(const geometry::Size& targetSize, bool forceToTargetSize);

    const geometry::Size& getTargetSize() const { return myTargetSize; }
    bool isForceToTargetSize() const { return myForceToTargetSize; }
    float getScaleX() const { return myScaleX; }
    float getScaleY() const { return myScaleY; }
    float getTranslateFromTargetX() const { return myTranslateFromTargetX; }
    float getTranslateFromTargetY() const { return myTranslateFromTargetY; }

    // Scales the tree into the target (stretched when forced) and centres it.
    void fit(const BricNode& root);

    bool operator==(const BricTransformation& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    geometry::Size myTargetSize;
    bool myForceToTargetSize;
    float myScaleX;
    float myScaleY;
    float myTranslateFromTargetX;
    float myTranslateFromTargetY;
};

} // namespace tessel::layout::composition::bric
