#include "cropping/SaliencyWindow.h"

#include <algorithm>
#include <cmath>

#include "base/NoSuchElement.h"
#include "cropping/CropGeometry.h"
#include "util/Truncate.h"

namespace tessel::layout::crop::internal {

using geometry::Offset;
using geometry::Rect;
using geometry::Size;
using tessel::data::SaliencyMap;
using tessel::data::SaliencyRegion;

namespace {

// Toward zero; NaN gives 0 and values beyond 32 bits the nearest limit.
int32_t toInt(float x)
{
    return tessel::util::internal::truncateToInt32(x);
}

int32_t roundHalfUp(float x)
{
    return toInt(float(std::floor(double(x) + 0.5)));
}

int32_t cellWeight(float value)
{
    const int32_t w = toInt(value * 255.0f);
    return w >= 153 ? w : 0;
}

bool orientationsDiffer(float imageRatio, float targetRatio)
{
    return (imageRatio < 1 && targetRatio >= 1) || (imageRatio <= 1 && targetRatio > 1)
           || (imageRatio >= 1 && targetRatio < 1) || (imageRatio > 1 && targetRatio <= 1);
}

// The longest run of absent lines between two present ones; 0 for none.
int32_t longestGap(const std::vector<bool>& present)
{
    int32_t longest = 0, run = 0;
    bool seenPresent = false;
    for (bool p : present) {
        if (p) {
            if (seenPresent)
                longest = std::max(longest, run);
            seenPresent = true;
            run = 0;
        } else if (seenPresent) {
            ++run;
        }
    }
    return longest;
}

// The window length in lines; at least one line, so that a crop narrower
// than one map cell still finds its place.
int32_t windowLength(float cropExtent, float cellsPerPixel, int32_t lines)
{
    return std::max(1, std::min(lines, roundHalfUp(cropExtent * cellsPerPixel)));
}

int32_t requireStart(const std::vector<int32_t>& sums, int32_t length)
{
    const int32_t s = bestWindowStart(sums, length);
    if (s < 0)
        throw tessel::internal::NoSuchElement("Can't find salient pixel");
    return s;
}

Offset center(const Rect& r)
{
    return Offset(r.getCenterX(), r.getCenterY());
}

} // namespace

Size saliencyMapSize(const SaliencyMap& map)
{
    return Size(float(map.width()), float(map.height()));
}

std::optional<Rect> salientBoundingRect(const SaliencyMap& map)
{
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = -1, maxY = -1;
    const std::vector<float>& v = map.data();
    for (int32_t y = 0; y < map.height(); ++y)
        for (int32_t x = 0; x < map.width(); ++x)
            if (v[size_t(x) + size_t(y) * size_t(map.width())] >= salientValue) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0)
        return std::nullopt;
    return Rect(float(minX), float(minY), float(maxX - minX), float(maxY - minY));
}

MutableSaliencyMap toMutableSaliencyMap(const SaliencyMap& map)
{
    return MutableSaliencyMap(map.width(), map.height(), map.data());
}

std::pair<int32_t, int32_t> halfSalientCounts(const SaliencyMap& map, bool vertical)
{
    int32_t first = 0, second = 0;
    const int32_t w = map.width(), h = map.height();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            if (map.data()[size_t(x) + size_t(y) * size_t(w)] < salientValue)
                continue;
            const bool inFirst = vertical ? x < w / 2 : y < h / 2;
            (inFirst ? first : second) += 1;
        }
    return {first, second};
}

std::pair<int32_t, int32_t> halfMasses(const SaliencyRegion& region, bool vertical)
{
    const std::vector<int32_t>& sums = vertical ? region.cumulativeColumnSums() : region.cumulativeRowSums();
    const int32_t half = (vertical ? region.width() : region.height()) / 2;
    const int32_t first = sums.at(size_t(half - 1));
    return {first, sums.back() - first};
}

std::vector<int32_t> cumulativeSums(const std::vector<int32_t>& list)
{
    std::vector<int32_t> result(list.size());
    int32_t sum = 0;
    for (size_t i = 0; i < list.size(); ++i)
        result[i] = sum += list[i];
    return result;
}

int32_t bestWindowStart(const std::vector<int32_t>& sums, int32_t length)
{
    const int64_t n = int64_t(sums.size());
    if (n - length < 1)
        return -1;
    int32_t best = -1;
    int64_t bestScore = 0;
    for (int64_t s = 0; s <= n - length - 1; ++s) {
        const int64_t score = int64_t(sums[size_t(s + length)]) - sums[size_t(s)];
        if (score > bestScore) {
            bestScore = score;
            best = int32_t(s);
        }
    }
    return best;
}

Rect rescale(const Rect& rect, const Size& fromSize, const Size& toSize)
{
    const float fx = toSize.getWidth() / fromSize.getWidth(), fy = toSize.getHeight() / fromSize.getHeight();
    return Rect(rect.getLeft() * fx, rect.getTop() * fy, rect.getWidth() * fx, rect.getHeight() * fy);
}

