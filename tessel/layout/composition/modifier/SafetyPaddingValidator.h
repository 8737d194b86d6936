#pragma once

#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::modifier {

// Pulls texts, captions and headlines back inside the safe area of the page;
// pictures, placeholders and nested layouts stay where they are.
class TESSEL_EXPORT SafetyPaddingValidator : public Modifier
{
public:
    void modify(node::LayoutNode& root, const data::LayoutDescription& description) const override;

    bool equals(const Modifier& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override { return "SafetyPaddingValidator()"; }
};

} // namespace tessel::layout::composition::modifier
