#pragma once

#include <optional>
#include <string>

#include "layout/composition/data/SnapLine.h"
#include "layout/editing/spacermodel/SpacerInternal.h"

namespace tessel::layout::composition::internal {

// The drag in progress: the spacer, the translation held back while the
// spacer sits on a snap line, and that line.
class TESSEL_EXPORT SpacerDragState
{
public:
    node::spacer::SpacerPtr spacer;
    float translationOffset = 0.0f;
    std::optional<data::SnapLine> snappedTo;

    void reset();
    bool operator==(const SpacerDragState& other) const;
    int32_t hashCode() const;
    std::string toString() const;
};

// One drag step's translation after limits and snapping, with the lines it used.
class TESSEL_EXPORT AdaptedTranslation
{
public:
    AdaptedTranslation(float translation, std::vector<data::SnapLine> snapLines)
        : myTranslation(translation), mySnapLines(std::move(snapLines))
    {
    }
    float getTranslation() const { return myTranslation; }
    void setTranslation(float translation) { myTranslation = translation; }
    const std::vector<data::SnapLine>& getSnapLines() const { return mySnapLines; }

    // The translation bit for bit, the lines by value.
    bool operator==(const AdaptedTranslation& other) const;
    int32_t hashCode() const;
    std::string toString() const;

private:
    float myTranslation;
    std::vector<data::SnapLine> mySnapLines;
};

} // namespace tessel::layout::composition::internal
