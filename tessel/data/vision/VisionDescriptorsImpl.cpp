#include "data/vision/VisionDescriptorsImpl.h"

#include <typeinfo>

#include "util/Hashing.h"
#include "util/NumberText.h"
#include "util/Text.h"

namespace tessel::data {

using namespace util::internal;

namespace {

// Both absent, or both present and equal.
template <typename T, typename Equal>
bool bothEqual(const T& a, const T& b, Equal equal)
{
    if (!a || !b)
        return !a && !b;
    return equal(*a, *b);
}

template <typename T>
std::string textOf(const T& value)
{
    return value ? value->toString() : std::string("null");
}

} // namespace

VisionDescriptorsImpl::VisionDescriptorsImpl(std::optional<float> aestheticsScore,
                                             std::optional<AestheticsAttributes> aestheticsAttributes,
                                             std::optional<ConvenienceClassification> convenienceClassification,
                                             FeaturePrintPtr featurePrint, FaceListPtr faces, SaliencyMapPtr saliencyMap,
                                             SaliencyRegionPtr saliencyRegion,
                                             ImageQualityAssessmentPtr imageQualityAssessment, CategoriesPtr categories)
    : myAestheticsScore(aestheticsScore), myAestheticsAttributes(aestheticsAttributes),
      myConvenienceClassification(convenienceClassification), myFeaturePrint(std::move(featurePrint)),
      myFaces(std::move(faces)), mySaliencyMap(std::move(saliencyMap)), mySaliencyRegion(std::move(saliencyRegion)),
      myImageQualityAssessment(std::move(imageQualityAssessment)), myCategories(std::move(categories))
{
}

bool VisionDescriptorsImpl::sameValues(const VisionDescriptors& a, const VisionDescriptors& b)
{
    const auto same = [](const auto& x, const auto& y) { return x == y; };
    return bothEqual(a.aestheticsScore(), b.aestheticsScore(), same)
        && bothEqual(a.aestheticsAttributes(), b.aestheticsAttributes(), same)
        && bothEqual(a.convenienceClassification(), b.convenienceClassification(), same)
        && bothEqual(a.featurePrint(), b.featurePrint(), [](const FeaturePrint& x, const FeaturePrint& y) { return x.equals(y); })
        && bothEqual(a.faces(), b.faces(), same) && bothEqual(a.saliencyRegion(), b.saliencyRegion(), same)
        && bothEqual(a.imageQualityAssessment(), b.imageQualityAssessment(), same)
        && bothEqual(a.categories(), b.categories(), [](const Categories& x, const Categories& y) { return x.equals(y); });
}

int32_t VisionDescriptorsImpl::hashOf(const VisionDescriptors& d)
{
    int32_t hash = d.aestheticsScore() ? hashFloatNumber(*d.aestheticsScore()) : 0;
    hash = combine(hash, d.aestheticsAttributes() ? d.aestheticsAttributes()->hashCode() : 0);
    hash = combine(hash, d.convenienceClassification() ? d.convenienceClassification()->hashCode() : 0);
    hash = combine(hash, d.featurePrint() ? d.featurePrint()->hashCode() : 0);
    hash = combine(hash, d.faces() ? hashList(*d.faces(), [](const Face& f) { return f.hashCode(); }) : 0);
    hash = combine(hash, d.saliencyRegion() ? d.saliencyRegion()->hashCode() : 0);
    hash = combine(hash, d.imageQualityAssessment() ? d.imageQualityAssessment()->hashCode() : 0);
    return combine(hash, d.categories() ? d.categories()->hashCode() : 0);
}

std::string VisionDescriptorsImpl::fieldsText(const VisionDescriptors& d, bool regionLast)
{
    std::string faces = "null";
    if (d.faces())
        faces = joinListOf(*d.faces(), [](const Face& face) { return face.toString(); });
    return "aestheticsScore=" + (d.aestheticsScore() ? floatText(*d.aestheticsScore()) : std::string("null"))
        + ", aestheticsAttributes=" + textOf(d.aestheticsAttributes())
        + ", convenienceClassification=" + textOf(d.convenienceClassification())
        + ", featurePrint=" + textOf(d.featurePrint()) + ", faces=" + faces
        + (regionLast ? "" : ", saliencyRegion=" + textOf(d.saliencyRegion()))
        + ", imageQualityAssessment=" + textOf(d.imageQualityAssessment()) + ", categories=" + textOf(d.categories())
        + (regionLast ? ", saliencyRegion=" + textOf(d.saliencyRegion()) : "");
}

bool VisionDescriptorsImpl::equals(const VisionDescriptors& other) const
{
    return this == &other || (typeid(other) == typeid(VisionDescriptorsImpl) && sameValues(*this, other));
}

int32_t VisionDescriptorsImpl::hashCode() const
{
    return hashOf(*this);
}

std::string VisionDescriptorsImpl::toString() const
{
    return "VisionDescriptors(" + fieldsText(*this) + ")";
}

} // namespace tessel::data
