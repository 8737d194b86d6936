#include "layout/editing/spacer/SpacerDragState.h"

#include <cstring>

#include "util/Hashing.h"
#include "util/NumberText.h"

namespace tessel::layout::composition::internal {

using namespace tessel::util::internal;

namespace {

std::string linesText(const std::vector<data::SnapLine>& lines)
{
    std::string text = "[";
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? ", " : "") + lines[i].toString();
    return text + "]";
}

bool sameBitsFloat(float a, float b)
{
    return hashFloat(a) == hashFloat(b) && (a != a ? b != b : std::memcmp(&a, &b, sizeof a) == 0);
}

} // namespace

void SpacerDragState::reset()
{
    spacer.reset();
    translationOffset = 0.0f;
    snappedTo.reset();
}

bool SpacerDragState::operator==(const SpacerDragState& other) const
{
    const bool sameSpacer = spacer == other.spacer || (spacer && other.spacer && spacer->equals(*other.spacer));
    return sameSpacer && translationOffset == other.translationOffset && snappedTo == other.snappedTo;
}

int32_t SpacerDragState::hashCode() const
{
    int32_t hash = combine(spacer ? spacer->hashCode() : 0, hashFloat(translationOffset));
    return combine(hash, snappedTo ? snappedTo->hashCode() : 0);
}

std::string SpacerDragState::toString() const
{
    return "SpacerDragState(spacer: " + (spacer ? spacer->toString() : std::string("null")) +
           ", translationOffset: " + floatText(translationOffset) +
           ", snappedTo: " + (snappedTo ? snappedTo->toString() : std::string("null")) + ")";
}

bool AdaptedTranslation::operator==(const AdaptedTranslation& other) const
{
    return sameBitsFloat(myTranslation, other.myTranslation) && mySnapLines == other.mySnapLines;
}

int32_t AdaptedTranslation::hashCode() const
{
    return combine(hashFloat(myTranslation), hashList(mySnapLines, [](const data::SnapLine& l) { return l.hashCode(); }));
}

std::string AdaptedTranslation::toString() const
{
    return "AdaptedTranslation(translation=" + floatText(myTranslation) + ", snapLines=" + linesText(mySnapLines) + ")";
}

} // namespace tessel::layout::composition::internal
