#include "layout/editing/svg/AreaTransformation.h"

#include "base/IndexOutOfRange.h"
#include "base/InvalidArgument.h"
#include "layout/editing/util/FloatReading.h"

namespace tessel::layout::composition::svg {

AreaTransformation::AreaTransformation(std::vector<AreaTransformationCommandPtr> commands)
    : myCommands(std::move(commands))
{
}

void AreaTransformation::apply(node::LayoutNode& node) const
{
    for (const auto& command : myCommands)
        command->apply(node);
}

void AreaTransformation::revert(node::LayoutNode& node) const
{
    for (const auto& command : myCommands)
        command->revert(node);
}

std::string AreaTransformation::toSVGTagString() const
{
    std::string d;
    for (size_t i = 0; i < myCommands.size(); ++i) {
        if (i > 0)
            d += ' ';
        d += myCommands[i]->toSVGString();
    }
    return "<transformation d=\"" + d + "\" />";
}

AreaTransformation AreaTransformation::fromString(std::string_view text)
{
    std::vector<std::string_view> tokens;
    while (true) {
        const size_t blank = text.find(' ');
        tokens.push_back(text.substr(0, blank));
        if (blank == std::string_view::npos)
            break;
        text.remove_prefix(blank + 1);
    }
    size_t i = 0;
    auto field = [&]() {
        ++i;
        if (i >= tokens.size())
            throw tessel::internal::IndexOutOfRange("Index " + std::to_string(i) + " out of bounds for length " +
                                                    std::to_string(tokens.size()));
        return internal::util::readFloat(tokens[i]);
    };
    std::vector<AreaTransformationCommandPtr> commands;
    for (; i < tokens.size(); ++i) {
        const std::string_view letter = tokens[i];
        if (letter == "T") {
            const float dx = field();
            commands.push_back(std::make_shared<AreaTranslate>(dx, field()));
        } else if (letter == "R") {
            commands.push_back(std::make_shared<AreaRotate>(field()));
        } else if (letter == "S") {
            const float sx = field();
            commands.push_back(std::make_shared<AreaScale>(sx, field()));
        } else if (letter == "D") {
            const float dw = field();
            commands.push_back(std::make_shared<AreaAdjustSize>(dw, field()));
        } else {
            throw tessel::internal::InvalidArgument("Unknown transformation command: " + std::string(letter));
        }
    }
    return AreaTransformation(std::move(commands));
}

} // namespace tessel::layout::composition::svg
