#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TesselExport.h"

namespace tessel::data {

// The embedding vector of an image network by which photos are compared.
class TESSEL_EXPORT FeaturePrint
{
public:
    // The similarity of prints that cannot be compared.
    static constexpr double notComparable = -1.0;

    virtual ~FeaturePrint();

    const std::vector<float>& data() const { return myData; }
    int32_t size() const { return mySize; }
    double similarityThreshold() const { return mySimilarityThreshold; }
    // Cosine similarity with a print of the same kind; -1.0 for an absent or foreign one.
    double similarity(const FeaturePrint* other) const;
    // similarity greater than the threshold.
    bool isSimilar(const FeaturePrint* other) const;

    // Same kind and element-wise equal data.
    bool equals(const FeaturePrint& other) const;
    int32_t hashCode() const;
    std::string toString() const;

protected:
    // Fails as an invalid argument when the data's length differs from size.
    FeaturePrint(std::vector<float> data, int32_t size, double similarityThreshold, const char* kindName);

private:
    std::vector<float> myData;
    int32_t mySize;
    double mySimilarityThreshold;
    const char* myKindName;
};

using FeaturePrintPtr = std::shared_ptr<const FeaturePrint>;

// -1.0 when either is absent.
TESSEL_EXPORT double similarity(const FeaturePrint* a, const FeaturePrint* b);
// False when either is absent.
TESSEL_EXPORT bool isSimilar(const FeaturePrint* a, const FeaturePrint* b);

} // namespace tessel::data
