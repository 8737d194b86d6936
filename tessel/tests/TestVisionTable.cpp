#include <QTest>

#include <cmath>
#include <vector>

#include "ApiTableTestHelpers.h"
#include "RkTestRegistry.h"
#include "libtessel_api.h"

// The vision members as the host reaches them: only through the exported table.
namespace {
using namespace apitest;

QStringList theReports;

void collectReport(void* /*context*/, void* record)
{
    const libtessel_kref_tessel_UnhandledNativeException failure{record};
    theReports << text(table()->tessel_UnhandledNativeException_getMessage(failure));
}

int theContext;

} // namespace

class TestVisionTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        theReports.clear();
        table()->tessel_registerExceptionPrintHandler(&theContext, reinterpret_cast<void*>(&collectReport));
    }
    void cleanup()
    {
        table()->tessel_registerExceptionPrintHandler(nullptr, nullptr);
    }

    // The host's design-colour wrapper reads red, green and blue; channels beyond a byte are held to it.
    void rgbChannels_data()
    {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("read");
        QTest::newRow("in range") << QList<int>{10, 20, 30} << QList<int>{10, 20, 30};
        QTest::newRow("red above a byte") << QList<int>{256, 0, 7} << QList<int>{255, 0, 7};
        QTest::newRow("green above, blue below") << QList<int>{1, 300, -5} << QList<int>{1, 255, 0};
    }
    void rgbChannels()
    {
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, read);
        const auto* t = table();
        Handles keep;
        auto color = keep(t->tessel_vision_color_RGBColor_create(given[0], given[1], given[2]));
        QCOMPARE((QList<int>{t->tessel_vision_color_RGBColor_getRed(color), t->tessel_vision_color_RGBColor_getGreen(color),
                             t->tessel_vision_color_RGBColor_getBlue(color)}),
                 read);
    }

    // Lab a and b at the top of their range stay at the top instead of wrapping to the bottom.
    void labEnds()
    {
        const auto* t = table();
        Handles keep;
        auto top = keep(t->tessel_vision_color_LABColor_create(100, 128, 128));
        QCOMPARE(t->tessel_vision_color_LABColor_getA(top), 127.0f);
        QCOMPARE(t->tessel_vision_color_LABColor_getB(top), 127.0f);
        auto bottom = keep(t->tessel_vision_color_LABColor_create(0, -128, -128));
        QCOMPARE(t->tessel_vision_color_LABColor_getA(bottom), -128.0f);
        // a value outside the range is refused with the engine's text
        QVERIFY(!t->tessel_vision_color_LABColor_create(0, 129, 0).pinned);
        QCOMPARE(theReports.size(), 1);
        QVERIFY(theReports[0].contains("Lab value a should be between -128 and 128 but was 129"));
    }

    // Colours of one class compare by value through the table; a colour serves where the base class is named.
    void colourEqualityAndBase()
    {
        const auto* t = table();
        Handles keep;
        auto a = keep(t->tessel_vision_color_RGBColor_create(1, 2, 3));
        auto b = keep(t->tessel_vision_color_RGBColor_create(1, 2, 3));
        auto c = keep(t->tessel_vision_color_RGBColor_create(3, 2, 1));
        QVERIFY(t->tessel_vision_color_RGBColor_equals(a, as<libtessel_kref_Any>(b)));
        QCOMPARE(t->tessel_vision_color_RGBColor_hashCode(a), t->tessel_vision_color_RGBColor_hashCode(b));
        QVERIFY(!t->tessel_vision_color_RGBColor_equals(a, as<libtessel_kref_Any>(c)));
        auto euclid = keep(t->tessel_vision_color_distance_ColorDistance_EUCLIDEAN());
        QCOMPARE(t->tessel_vision_color_Color_distanceTo(as<libtessel_kref_tessel_vision_color_Color>(a),
                                                          as<libtessel_kref_tessel_vision_color_Color>(b), euclid),
                 0.0f);
        auto lab = keep(t->tessel_vision_color_ColorModel_LAB());
        auto converted = keep(t->tessel_vision_color_Color_convertTo(as<libtessel_kref_tessel_vision_color_Color>(a), lab));
        QVERIFY(t->IsInstance(converted.pinned, t->tessel_vision_color_LABColor_type()));
        QVERIFY(t->IsInstance(converted.pinned, t->tessel_vision_color_Color_type()));
        QVERIFY(!t->IsInstance(converted.pinned, t->tessel_vision_color_RGBColor_type()));
    }

    // A new request builder asks for everything; a chained change returns the same builder.
    void requestBuilder()
    {
        const auto* t = table();
        Handles keep;
        auto builder = keep(t->tessel_vision_request_VisionEvaluatorRequestBuilder_create());
        auto all = keep(t->tessel_vision_request_VisionEvaluatorRequestBuilder_build(builder));
        QVERIFY(t->tessel_vision_request_VisionEvaluatorRequest_getWithAestheticsScore(all));
        QVERIFY(t->tessel_vision_request_VisionEvaluatorRequest_getWithLabels(all));
        QVERIFY(t->tessel_vision_request_VisionEvaluatorRequest_getWithSaliencyMap(all));
        auto chained = keep(t->tessel_vision_request_VisionEvaluatorRequestBuilder_withAestheticsScore(builder, false));
        auto later = keep(t->tessel_vision_request_VisionEvaluatorRequestBuilder_build(chained));
        QVERIFY(!t->tessel_vision_request_VisionEvaluatorRequest_getWithAestheticsScore(later));
        // the same builder, not a copy: the first handle sees the change as well
        auto again = keep(t->tessel_vision_request_VisionEvaluatorRequestBuilder_build(builder));
        QVERIFY(!t->tessel_vision_request_VisionEvaluatorRequest_getWithAestheticsScore(again));
        // the request made first keeps its flags
        QVERIFY(t->tessel_vision_request_VisionEvaluatorRequest_getWithAestheticsScore(all));

        auto ok = keep(t->tessel_vision_request_VisionEvaluatorRequestStatus_SUCCESSFUL());
        auto skipped = keep(t->tessel_vision_request_VisionEvaluatorRequestStatus_NOT_REQUESTED());
        auto response = keep(t->tessel_vision_request_VisionEvaluatorResponse_create(ok, skipped, ok, skipped));
        QCOMPARE(text(t->tessel_vision_request_VisionEvaluatorResponse_toString(response)),
                 QString("VisionEvaluatorResponse(tesselNetStatus=SUCCESSFUL, iqaNetStatus=NOT_REQUESTED, "
                         "facesStatus=SUCCESSFUL, saliencyStatus=NOT_REQUESTED)"));
    }

    void compatibleVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("same") << "1.3.54" << true;
        QTest::newRow("newer minor") << "1.4.0" << true;
        QTest::newRow("older patch") << "1.3.53" << false;
    }
    void compatibleVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, compatible);
        QCOMPARE(table()->tessel_vision_quality_ai_isCompatibleVersion(version.toUtf8().constData()), compatible);
        QVERIFY(theReports.isEmpty());
    }

    void versionText()
    {
        QCOMPARE(text(table()->tessel_vision_quality_ai_imageQualityVersion()), QString("1.3.54"));
        // not a version: the engine's format error reaches the print handler, the answer is false
        QVERIFY(!table()->tessel_vision_quality_ai_isCompatibleVersion("1.3"));
        QCOMPARE(theReports.size(), 1);
        QVERIFY(theReports[0].contains("Invalid SemVer format: 1.3"));
    }

    // The face scores the host's face builder computes.
    void faceScores()
    {
        const auto* t = table();
        QCOMPARE(t->tessel_vision_calculateCaptureQuality(1, 1, 1, 1), 1.0f);
        QVERIFY(std::abs(t->tessel_vision_calculateFaceSizeScore(0.05f, 1) - 0.715f) < 1e-6f);
        Handles keep;
        auto touching = keep(t->tessel_geometry_Rect_create(0, 0.3f, 0.2f, 0.2f));
        QVERIFY(std::abs(t->tessel_vision_calculatePositionScore(touching) - std::exp(-10.0f)) < 1e-6f);
        auto inside = keep(t->tessel_geometry_Rect_create(0.2f, 0.2f, 0.5f, 0.5f));
        QCOMPARE(t->tessel_vision_calculatePositionScore(inside), 1.0f);
    }

    // An evaluator without handlers has no preferred size; an image-quality handler prefers 512.
    void evaluatorSizes()
    {
        const auto* t = table();
        Handles keep;
        auto empty = keep(t->tessel_vision_VisionEvaluatorConfiguration_create());
        auto bare = keep(t->tessel_vision_VisionEvaluator_create(empty));
        QCOMPARE(t->tessel_vision_VisionEvaluator_getPreferredImageSize(bare), 0);
        QCOMPARE(theReports.size(), 1);
        QVERIFY(theReports[0].contains("Couldn't get preferred image size since no plugins were installed"));

        auto configuration = keep(t->tessel_vision_VisionEvaluatorConfiguration_create());
        auto quality = keep(t->tessel_vision_quality_ai_ImageQuality_instance());
        auto factory = keep(t->tessel_vision_quality_ai_ImageQuality_createCurationHandlerFactory(quality, as<libtessel_kref_Any>(quality)));
        t->tessel_vision_VisionEvaluatorConfiguration_install(
            configuration, as<libtessel_kref_tessel_vision_VisionEvaluatorRequestHandlerFactory>(factory));
        auto evaluator = keep(t->tessel_vision_VisionEvaluator_create(configuration));
        QCOMPARE(t->tessel_vision_VisionEvaluator_getPreferredImageSize(evaluator), 512);
        t->tessel_vision_VisionEvaluator_close(evaluator);
        t->tessel_vision_VisionEvaluator_close(evaluator);
        QCOMPARE(theReports.size(), 1);
    }
};

RK_REGISTER_TEST(TestVisionTable)
#include "TestVisionTable.moc"
