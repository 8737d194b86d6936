#pragma once

#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::layout::composition::node {
class LayoutNode;
}

namespace tessel::layout::composition::svg {

class AreaTransformationCommand;
using AreaTransformationCommandPtr = std::shared_ptr<const AreaTransformationCommand>;

// One change of a node's own rectangle or rotation made for its mask; a
// closed set of four kinds. apply and revert touch only the node itself.
class TESSEL_EXPORT AreaTransformationCommand
{
public:
    virtual ~AreaTransformationCommand();
    virtual void apply(node::LayoutNode& node) const = 0;
    virtual void revert(node::LayoutNode& node) const = 0;
    // The letter and the fields, one blank apart: "T 10.0 -5.0".
    virtual std::string toSVGString() const = 0;

    class AreaTranslate;
    class AreaRotate;
    class AreaScale;
    class AreaAdjustSize;

protected:
    AreaTransformationCommand() = default;
};

class TESSEL_EXPORT AreaTransformationCommand::AreaTranslate : public AreaTransformationCommand
{
public:
    AreaTranslate(float dx, float dy) : myDx(dx), myDy(dy) {}
    float getDx() const { return myDx; }
    float getDy() const { return myDy; }
    void apply(node::LayoutNode& node) const override;
    void revert(node::LayoutNode& node) const override;
    std::string toSVGString() const override;

private:
    float myDx, myDy;
};

class TESSEL_EXPORT AreaTransformationCommand::AreaRotate : public AreaTransformationCommand
{
public:
    explicit AreaRotate(float angle) : myAngle(angle) {}
    float getAngle() const { return myAngle; }
    void apply(node::LayoutNode& node) const override;
    void revert(node::LayoutNode& node) const override;
    std::string toSVGString() const override;

private:
    float myAngle;
};

class TESSEL_EXPORT AreaTransformationCommand::AreaScale : public AreaTransformationCommand
{
public:
    AreaScale(float scaleX, float scaleY) : myScaleX(scaleX), myScaleY(scaleY) {}
    float getScaleX() const { return myScaleX; }
    float getScaleY() const { return myScaleY; }
    void apply(node::LayoutNode& node) const override;
    void revert(node::LayoutNode& node) const override;
    std::string toSVGString() const override;

private:
    float myScaleX, myScaleY;
};

class TESSEL_EXPORT AreaTransformationCommand::AreaAdjustSize : public AreaTransformationCommand
{
public:
    AreaAdjustSize(float deltaWidth, float deltaHeight) : myDeltaWidth(deltaWidth), myDeltaHeight(deltaHeight) {}
    float getDeltaWidth() const { return myDeltaWidth; }
    float getDeltaHeight() const { return myDeltaHeight; }
    void apply(node::LayoutNode& node) const override;
    void revert(node::LayoutNode& node) const override;
    std::string toSVGString() const override;

private:
    float myDeltaWidth, myDeltaHeight;
};

using AreaTranslate = AreaTransformationCommand::AreaTranslate;
using AreaRotate = AreaTransformationCommand::AreaRotate;
using AreaScale = AreaTransformationCommand::AreaScale;
using AreaAdjustSize = AreaTransformationCommand::AreaAdjustSize;

} // namespace tessel::layout::composition::svg
