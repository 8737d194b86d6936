#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TesselExport.h"
#include "cropping/RegionOfInterestCropper.h"
#include "cropping/SaliencyCropUtils.h"

// The crop entries of the exported function table. The cropper entries take
// the cropper first and do not use it; only the safe entry stores a failure.
namespace tessel::entries {

struct CropSlots
{
    static constexpr int32_t cropperCreate = 2010;
    static constexpr int32_t focusOnFaces = 2011;
    static constexpr int32_t focusOnFacesAndSaliencyOfItem = 2012;
    static constexpr int32_t focusOnFacesAndSaliencyWithMap = 2013;
    static constexpr int32_t focusOnFacesAndSaliencyWithRegion = 2014;
    static constexpr int32_t focusOnSaliencyWithMap = 2015;
    static constexpr int32_t focusOnSaliencyWithRegion = 2016;
    static constexpr int32_t transformationCreate = 2018;
    static constexpr int32_t transformationCropRect = 2019;
    static constexpr int32_t transformationScale = 2020;
    static constexpr int32_t transformationEquals = 2021;
    static constexpr int32_t transformationHash = 2022;
    static constexpr int32_t transformationText = 2023;
    static constexpr int32_t saliencyMapSize = 2024;
    static constexpr int32_t saliencyCropUtils = 2026;
    static constexpr int32_t clampTo = 2027;
    static constexpr int32_t salientBoundingRect = 2028;
    static constexpr int32_t focusOnFacesAndSaliencySafety = 2029;
};

using layout::crop::RegionOfInterestCropper;
using layout::crop::data::Transformation;
using layout::crop::data::TransformationPtr;

TESSEL_EXPORT std::shared_ptr<RegionOfInterestCropper> createRegionOfInterestCropper();
TESSEL_EXPORT TransformationPtr focusOnFaces(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                             int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                             const std::vector<geometry::Rect>& faces);
TESSEL_EXPORT TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper,
                                                        const data::VisionedMediaItem& item, int32_t targetWidth,
                                                        int32_t targetHeight);
TESSEL_EXPORT TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                                        int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                                        const std::vector<geometry::Rect>& faces,
                                                        const data::SaliencyMap& map);
TESSEL_EXPORT TransformationPtr focusOnFacesAndSaliency(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                                        int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                                        const std::vector<geometry::Rect>& faces,
                                                        const data::SaliencyRegion* region);
TESSEL_EXPORT TransformationPtr focusOnSaliency(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                                int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                                const data::SaliencyMap& map);
TESSEL_EXPORT TransformationPtr focusOnSaliency(const RegionOfInterestCropper& cropper, int32_t imageWidth,
                                                int32_t imageHeight, int32_t targetWidth, int32_t targetHeight,
                                                const data::SaliencyRegion* region);
TESSEL_EXPORT TransformationPtr createTransformation(const geometry::Rect& cropRect, float scale);
TESSEL_EXPORT geometry::Size saliencyMapSize(const data::SaliencyMap& map);
TESSEL_EXPORT std::optional<geometry::Rect> salientBoundingRect(const data::SaliencyMap& map);
// Nothing on failure; the failure waits for the host.
TESSEL_EXPORT TransformationPtr focusOnFacesAndSaliencySafety(const RegionOfInterestCropper& cropper,
                                                              int32_t imageWidth, int32_t imageHeight,
                                                              int32_t targetWidth, int32_t targetHeight,
                                                              const std::vector<geometry::Rect>& faces,
                                                              const data::SaliencyMap& map);

} // namespace tessel::entries
