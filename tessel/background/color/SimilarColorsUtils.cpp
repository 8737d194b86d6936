#include "background/color/SimilarColorsUtils.h"

namespace tessel::vision::color {

namespace {

bool alike(const Color& receiver, const Color& other)
{
    return double(receiver.value().distance(other.value(), ColorDistance::CIE2000))
           <= SimilarColorsUtils::similarityThreshold;
}

} // namespace

const SimilarColorsUtils& SimilarColorsUtils::instance()
{
    static const SimilarColorsUtils theInstance;
    return theInstance;
}

std::vector<ColorPtr> SimilarColorsUtils::removeSimilarColors(const std::vector<ColorPtr>& colors) const
{
    std::vector<ColorPtr> result;
    for (const ColorPtr& c : colors) {
        bool found = false;
        for (const ColorPtr& k : result) {
            if (alike(*k, *c)) {
                found = true;
                break;
            }
        }
        if (!found)
            result.push_back(c);
    }
    return result;
}

bool SimilarColorsUtils::similarColorsContained(const std::vector<ColorPtr>& colors,
                                                const std::vector<ColorPtr>& others) const
{
    for (const ColorPtr& c : colors) {
        bool found = false;
        for (const ColorPtr& o : others) {
            if (alike(*o, *c)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

} // namespace tessel::vision::color
