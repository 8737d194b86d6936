#include "vision/image/Image.h"

#include <unordered_map>

#include "base/IndexOutOfRange.h"
#include "base/InvalidArgument.h"

namespace tessel::vision::internal::image {

namespace {

void checkCount(size_t count, int32_t width, int32_t height)
{
    if (int64_t(count) != int64_t(width) * int64_t(height))
        throw tessel::internal::InvalidArgument("Width and height doesn't match the size of the given color values.");
}

} // namespace

Image::~Image() = default;

PackedImage::PackedImage(ColorModel model, const std::vector<ColorValue>& colorValues, int32_t width, int32_t height)
    : myModel(model), myWidth(width), myHeight(height)
{
    checkCount(colorValues.size(), width, height);
    myWords.reserve(colorValues.size());
    for (const ColorValue& v : colorValues)
        myWords.push_back(uint32_t(v.word()));
}

PackedImage::PackedImage(ColorModel model, std::vector<uint32_t> words, int32_t width, int32_t height)
    : myModel(model), myWords(std::move(words)), myWidth(width), myHeight(height)
{
    checkCount(myWords.size(), width, height);
}

std::vector<ColorValue> PackedImage::colorValues() const
{
    std::vector<ColorValue> values;
    values.reserve(myWords.size());
    for (uint32_t w : myWords)
        values.emplace_back(myModel, w);
    return values;
}

Histogram PackedImage::getHistogram() const
{
    // Counted by word first: one hash look-up per pixel on plain integers.
    std::unordered_map<uint32_t, size_t> index;
    index.reserve(8);
    std::vector<std::pair<uint32_t, int32_t>> order;
    for (uint32_t w : myWords) {
        const auto [it, inserted] = index.try_emplace(w, order.size());
        if (inserted)
            order.emplace_back(w, 1);
        else
            ++order[it->second].second;
    }
    ColorCounts counts;
    for (const auto& [w, n] : order)
        counts.add(ColorValue(myModel, w), n);
    return Histogram(std::move(counts), myModel);
}

ColorValue PackedImage::getPixel(int32_t x, int32_t y) const
{
    const int64_t i = int64_t(x) + int64_t(y) * myWidth;
    if (i < 0 || i >= int64_t(myWords.size()))
        throw tessel::internal::IndexOutOfRange("Index " + std::to_string(i) + " out of bounds for length "
                                                + std::to_string(myWords.size()));
    return ColorValue(myModel, myWords[size_t(i)]);
}

} // namespace tessel::vision::internal::image
