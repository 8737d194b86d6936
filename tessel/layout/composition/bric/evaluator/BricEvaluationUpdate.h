#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InvalidState.h"
#include "layout/composition/bric/BricNode.h"

namespace tessel::layout::composition::bric::evaluator {

// Binds an evaluator to each candidate tree; every evaluator implements it.
class TESSEL_EXPORT BricEvaluationUpdate
{
public:
    virtual ~BricEvaluationUpdate();
    // leaves: the leaves of root that carry an item, in pre-order.
    virtual void initialize(BricNode& root, const std::vector<BricNode*>& leaves) = 0;
    virtual std::string toString() const = 0;
    // Called once the shared canvas mapping fits the current tree.
    virtual void update() {}
};

// The uninitialised-property failure of a value read before it was first set.
template <typename T>
const T& requireInitialized(const std::optional<T>& value, const char* name)
{
    if (!value)
        throw tessel::internal::InvalidState("Property " + std::string(name) + " has not been initialized.");
    return *value;
}

} // namespace tessel::layout::composition::bric::evaluator