Rect placeOverSaliency(const Size& imageSize, const Size& cropSize, const SaliencyMap& map)
{
    std::optional<Rect> found = salientBoundingRect(map);
    if (!found)
        return centeredWindow(imageSize, cropSize);
    const float imageRatio = imageSize.getWidth() / imageSize.getHeight();
    const float targetRatio = cropSize.getWidth() / cropSize.getHeight();
    const bool landscape = imageSize.getWidth() >= imageSize.getHeight();
    Rect box = rescale(*found, saliencyMapSize(map), imageSize);
    std::optional<SaliencyMap> cleared;
    const int32_t w = map.width(), h = map.height();

    if (orientationsDiffer(imageRatio, targetRatio)
        && (landscape ? box.getWidth() >= cropSize.getWidth() : box.getHeight() >= cropSize.getHeight())) {
        const int32_t lines = landscape ? w : h, across = landscape ? h : w;
        std::vector<bool> present(size_t(std::max(lines, 0)), false);
        for (int32_t i = 0; i < lines; ++i)
            for (int32_t j = 0; j < across && !present[size_t(i)]; ++j) {
                const int32_t x = landscape ? i : j, y = landscape ? j : i;
                present[size_t(i)] = map.data()[size_t(x) + size_t(y) * size_t(w)] > salientValue;
            }
        const int32_t gap = longestGap(present);
        if (gap > 0 && gap >= roundHalfUp(0.18f * float(w))) {
            const auto [first, second] = halfSalientCounts(map, landscape);
            MutableSaliencyMap copy = toMutableSaliencyMap(map);
            if (landscape)
                copy.fill(first < second ? 0 : w / 2, 0, w / 2, h, 0.0f);
            else
                copy.fill(0, first < second ? 0 : h / 2, w, h / 2, 0.0f);
            cleared = copy.toSaliencyMap();
            found = salientBoundingRect(*cleared);
            if (!found)
                return centeredWindow(imageSize, cropSize);
            box = rescale(*found, saliencyMapSize(map), imageSize);
        }
    }
    const SaliencyMap& current = cleared ? *cleared : map;
    if (box.getWidth() > cropSize.getWidth()) {
        const float cellsPerPixel = float(w) / imageSize.getWidth();
        std::vector<int32_t> weights(size_t(w), 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                weights[size_t(x)] += cellWeight(current.data()[size_t(x) + size_t(y) * size_t(w)]);
        const int32_t s = requireStart(cumulativeSums(weights), windowLength(cropSize.getWidth(), cellsPerPixel, w));
        box = Rect(float(s) / cellsPerPixel, box.getTop(), cropSize.getWidth(), cropSize.getHeight());
    } else if (box.getHeight() > cropSize.getHeight()) {
        const float cellsPerPixel = float(h) / imageSize.getHeight();
        std::vector<int32_t> weights(size_t(h), 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                weights[size_t(y)] += cellWeight(current.data()[size_t(x) + size_t(y) * size_t(w)]);
        const int32_t s = requireStart(cumulativeSums(weights), windowLength(cropSize.getHeight(), cellsPerPixel, h));
        box = Rect(box.getLeft(), float(s) / cellsPerPixel, cropSize.getWidth(), cropSize.getHeight());
    }
    return placeCentered(imageSize, cropSize, center(box));
}

Rect placeOverSaliencyRegion(const Size& imageSize, const Size& cropSize, const SaliencyRegion* region)
{
    if (!region || !(region->minimumBoundingRect().getWidth() >= 0.0f)
        || !(region->minimumBoundingRect().getHeight() >= 0.0f))
        return centeredWindow(imageSize, cropSize);
    const float imageRatio = imageSize.getWidth() / imageSize.getHeight();
    const float targetRatio = cropSize.getWidth() / cropSize.getHeight();
    const bool landscape = imageSize.getWidth() >= imageSize.getHeight();
    const Size regionSize = region->size();
    Rect box = rescale(region->minimumBoundingRect(), regionSize, imageSize);
    std::optional<SaliencyRegion> reduced;

    if (orientationsDiffer(imageRatio, targetRatio)
        && (landscape ? box.getWidth() >= cropSize.getWidth() : box.getHeight() >= cropSize.getHeight())) {
        const std::vector<int32_t>& sums = landscape ? region->cumulativeColumnSums() : region->cumulativeRowSums();
        std::vector<bool> present(sums.size());
        for (size_t i = 0; i < sums.size(); ++i)
            present[i] = sums[i] > (i == 0 ? 0 : sums[i - 1]);
        const int32_t gap = longestGap(present);
        if (gap > 0 && gap >= roundHalfUp(0.18f * float(region->width()))) {
            const Rect& r = region->minimumBoundingRect();
            int32_t left = toInt(r.getLeft()), top = toInt(r.getTop());
            int32_t right = toInt(r.getRight()), bottom = toInt(r.getBottom());
            const int32_t half = region->height() / 2;
            std::vector<int32_t> columns = region->cumulativeColumnSums();
            std::vector<int32_t> rows = region->cumulativeRowSums();
            const auto dropHalf = [half](std::vector<int32_t>& list, bool dropFirst, int32_t& start, int32_t& end) {
                const int32_t base = list.at(size_t(half - 1));
                if (dropFirst) {
                    for (size_t i = 0; i < list.size(); ++i)
                        list[i] = int64_t(i) >= half ? list[i] - base : 0;
                    start = -1;
                    for (size_t i = 0; i < list.size(); ++i)
                        if (list[i] > 0) {
                            start = int32_t(i);
                            break;
                        }
                } else {
                    for (size_t i = size_t(half); i < list.size(); ++i)
                        list[i] = base;
                    end = half;
                }
            };
            const auto [first, second] = halfMasses(*region, landscape);
            if (landscape)
                dropHalf(columns, first < second, left, right);
            else
                dropHalf(rows, first < second, top, bottom);
            reduced.emplace(region->width(), region->height(),
                            Rect(float(left), float(top), float(right - left), float(bottom - top)), columns, rows);
            box = rescale(reduced->minimumBoundingRect(), regionSize, imageSize);
        }
    }
    const SaliencyRegion& current = reduced ? *reduced : *region;
    if (box.getWidth() > cropSize.getWidth()) {
        const float cellsPerPixel = float(current.width()) / imageSize.getWidth();
        const int32_t s = requireStart(current.cumulativeColumnSums(),
                                       windowLength(cropSize.getWidth(), cellsPerPixel, current.width()));
        box = Rect(float(s) / cellsPerPixel, box.getTop(), cropSize.getWidth(), cropSize.getHeight());
    } else if (box.getHeight() > cropSize.getHeight()) {
        const float cellsPerPixel = float(current.height()) / imageSize.getHeight();
        const int32_t s = requireStart(current.cumulativeRowSums(),
                                       windowLength(cropSize.getHeight(), cellsPerPixel, current.height()));
        box = Rect(box.getLeft(), float(s) / cellsPerPixel, cropSize.getWidth(), cropSize.getHeight());
    }
    return placeCentered(imageSize, cropSize, center(box));
}

SaliencyMap addFacesToMap(const SaliencyMap& map, const std::vector<Rect>& boxes)
{
    MutableSaliencyMap copy = toMutableSaliencyMap(map);
    for (const Rect& b : toAbsoluteRects(saliencyMapSize(map), boxes))
        copy.fill(toInt(b.getLeft()), toInt(b.getTop()), toInt(b.getWidth()), toInt(b.getHeight()), 1.0f);
    return copy.toSaliencyMap();
}

SaliencyRegion addFacesToRegion(const SaliencyRegion& region, const std::vector<Rect>& boxes)
{
    const int32_t w = region.width(), h = region.height();
    const std::vector<Rect> cells = toAbsoluteRects(Size(float(w), float(w)), boxes);
    const Rect& m = region.minimumBoundingRect();
    int32_t uLeft = toInt(m.getLeft()), uRight = toInt(m.getRight());
    int32_t uTop = toInt(m.getTop()), uBottom = toInt(m.getBottom());
    if (!(m.getWidth() >= 0.0f && m.getHeight() >= 0.0f) && !cells.empty()) {
        uLeft = toInt(cells[0].getLeft());
        uRight = toInt(cells[0].getRight());
        uTop = toInt(cells[0].getTop());
        uBottom = toInt(cells[0].getBottom());
    }
    std::vector<int32_t> columns = region.cumulativeColumnSums();
    std::vector<int32_t> rows = region.cumulativeRowSums();
    for (const Rect& b : cells) {
        const int32_t l = toInt(b.getLeft()), r = toInt(b.getRight());
        const int32_t t = toInt(b.getTop()), bt = toInt(b.getBottom());
        const int32_t lastColumn = std::max(r - 1, 0), lastRow = std::max(bt - 1, 0);
        uLeft = std::min(uLeft, l);
        uRight = std::max(uRight, lastColumn);
        uTop = std::min(uTop, t);
        uBottom = std::max(uBottom, lastRow);
        if (lastColumn <= l || lastRow <= t)
            continue;
        const int32_t blockColumns = lastColumn - l, blockRows = lastRow - t;
        for (size_t y = 0; y < rows.size(); ++y) {
            const int64_t count = std::clamp<int64_t>(int64_t(y) - t + 1, 0, blockRows);
            rows[y] = int32_t(rows[y] + 255 * int64_t(blockColumns) * count);
        }
        for (size_t x = 0; x < columns.size(); ++x) {
            const int64_t count = std::clamp<int64_t>(int64_t(x) - l + 1, 0, blockColumns);
            columns[x] = int32_t(columns[x] + 255 * int64_t(blockRows) * count);
        }
    }
    return SaliencyRegion(w, h, Rect(float(uLeft), float(uTop), float(uRight - uLeft), float(uBottom - uTop)),
                          columns, rows);
}

} // namespace tessel::layout::crop::internal
