#include "data/vision/FeaturePrint.h"

#include <typeinfo>

#include "base/InvalidArgument.h"
#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"
#include "util/VectorFunctions.h"

namespace tessel::data {

using namespace util::internal;

FeaturePrint::FeaturePrint(std::vector<float> data, int32_t size, double similarityThreshold, const char* kindName)
    : myData(std::move(data)), mySize(size), mySimilarityThreshold(similarityThreshold), myKindName(kindName)
{
    if (myData.size() != static_cast<size_t>(size))
        throw internal::InvalidArgument("Feature vector requires a size of " + std::to_string(size) + " but was "
                                        + std::to_string(myData.size()) + " for " + kindName);
}

FeaturePrint::~FeaturePrint() = default;

double FeaturePrint::similarity(const FeaturePrint* other) const
{
    if (!other || typeid(*other) != typeid(*this))
        return notComparable;
    return cosineSimilarity(myData, other->myData);
}

bool FeaturePrint::isSimilar(const FeaturePrint* other) const
{
    return other && similarity(other) > mySimilarityThreshold;
}

bool FeaturePrint::equals(const FeaturePrint& other) const
{
    if (typeid(*this) != typeid(other) || myData.size() != other.myData.size())
        return false;
    for (size_t i = 0; i < myData.size(); ++i)
        if (hashFloat(myData[i]) != hashFloat(other.myData[i]))
            return false;
    return true;
}

int32_t FeaturePrint::hashCode() const
{
    return hashList(myData, hashFloat);
}

std::string FeaturePrint::toString() const
{
    return std::string(myKindName) + "(data=" + joinListOf(myData, floatText) + ")";
}

double similarity(const FeaturePrint* a, const FeaturePrint* b)
{
    if (!a || !b)
        return FeaturePrint::notComparable;
    return a->similarity(b);
}

bool isSimilar(const FeaturePrint* a, const FeaturePrint* b)
{
    return a && b && a->isSimilar(b);
}

} // namespace tessel::data
