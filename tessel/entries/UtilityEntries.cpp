#include "entries/UtilityEntries.h"

#include "util/VectorFunctions.h"

namespace tessel::entries {

std::exception_ptr closeCatching(util::internal::Closeable& closeable)
{
    try {
        closeable.close();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

float coerceIn(float value, float lo, float hi)
{
    if (value < lo)
        return lo;
    if (hi < value)
        return hi;
    return value;
}

double cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b)
{
    return util::internal::cosineSimilarity(a, b);
}

double hammingDistance(const std::vector<bool>& a, const std::vector<bool>& b)
{
    if (a.size() != b.size())
        return 1.0;
    if (a.empty())
        return 0.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i];
    return double(differing) / double(a.size());
}

double histogramDistance(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    if (a.size() != b.size())
        return 1.0;
    int32_t sa = 0, sb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sa = int32_t(uint32_t(sa) + uint32_t(a[i]));
        sb = int32_t(uint32_t(sb) + uint32_t(b[i]));
    }
    if (sa == 0 && sb == 0)
        return 0.0;
    if (sa == 0 || sb == 0)
        return 1.0;
    double ww = 0, vv = 0, wv = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double w = double(a[i]) / sa, v = double(b[i]) / sb;
        ww += w * w;
        vv += v * v;
        wv += w * v;
    }
    return 1.0 - wv / (ww + vv - wv);
}

bool isEven(int32_t n)
{
    return (n & 1) == 0;
}

std::optional<double> median(const std::vector<double>& values)
{
    return util::internal::median(values);
}

std::optional<int64_t> median(const std::vector<int64_t>& values)
{
    return util::internal::median(values);
}

} // namespace tessel::entries
