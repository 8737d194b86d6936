#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "base/InvalidArgument.h"
#include "data/vision/FaceBuilder.h"
#include "data/vision/VisionDescriptorsBuilder.h"
#include "vision/FaceCaptureQuality.h"
#include "vision/request/VisionEvaluator.h"
#include "vision/request/VisionEvaluatorRequestBuilder.h"
#include "vision/request/VisionEvaluatorResponse.h"

using namespace tessel::vision;
using namespace tessel::vision::request;
using tessel::data::VisionDescriptorsBuilder;
using tessel::data::VisionDescriptorsPtr;
using tessel::geometry::Rect;
using namespace tesseltest;

namespace {

// A handler that answers with fixed descriptors and counts its closings.
class FixedHandler : public VisionEvaluatorRequestHandler, public tessel::util::internal::Closeable
{
public:
    FixedHandler(VisionDescriptorsPtr answer, int32_t size) : myAnswer(std::move(answer)), mySize(size) {}
    VisionDescriptorsPtr handle(const image::PlatformImage&, const VisionEvaluatorRequest&) override
    {
        if (myFails)
            throw tessel::internal::InvalidArgument("handler failed");
        return myAnswer;
    }
    int32_t preferredImageSize() const override { return mySize; }
    void close() override { ++closings; }
    bool myFails = false;
    int closings = 0;

private:
    VisionDescriptorsPtr myAnswer;
    int32_t mySize;
};

tessel::data::FaceListPtr faces(int n)
{
    auto list = std::make_shared<tessel::data::FaceList>();
    for (int i = 0; i < n; ++i)
        list->push_back(tessel::data::FaceBuilder().setBoundingBox(Rect(0.1f, 0.1f, 0.2f, 0.2f)).build());
    return list;
}

const image::PlatformImage noImage(nullptr);

} // namespace

class TestVisionRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requests()
    {
        const auto all = tessel_vision_request([](VisionEvaluatorRequestBuilder&) {});
        QCOMPARE(q(all->toString()), QString("VisionEvaluatorRequest(withAestheticsScore=true, withAestheticsAttributes=true, "
                                             "withFeaturePrint=true, withConvenienceClassification=true, withFaces=true, "
                                             "withSaliencyMap=true, withImageQualityAssessment=true)"));
        QVERIFY(all->withOtherAnalysis());
    }

    void responses()
    {
        const auto facesOnly = tessel_vision_request([](VisionEvaluatorRequestBuilder& b) {
            b.withAestheticsAttributes(false).withAestheticsScore(false).withConvenienceClassification(false)
                .withFeaturePrint(false).withImageQualityAssessment(false).withSaliencyMap(false);
        });
        const auto emptyFaces = VisionDescriptorsBuilder().setFaces(faces(0)).build();
        QCOMPARE(q(tessel_vision_response(*emptyFaces, *facesOnly).toString()),
                 QString("VisionEvaluatorResponse(tesselNetStatus=NOT_REQUESTED, iqaNetStatus=NOT_REQUESTED, "
                         "facesStatus=SUCCESSFUL, saliencyStatus=NOT_REQUESTED)"));
        const auto all = VisionEvaluatorRequestBuilder().build();
        const auto nothing = VisionDescriptorsBuilder().build();
        const auto failed = tessel_vision_response(*nothing, *all);
        QVERIFY(failed == VisionEvaluatorResponse(VisionEvaluatorRequestStatus::FAILED, VisionEvaluatorRequestStatus::FAILED,
                                                  VisionEvaluatorRequestStatus::FAILED, VisionEvaluatorRequestStatus::FAILED));
        const auto scoreNoPrint = VisionDescriptorsBuilder().setAestheticsScore(0.5f).build();
        QVERIFY(tessel_vision_response(*scoreNoPrint, *all).tesselNetStatus() == VisionEvaluatorRequestStatus::FAILED);
        VisionEvaluatorRequestBuilder none;
        none.withAestheticsAttributes(false).withAestheticsScore(false).withConvenienceClassification(false)
            .withFeaturePrint(false).withImageQualityAssessment(false).withSaliencyMap(false).withFaces(false);
        const auto r = tessel_vision_response(*scoreNoPrint, *none.build());
        QVERIFY(r.tesselNetStatus() == VisionEvaluatorRequestStatus::NOT_REQUESTED
                && r.saliencyStatus() == VisionEvaluatorRequestStatus::NOT_REQUESTED);
    }

    void evaluatorMergesInOrder()
    {
        auto first = std::make_shared<FixedHandler>(VisionDescriptorsBuilder().setAestheticsScore(0.2f).setFaces(faces(2)).build(), 256);
        auto second = std::make_shared<FixedHandler>(VisionDescriptorsBuilder().setAestheticsScore(0.7f).setFaces(faces(0)).build(), 512);
        auto third = std::make_shared<FixedHandler>(VisionDescriptorsBuilder().build(), 512);
        VisionEvaluator evaluator({first, second, third});
        const auto request = VisionEvaluatorRequestBuilder().build();
        const auto merged = evaluator.handle(noImage, *request);
        QCOMPARE(*merged->aestheticsScore(), 0.7f);
        QCOMPARE(merged->faces()->size(), size_t(2));
        QCOMPARE(evaluator.preferredImageSize(), 512);
        evaluator.close();
        evaluator.close();
        QCOMPARE(first->closings, 1);
        QCOMPARE(third->closings, 1);
        second->myFails = true;
        QCOMPARE(failureOf([&] { evaluator.handle(noImage, *request); }), QString("InvalidArgument: handler failed"));
        auto silent = std::make_shared<FixedHandler>(nullptr, 1);
        QVERIFY(failureOf([&] { VisionEvaluator({silent}).handle(noImage, *request); }).startsWith("NullReference"));
        QCOMPARE(failureOf([] { VisionEvaluator({}).preferredImageSize(); }),
                 QString("PreferredSizeException: Couldn't get preferred image size since no plugins were installed"));
        QVERIFY(!VisionEvaluator({}).handle(noImage, *request)->aestheticsScore());
    }

    void faceCaptureQuality()
    {
        QCOMPARE(facePositionScore(Rect(0.3f, 0.3f, 0.2f, 0.2f)), 1.0f);
        QVERIFY(qAbs(facePositionScore(Rect(0, 0.4f, 0.2f, 0.2f)) - std::exp(-10.0f)) < 1e-9f);
        QVERIFY(facePositionScore(Rect(0.9f, 0.4f, 0.2f, 0.2f)) < std::exp(-10.0f));
        QVERIFY(qAbs(faceSizeScore(1, 0.05f) - 0.715f) < 1e-6f);
        QCOMPARE(faceSizeScore(2, 0.05f), 1.0f);
        QCOMPARE(faceSizeScore(1, 0.10f), 1.0f);
        QCOMPARE(faceSizeScore(1, 0.5f), 0.25f);
        QCOMPARE(faceSizeScore(1, 0.8f), 0.0f);
        QCOMPARE(computeCaptureQuality(1, 1, 1, 1), 1.0f);
        QCOMPARE(computeCaptureQuality(1, 1, 1, 0), 0.625f);
    }
};

RK_REGISTER_TEST(TestVisionRequests)
#include "TestVisionRequests.moc"
