#pragma once

#include <functional>
#include <vector>

#include "TesselExport.h"
#include "clustering/WeightedDistanceModel.h"
#include "curation/CuratedMediaItem.h"
#include "distribution/data/Page.h"
#include "distribution/internal/data/Cluster.h"

namespace tessel::layout::distribution::internal {

// Splits a cluster into single and double pages, and a double page into its
// left and right page, by an energy that favours segments whose shots lie
// close together and whose size is near the expected size.
class TESSEL_EXPORT PageDistributor
{
public:
    using Model = tessel::internal::distancemetrics::WeightedDistanceModel;
    using Splits = std::vector<int32_t>;
    using SegmentTest = std::function<bool(int32_t, int32_t)>;
    using SizeFactor = std::function<double(int32_t, int32_t)>;

    explicit PageDistributor(const Model& model) : myModel(model) {}

    static bool checkConditionForSplit(const Splits& splits, const data::PageConstraintsExtended& constraints, int32_t k,
                                       const SegmentTest& isSinglePage = [](int32_t, int32_t) { return true; });
    // Fails with "Invalid energy value" for a one-item page without a neighbour.
    double calculateEnergy(const curation::CuratedMediaItemList& items, const Splits& splits,
                           const SegmentTest& isFullDoublePage, const SizeFactor& sizeFactor) const;
    static double normalizedGaussian(double x, double mean, double deviation);
    static double pageSizeFactor(int32_t n, double mean);
    static SizeFactor doublePageSizeFactor(const data::Cluster& cluster, double mean);
    // For a cluster of at least two double pages.
    Splits calculateBestSplit(const data::Cluster& cluster, const data::PageConstraintsExtended& constraints) const;
    std::vector<distribution::data::Page> distributeToLeftAndRight(const curation::CuratedMediaItemList& items,
                                                                   const data::PageConstraintsExtended& constraints,
                                                                   bool rightPageOnly, bool leftPageOnly) const;

private:
    double distance(const curation::CuratedMediaItem& a, const curation::CuratedMediaItem& b) const;
    double cohesion(const curation::CuratedMediaItemList& items, int32_t from, int32_t to, bool full) const;

    const Model& myModel;
};

} // namespace tessel::layout::distribution::internal
