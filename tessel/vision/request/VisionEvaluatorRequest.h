#pragma once

#include <memory>
#include <string>

#include "TesselExport.h"

namespace tessel::vision::request {

// Which components of the vision descriptors a request asks for.
class TESSEL_EXPORT VisionEvaluatorRequest
{
public:
    virtual ~VisionEvaluatorRequest() = default;
    virtual bool withAestheticsAttributes() const = 0;
    virtual bool withAestheticsScore() const = 0;
    virtual bool withConvenienceClassification() const = 0;
    virtual bool withFaces() const = 0;
    virtual bool withFeaturePrint() const = 0;
    virtual bool withImageQualityAssessment() const = 0;
    // Stored and handed on; nothing of the engine reads it.
    virtual bool withOtherAnalysis() const = 0;
    virtual bool withSaliencyMap() const = 0;
    virtual std::string toString() const = 0;
};

using VisionEvaluatorRequestPtr = std::shared_ptr<const VisionEvaluatorRequest>;

// The immutable request; equal only to itself.
class TESSEL_EXPORT VisionEvaluatorRequestImpl : public VisionEvaluatorRequest
{
public:
    struct Flags
    {
        bool withAestheticsScore = true;
        bool withAestheticsAttributes = true;
        bool withFeaturePrint = true;
        bool withConvenienceClassification = true;
        bool withFaces = true;
        bool withSaliencyMap = true;
        bool withImageQualityAssessment = true;
        bool withOtherAnalysis = true;
    };

    explicit VisionEvaluatorRequestImpl(const Flags& flags) : myFlags(flags) {}

    bool withAestheticsAttributes() const override { return myFlags.withAestheticsAttributes; }
    bool withAestheticsScore() const override { return myFlags.withAestheticsScore; }
    bool withConvenienceClassification() const override { return myFlags.withConvenienceClassification; }
    bool withFaces() const override { return myFlags.withFaces; }
    bool withFeaturePrint() const override { return myFlags.withFeaturePrint; }
    bool withImageQualityAssessment() const override { return myFlags.withImageQualityAssessment; }
    bool withOtherAnalysis() const override { return myFlags.withOtherAnalysis; }
    bool withSaliencyMap() const override { return myFlags.withSaliencyMap; }
    // Seven flags in storage order, withOtherAnalysis not among them.
    std::string toString() const override;

private:
    Flags myFlags;
};

} // namespace tessel::vision::request
