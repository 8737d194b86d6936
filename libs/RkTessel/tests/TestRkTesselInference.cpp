#include <QTest>

#include <cmath>
#include <thread>

#include "OrtException.h"
#include "RkTestRegistry.h"
#include "RkTesselNetAiEvaluator.h"
#include "RkTesselOnnxRuntimeSaliencyDetectionSession.h"
#include "RkTesselOnnxRuntimeTesselNetSession.h"
#include "RkTesselSaliencyEvaluator.h"

namespace {
float sigmoid(float x)
{
    return 1.0f / (1.0f + std::exp(-x));
}

QImage plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A model resource that is not there.
class MissingModelSession : public RkTesselOnnxRuntimeModelSession
{
public:
    MissingModelSession() : RkTesselOnnxRuntimeModelSession(QStringLiteral(":no/such/model.onnx")) {}
};
} // namespace

// The vision models' loading and running code, on the stand-in models the
// build makes (same tensor names and shapes as the trained ones; see
// tests/models/make_standin_models.py for what each head computes).
class TestRkTesselInference : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void visionTensorLayout_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<float>("blue");
        QTest::addColumn<float>("green");
        QTest::addColumn<float>("red");
        QTest::newRow("pure blue, blue first") << plain(224, 224, qRgb(0, 0, 255)) << 0 << 1.0f << -1.0f << -1.0f;
        QTest::newRow("mid grey") << plain(224, 224, qRgb(127, 127, 127)) << 500 << -0.00392157f << -0.00392157f
                                  << -0.00392157f;
        QImage halves = plain(400, 100, qRgb(255, 0, 0));
        for (int y = 0; y < 100; ++y)
            for (int x = 200; x < 400; ++x)
                halves.setPixel(x, y, qRgb(0, 255, 0));
        QTest::newRow("stretched, left column") << halves << 224 * 100 << -1.0f << -1.0f << 1.0f;
        QTest::newRow("stretched, right column") << halves << 224 * 100 + 223 << -1.0f << 1.0f << -1.0f;
        QTest::newRow("null image gives zeros") << QImage() << 0 << 0.0f << 0.0f << 0.0f;
    }
    void visionTensorLayout()
    {
        QFETCH(QImage, image);
        QFETCH(int, pixel);
        QFETCH(float, blue);
        QFETCH(float, green);
        QFETCH(float, red);
        const std::vector<float> tensor = RkTesselNetAiEvaluator().prepareForTensor(image);
        QCOMPARE(tensor.size(), size_t(150528));
        QVERIFY(std::abs(tensor[size_t(pixel) * 3] - blue) < 1e-5f);
        QVERIFY(std::abs(tensor[size_t(pixel) * 3 + 1] - green) < 1e-5f);
        QVERIFY(std::abs(tensor[size_t(pixel) * 3 + 2] - red) < 1e-5f);
    }

    void saliencyTensorPlanes()
    {
        QImage image = plain(300, 300, qRgb(255, 0, 0));
        const std::vector<float> tensor = RkTesselSaliencyEvaluator().prepareForTensor(image);
        QCOMPARE(tensor.size(), size_t(150528));
        const size_t k = 224 * 10 + 20;
        QVERIFY(std::abs(tensor[k] - 2.2489f) < 1e-4f);
        QVERIFY(std::abs(tensor[k + 50176] + 2.0357f) < 1e-4f);
        QVERIFY(std::abs(tensor[k + 100352] + 1.8044f) < 1e-4f);
    }

    // Each head has its own values, so an output read from the wrong place
    // shows; the aesthetics head follows the mean of the prepared pixels.
    void visionOutputsByName()
    {
        std::unique_ptr<Ort::Session> session(RkTesselOnnxRuntimeTesselNetSession::instance()->createSession());
        const RkTesselNetAiResult result =
            RkTesselNetAiEvaluator().evaluate(plain(224, 224, qRgb(0, 0, 255)), *session);
        QCOMPARE(result.categories.size(), size_t(25));
        QCOMPARE(result.featurePrint.size(), size_t(160));
        QCOMPARE(result.attributes.size(), size_t(6));
        float total = 0.0f;
        for (float p : result.categories)
            total += p;
        QVERIFY(std::abs(total - 1.0f) < 1e-4f);
        QVERIFY(result.categories[24] > result.categories[0]);
        QVERIFY(std::abs(result.featurePrint[0] - std::tanh(-0.8f)) < 1e-5f);
        QVERIFY(std::abs(result.featurePrint[159] - std::tanh(0.8f)) < 1e-5f);
        for (int i = 0; i < 6; ++i)
            QVERIFY(std::abs(result.attributes[size_t(i)] - std::tanh(0.1f * float(i + 1))) < 1e-5f);
        QVERIFY(std::abs(result.convenienceScore - sigmoid(0.4f)) < 1e-5f);
        QVERIFY(std::abs(result.aestheticsScore - sigmoid(2.0f * (-1.0f / 3.0f) + 0.25f)) < 1e-4f);
    }

    // The stand-in's raw map rises four times faster down the rows than along
    // the columns: a transposed or unsigmoided read fails.
    void saliencyMapOrientation()
    {
        std::unique_ptr<Ort::Session> session(
            RkTesselOnnxRuntimeSaliencyDetectionSession::instance()->createSession());
        const std::vector<float> map =
            RkTesselSaliencyEvaluator().saliencyValues(plain(640, 480, qRgb(20, 200, 90)), *session);
        QCOMPARE(map.size(), size_t(224 * 224));
        const auto raw = [](int row, int column) { return (row - 112) / 28.0f + (column - 112) / 112.0f; };
        for (auto [row, column] : {std::pair(0, 0), std::pair(0, 223), std::pair(223, 0), std::pair(112, 112)})
            QVERIFY2(std::abs(map[size_t(row) * 224 + column] - sigmoid(raw(row, column))) < 1e-5f,
                     qPrintable(QStringLiteral("at %1, %2").arg(row).arg(column)));
    }

    void firstUseFromManyThreadsMakesOneObject()
    {
        std::vector<quintptr> seen(8);
        std::vector<std::thread> callers;
        for (size_t i = 0; i < seen.size(); ++i)
            callers.emplace_back(
                [&seen, i] { seen[i] = quintptr(RkTesselOnnxRuntimeSaliencyDetectionSession::instance()); });
        for (std::thread& t : callers)
            t.join();
        for (quintptr p : seen)
            QCOMPARE(p, seen.front());
        QVERIFY(!RkTesselOnnxRuntimeSaliencyDetectionSession::instance()->modelBytes().isEmpty());
    }

    void environmentIsSharedNotReplaced()
    {
        RkTesselOnnxRuntimeModelSession* vision = RkTesselOnnxRuntimeTesselNetSession::instance();
        RkTesselOnnxRuntimeModelSession* saliency = RkTesselOnnxRuntimeSaliencyDetectionSession::instance();
        Ort::Env* env = vision->getEnv();
        QVERIFY(env);
        saliency->initializeEnvironment(env);
        saliency->initializeEnvironment(nullptr);
        saliency->initializeEnvironment(env);
        QCOMPARE(saliency->getEnv(), env);
        QCOMPARE(vision->getEnv(), env);
    }

    void missingModelFailsOnSessionCreation()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^model file does not exist: .*no/such/model.onnx"));
        MissingModelSession missing;
        QVERIFY(missing.modelBytes().isEmpty());
        try {
            std::unique_ptr<Ort::Session> session(missing.createSession());
            QFAIL("a session without a model");
        } catch (const Ort::Exception& e) {
            QCOMPARE(e.GetOrtErrorCode(), Ort::ErrorCode::InvalidArgument);
        }
    }

    void brokenModelAndUnknownOutputFail()
    {
        const QByteArray garbage(4096, 'x');
        try {
            Ort::Session session(Ort::Env(Ort::LoggingLevel::Warning, ""), garbage.constData(), size_t(garbage.size()),
                                 Ort::SessionOptions());
            QFAIL("garbage loaded as a model");
        } catch (const Ort::Exception& e) {
            QCOMPARE(e.GetOrtErrorCode(), Ort::ErrorCode::InvalidGraph);
        }
        std::unique_ptr<Ort::Session> session(RkTesselOnnxRuntimeTesselNetSession::instance()->createSession());
        std::vector<float> tensor(150528, 0.0f);
        const Ort::Value input = Ort::Value::CreateTensor(tensor.data(), {1, 224, 224, 3});
        QVERIFY_THROWS_EXCEPTION(Ort::Exception, session->Run("input_1", input, {"no such output"}));
    }
};

RK_REGISTER_TEST(TestRkTesselInference)
#include "TestRkTesselInference.moc"
