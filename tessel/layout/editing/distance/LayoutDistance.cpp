#include "layout/editing/distance/LayoutDistance.h"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/InvalidArgument.h"
#include "base/NullReference.h"
#include "geometry/RectFunctions.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "util/Truncate.h"

namespace tessel::layout::composition::internal::distance {

using composition::node::LayoutNode;
using geometry::Rect;
using tessel::util::internal::truncateToInt32;

std::string toString(DistanceMeasurement measurement)
{
    return measurement == DistanceMeasurement::IMAGE ? "IMAGE" : "PLACEHOLDER";
}

namespace {

float centreDistance(const Rect& a, const Rect& b)
{
    const float dx = (a.getLeft() + a.getWidth() * 0.5f) - (b.getLeft() + b.getWidth() * 0.5f);
    const float dy = (a.getTop() + a.getHeight() * 0.5f) - (b.getTop() + b.getHeight() * 0.5f);
    return std::sqrt(dx * dx + dy * dy);
}

float sizeDistance(const Rect& a, const Rect& b)
{
    const float dh = a.getHeight() - b.getHeight();
    const float dw = a.getWidth() - b.getWidth();
    return std::sqrt(dh * dh + dw * dw);
}

// The larger of two floats; NaN when either is NaN.
float larger(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<float>::quiet_NaN();
    return a > b ? a : b;
}

double mean(const std::vector<double>& values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

} // namespace

const LayoutDistance& LayoutDistance::instance()
{
    static const LayoutDistance distance;
    return distance;
}

bool LayoutDistance::isWithinTolerance(float value, float target, float tolerance)
{
    return target - tolerance <= value && value <= target + tolerance;
}

geometry::Size LayoutDistance::toSize(const Rect& rect)
{
    return geometry::Size(rect.getWidth(), rect.getHeight());
}

double LayoutDistance::calculate(const data::AutoLayout& layoutA, const data::AutoLayout& layoutB,
                                 DistanceMeasurement measurement) const
{
    const composition::AutoLayoutMapper mapper;
    return calculate(*mapper.toLayoutNode(layoutA), *mapper.toLayoutNode(layoutB), measurement);
}

double LayoutDistance::calculate(const LayoutNode& a, const LayoutNode& b, DistanceMeasurement measurement) const
{
    const auto& areasA = a.getChildren();
    const auto& areasB = b.getChildren();
    if (measurement == DistanceMeasurement::IMAGE) {
        const int32_t wA = truncateToInt32(a.getWidth());
        const int32_t hA = truncateToInt32(a.getHeight());
        const int32_t wB = truncateToInt32(b.getWidth());
        const int32_t hB = truncateToInt32(b.getHeight());
        if (areasA.size() != areasB.size())
            throw tessel::internal::InvalidArgument("Failed requirement.");
        // Later areas with the same id replace earlier ones, as in a map.
        std::vector<std::pair<std::string, Rect>> relativeA;
        std::unordered_map<std::string, size_t> indexA;
        for (const auto& area : areasA) {
            const Rect r = geometry::normalize(area->toRect(), wA, hA);
            const auto [it, added] = indexA.emplace(area->getId(), relativeA.size());
            if (added)
                relativeA.emplace_back(area->getId(), r);
            else
                relativeA[it->second].second = r;
        }
        std::unordered_map<std::string, Rect> relativeB;
        for (const auto& area : areasB)
            relativeB.insert_or_assign(area->getId(), geometry::normalize(area->toRect(), wB, hB));
        std::vector<double> values;
        for (const auto& [id, ra] : relativeA) {
            const auto it = relativeB.find(id);
            if (it == relativeB.end())
                throw tessel::internal::NullReference("The other layout has no area with id " + id + ".");
            values.push_back((sizeDistance(ra, it->second) + centreDistance(it->second, ra)) * 0.5);
        }
        return mean(values);
    }
    const int32_t w = truncateToInt32(larger(a.getWidth(), b.getWidth()));
    const int32_t h = truncateToInt32(larger(a.getHeight(), b.getHeight()));
    std::vector<Rect> relativeA;
    for (const auto& area : areasA)
        relativeA.push_back(geometry::normalize(area->toRect(), w, h));
    std::vector<Rect> relativeB;
    for (const auto& area : areasB)
        relativeB.push_back(geometry::normalize(area->toRect(), w, h));
    return placeholderDistance(relativeA, relativeB);
}

double LayoutDistance::placeholderDistance(const std::vector<Rect>& a, const std::vector<Rect>& b) const
{
    if (a.size() != b.size())
        return 1.0;
    std::vector<Rect> remaining = b;
    std::vector<double> values;
    for (const Rect& ra : a) {
        size_t best = 0;
        float bestDistance = 0.0f;
        for (size_t i = 0; i < remaining.size(); ++i) {
            const float d = centreDistance(ra, remaining[i]);
            if (i == 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        const Rect rb = remaining[best];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
        const double dw = ra.getWidth() - rb.getWidth();
        const double dh = ra.getHeight() - rb.getHeight();
        const double dx = ra.getLeft() - rb.getLeft();
        const double dy = ra.getTop() - rb.getTop();
        const double d = 2.0 * std::sqrt(sizeWeight * (dw * dw + dh * dh) + positionWeight * (dx * dx + dy * dy));
        values.push_back(std::isnan(d) ? d : std::min(1.0, std::max(0.0, d)));
    }
    return mean(values);
}

} // namespace tessel::layout::composition::internal::distance
