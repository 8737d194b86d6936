#include "util/VectorFunctions.h"

#include <algorithm>
#include <cmath>

#include "base/InvalidArgument.h"

namespace tessel::util::internal {

double cosineSimilarity(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        throw tessel::internal::InvalidArgument("Can't calculate cosine similarity of different vector sizes");
    double dot = 0.0;
    double normA = 0.0;
    double normB = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const float ab = a[i] * b[i];
        const float aa = a[i] * a[i];
        const float bb = b[i] * b[i];
        dot += static_cast<double>(ab);
        normA += static_cast<double>(aa);
        normB += static_cast<double>(bb);
    }
    if (normA == 0.0 || normB == 0.0)
        return 0.0;
    return dot / (std::sqrt(normA) * std::sqrt(normB));
}

std::optional<double> median(const std::vector<double>& values)
{
    if (values.empty())
        return std::nullopt;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[(n - 1) / 2] + sorted[n / 2]) * 0.5;
}

std::optional<int64_t> median(const std::vector<int64_t>& values)
{
    if (values.empty())
        return std::nullopt;
    std::vector<int64_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    if (n % 2 == 1)
        return sorted[n / 2];
    return (sorted[(n - 1) / 2] + sorted[n / 2]) / 2;
}

} // namespace tessel::util::internal
