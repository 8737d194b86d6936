#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/editing/svg/AreaTransformationCommand.h"

namespace tessel::layout::composition::svg {

// The changes made to a node's rectangle to make room for its mask, kept so
// that they can be taken back.
class TESSEL_EXPORT AreaTransformation
{
public:
    explicit AreaTransformation(std::vector<AreaTransformationCommandPtr> commands);

    const std::vector<AreaTransformationCommandPtr>& getCommands() const { return myCommands; }
    // Both run the commands in list order.
    void apply(node::LayoutNode& node) const;
    void revert(node::LayoutNode& node) const;
    // <transformation d="commands" />
    std::string toSVGTagString() const;

    // Reads a command text such as "T 1.0 2.0 D 3.0 4.0"; tokens are split at every single blank.
    static AreaTransformation fromString(std::string_view text);

private:
    std::vector<AreaTransformationCommandPtr> myCommands;
};

} // namespace tessel::layout::composition::svg
