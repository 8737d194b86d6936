#pragma once

#include "layout/composition/data/Modifier.h"

namespace tessel::layout::composition::modifier {

// Marks every node whose leaves keep the size limits of their items; a node
// marked as not complied before stays so.
class TESSEL_EXPORT ConstraintAnnotator : public Modifier
{
public:
    void modify(node::LayoutNode& root, const data::LayoutDescription& description) const override;

    bool equals(const Modifier& other) const override;
    int32_t hashCode() const override;
    std::string toString() const override { return "ConstraintAnnotator()"; }
};

} // namespace tessel::layout::composition::modifier
