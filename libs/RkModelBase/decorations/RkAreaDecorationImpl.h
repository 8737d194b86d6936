#pragma once

#include <QSharedData>

#include "RkBorderConfig.h"
#include "RkCornersConfiguration.h"
#include "RkIntRange.h"
#include "RkShadowConfig.h"
#include "RkTextArtConfig.h"
#include "RkVideo.h"

// The shared data of an area decoration.
class RKMODELBASE_EXPORT RkAreaDecorationImpl : public QSharedData
{
public:
    RkAreaDecorationImpl() = default;
    RkAreaDecorationImpl(const RkBorderConfig& border, const RkShadowConfig& shadow, double alpha,
                         bool applySpotColor, const RkCornersConfiguration& corners, const RkIntRange& frameBounds,
                         const RkTextArtConfig& textArt)
        : myBorder(border), myShadow(shadow), myAlpha(alpha), myApplySpotColor(applySpotColor), myCorners(corners),
          myFrameBounds(frameBounds), myTextArt(textArt)
    {
    }
    virtual ~RkAreaDecorationImpl() = default;
    RkAreaDecorationImpl(const RkAreaDecorationImpl&) = default;

    RkBorderConfig myBorder;
    RkShadowConfig myShadow;
    double myAlpha = 1.0;
    bool myApplySpotColor = false;
    RkCornersConfiguration myCorners;
    RkIntRange myFrameBounds = RkVideo::invalidFrameBounds();
    RkTextArtConfig myTextArt = RkTextArtConfig::NoTextArt;
};
