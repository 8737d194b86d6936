#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "clustering/WeightedDistanceModel.h"
#include "curation/CuratedMediaItem.h"
#include "distribution/internal/data/Cluster.h"

namespace tessel::layout::distribution::internal {

using ClusterPtr = std::shared_ptr<data::Cluster>;
using ClusterList = std::vector<ClusterPtr>;

// Cuts the items of a distribution run into runs of consecutive items, each
// filling whole double pages, whose double pages add up to the product's.
class TESSEL_EXPORT CuratedMediaItemClustering
{
public:
    using Model = tessel::internal::distancemetrics::WeightedDistanceModel;
    using MergeCondition = std::function<bool(const data::Cluster&, const data::Cluster&, const ClusterList&)>;

    explicit CuratedMediaItemClustering(const Model& model) : myModel(model) {}

    // The model distance, once more for every full three hours between the shots.
    static double timeWeightedDistance(const curation::CuratedMediaItem& a, const Model& model,
                                       const curation::CuratedMediaItem& b);
    static int32_t totalDoublePages(const ClusterList& clusters, const data::PageConstraintsExtended& constraints);
    // The adjacent pair with the smallest gap that meets the condition; the leftmost on ties.
    std::optional<std::pair<size_t, size_t>> findBestMerge(const ClusterList& clusters,
                                                           const MergeCondition& condition) const;
    ClusterList mergeClusters(const ClusterList& clusters, const MergeCondition& condition) const;
    ClusterList cluster(const curation::CuratedMediaItemList& items,
                        const data::PageConstraintsExtended& constraints) const;

private:
    double gap(const data::Cluster& earlier, const data::Cluster& later) const;

    const Model& myModel;
};

} // namespace tessel::layout::distribution::internal
