#pragma once

#include <cstdint>
#include <string>

#include "layout/composition/bric/BricNode.h"

namespace tessel::layout::composition::bric {

// One scored candidate tree. The result owns its tree alone.
class TESSEL_EXPORT BricResult
{
public:
    BricResult(float loss, BricNodePtr root, bool compliesHardContraints, int32_t index)
        : myLoss(loss), myRoot(std::move(root)), myCompliesHardContraints(compliesHardContraints), myIndex(index)
    {
    }

    float getLoss() const { return myLoss; }
    const BricNodePtr& getRoot() const { return myRoot; }
    bool compliesHardContraints() const { return myCompliesHardContraints; }
    int32_t getIndex() const { return myIndex; }

    // Better: it complies and other does not, or equal compliance and a strictly smaller loss.
    bool isBetterThan(const BricResult* other) const;

    bool operator==(const BricResult& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myLoss;
    BricNodePtr myRoot;
    bool myCompliesHardContraints;
    int32_t myIndex;
};

} // namespace tessel::layout::composition::bric
