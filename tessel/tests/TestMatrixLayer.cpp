#include <QTest>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "vision/matrix/OpenCVCore.h"
#include "vision/matrix/OpenCVImgProc.h"
#include "vision/matrix/OpenCVMatUtil.h"
#include "vision/matrix/OpenCVScalarUtil.h"

using namespace tessel::vision::opencv;
using namespace tesseltest;
using tessel::vision::opencv::internal::OpenCVColorConversion;

namespace {

tesselhost::Pixels grid(int w, int h, int channels)
{
    tesselhost::Pixels p{w, h, channels, std::vector<uint8_t>(size_t(w * h * channels))};
    for (size_t i = 0; i < p.data.size(); ++i)
        p.data[i] = uint8_t(i);
    return p;
}

} // namespace

class TestMatrixLayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tesselhost::installHostTables(); }

    void tablesMustBeRegistered()
    {
        tesselhost::removeHostTables();
        const OpenCVMatNative loose(nullptr);
        QCOMPARE(failureOf([&] { loose.width(); }), QString("InvalidArgument: Required value was null."));
        QCOMPARE(failureOf([] { openCVCore().getOptimalDFTSize(5); }), QString("InvalidArgument: Required value was null."));
        QCOMPARE(failureOf([] { openCVScalarUtil().createAll(1); }), QString("InvalidArgument: Required value was null."));
        tesselhost::installHostTables();
        const auto empty = openCVMatUtil().empty();
        QCOMPARE(empty->width(), 0);
        empty->release();
    }

    void enumerationCodes()
    {
        QVERIFY(openCVTypeFromValue(0) == OpenCVType::CV_8UC1);
        QVERIFY(openCVTypeFromValue(21) == OpenCVType::CV_32FC3);
        QVERIFY(openCVTypeFromValue(8) == OpenCVType::UNKNOWN);
        QVERIFY(openCVTypeFromValue(6) == OpenCVType::UNKNOWN);
        QCOMPARE(value(OpenCVBorderType::BORDER_DEFAULT), 4);
        QCOMPARE(value(OpenCVBorderType::BORDER_ISOLATED), 16);
        QCOMPARE(value(OpenCVNormType::NORM_MIN_MAX), 32);
        QCOMPARE(value(OpenCVNormType::NORM_INF), 1);
        QCOMPARE(value(OpenCVType::UNKNOWN), -1);
        QCOMPARE(q(MinMaxLocResult(1, 2, 3, 4, 5, 6).toString()),
                 QString("MinMaxLocResult(minVal=1.0, maxVal=2.0, minLocX=3.0, minLocY=4.0, maxLocX=5.0, maxLocY=6.0)"));
        const MinMaxLocResult nan(NAN, 0, 0, 0, 0, 0);
        QVERIFY(nan == nan);
        QVERIFY(!(nan == MinMaxLocResult(NAN, 0, 0, 0, 0, 0)));
    }

    void bulkReadsAndViews()
    {
        const auto m = tesselhost::makeMat(grid(4, 2, 3));
        QVERIFY(m->type() == OpenCVType::CV_8UC3);
        QCOMPARE(m->rows(), m->height());
        const std::vector<uint8_t> all = m->getByteArray();
        QCOMPARE(all.size(), size_t(24));
        QCOMPARE(all[23], uint8_t(23));
        const auto square = tesselhost::makeMat(grid(4, 4, 1));
        const auto view = square->subMat(1, 3, 2, 4);
        std::vector<uint8_t> first(1);
        view->get(0, 0, first);
        QCOMPARE(first[0], uint8_t(6));
        view->put(0, 0, std::vector<uint8_t>{99});
        square->get(1, 2, first);
        QCOMPARE(first[0], uint8_t(99));
        // copyTo into a view of the same size writes into the source
        const auto patch = tesselhost::makeMat(tesselhost::uniform(2, 2, 7));
        patch->copyTo(*view);
        square->get(2, 3, first);
        QCOMPARE(first[0], uint8_t(7));
        // releasing the source frees its views: the view fails clearly afterwards
        const size_t before = tesselhost::liveObjects();
        square->release();
        QCOMPARE(tesselhost::liveObjects(), before - 2);
        QVERIFY(failureOf([&] { view->width(); }).contains("was released"));
        view->release();
        QCOMPARE(tesselhost::liveObjects(), before - 2);
        m->release();
        patch->release();
    }

    // Ranges are checked before any memory is moved.
    void boundsAreChecked_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("fits");
        QTest::newRow("whole") << 0 << 0 << 16 << true;
        QTest::newRow("one past") << 0 << 0 << 17 << false;
        QTest::newRow("last") << 3 << 3 << 1 << true;
        QTest::newRow("row outside") << 4 << 0 << 1 << false;
        QTest::newRow("negative") << -1 << 0 << 1 << false;
        QTest::newRow("tail too long") << 3 << 1 << 4 << false;
    }
    void boundsAreChecked()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, count);
        QFETCH(bool, fits);
        const auto m = tesselhost::makeMat(grid(4, 4, 1));
        std::vector<uint8_t> values(static_cast<size_t>(count));
        const QString read = failureOf([&] { m->get(row, column, values); });
        const QString write = failureOf([&] { m->put(row, column, values); });
        QCOMPARE(read == "no failure", fits);
        QCOMPARE(write == "no failure", fits);
        if (!fits)
            QVERIFY(read.startsWith("InvalidArgument"));
        m->release();
    }

    void depthsAndViewsAreChecked()
    {
        const auto m = tesselhost::makeMat(grid(4, 4, 1));
        std::vector<float> floats(1);
        QVERIFY(failureOf([&] { m->get(0, 0, floats); }).startsWith("InvalidArgument: The matrix holds depth 0"));
        QVERIFY(failureOf([&] { m->subMat(0, 5, 0, 1); }).startsWith("InvalidArgument"));
        QVERIFY(failureOf([&] { m->subMat(2, 1, 0, 1); }).startsWith("InvalidArgument"));
        // a view narrower than its source is read one row at a time
        const auto narrow = m->subMat(0, 2, 0, 2);
        std::vector<uint8_t> row(2), beyond(3);
        QVERIFY(failureOf([&] { narrow->get(0, 0, row); }) == "no failure");
        QVERIFY(failureOf([&] { narrow->get(0, 0, beyond); }).startsWith("InvalidArgument"));
        m->release();
    }

    void scalars()
    {
        const size_t before = tesselhost::liveObjects();
        {
            const auto half = openCVScalarUtil().create({0.5});
            QCOMPARE(q(half->toString()), QString("OpenCVScalar(0.5,0.0,0.0,0.0)"));
            const auto twos = openCVScalarUtil().createAll(2.0);
            QCOMPARE(twos->values()[3], 2.0);
            QCOMPARE(twos->size(), 4);
            QCOMPARE(failureOf([&] { twos->get(4); }),
                     QString("InvalidArgument: Scalar index must be between 0 and 3 but was 4"));
            const OpenCVScalarNative alias(half->nativePtr());
            QVERIFY(alias.equals(*half));
            QCOMPARE(alias.hashCode(), half->hashCode());
            QVERIFY(!half->equals(*openCVScalarUtil().create({0.5})));
            twos->times(*half);
            QCOMPARE(half->get(0), 0.5);
            QCOMPARE(tesselhost::liveObjects(), before + 2);
        }
        // scalars go back to the host with their last handle
        QCOMPARE(tesselhost::liveObjects(), before);
    }

    // The host's split writes one plane per list entry: the list must match the channels.
    void splitAndMerge()
    {
        const auto m = tesselhost::makeMat(grid(2, 2, 3));
        std::vector<OpenCVMatPtr> two(2);
        QCOMPARE(failureOf([&] { openCVCore().split(*m, two); }),
                 QString("InvalidArgument: Splitting needs one list entry per channel: 3 channels but 2 entries"));
        std::vector<OpenCVMatPtr> planes(3);
        openCVCore().split(*m, planes);
        QCOMPARE(asOpenCVMatNative(*planes[2]).getByteArray(), (std::vector<uint8_t>{2, 5, 8, 11}));
        const auto merged = openCVMatUtil().empty();
        openCVCore().merge(planes, *merged);
        QCOMPARE(merged->getByteArray(), m->getByteArray());
        std::vector<OpenCVMatPtr> withForeign = {planes[0], nullptr};
        QVERIFY(failureOf([&] { openCVCore().merge(withForeign, *merged); }).startsWith("InvalidArgument"));
        merged->release();
        m->release();
        QVERIFY(failureOf([&] { planes[0]->width(); }).contains("was released"));
    }

    void coreOperations()
    {
        const auto m = tesselhost::makeFloatMat(2, 3, {1, 5, 3, -2, 4, 0});
        const MinMaxLocResult r = openCVCore().minMaxLoc(*m);
        QVERIFY(r == MinMaxLocResult(-2, 5, 0, 1, 1, 0));
        const MeanStdDevResult stats = openCVCore().meanStdDev(*tesselhost::makeMat(grid(2, 1, 3)));
        QCOMPARE(stats.mean().get(0), 1.5);
        QCOMPARE(stats.mean().get(2), 3.5);
        openCVCore().normalize(*m, *m, 0.0, 1.0, OpenCVNormType::NORM_MIN_MAX);
        QCOMPARE(m->getFloatArray()[1], 1.0f);
        QCOMPARE(m->getFloatArray()[3], 0.0f);
        QCOMPARE(openCVCore().getOptimalDFTSize(127), 128);
        const auto padded = openCVMatUtil().empty();
        openCVCore().copyMakeBorder(*tesselhost::makeMat(tesselhost::uniform(2, 2, 9)), *padded, 0, 3, 0, 5,
                                    OpenCVBorderType::BORDER_CONSTANT);
        QCOMPARE(padded->width(), 7);
        QCOMPARE(padded->height(), 5);
        QCOMPARE(padded->getByteArray().back(), uint8_t(0));
        m->release();
        padded->release();
    }

    void imageProcessing()
    {
        const auto g = tesselhost::makeMat(grid(16, 16, 1));
        const auto h1 = openCVMatUtil().empty(), h2 = openCVMatUtil().empty(), mask = openCVMatUtil().empty();
        openCVImgProc().calc1DHistogram(*g, *h1, 16, 0, 256);
        openCVImgProc().calcHistogram(*g, *h2, *mask, {0}, {16}, {0, 256});
        QCOMPARE(h1->getFloatArray(), h2->getFloatArray());
        float total = 0;
        for (float v : h1->getFloatArray())
            total += v;
        QCOMPARE(total, 256.0f);
        QVERIFY(failureOf([&] { openCVImgProc().calcHistogram(*g, *h2, *mask, {0}, {16, 8}, {0, 256}); })
                    .startsWith("InvalidArgument"));
        QVERIFY(failureOf([&] { openCVImgProc().medianBlur(*g, *h1, 4); }).startsWith("InvalidArgument"));
        const auto flat = tesselhost::makeMat(tesselhost::uniform(5, 5, 40)), out = openCVMatUtil().empty();
        openCVImgProc().medianBlur(*flat, *out, 3);
        QCOMPARE(out->getByteArray(), flat->getByteArray());
        openCVImgProc().resize(*g, *out, 10, 5, OpenCVInterpolationType::LINEAR);
        QCOMPARE(out->width(), 10);
        QCOMPARE(out->height(), 5);
        const auto resized = g->resize(3, 7, OpenCVInterpolationType::AREA);
        QCOMPARE(resized->height(), 7);
        const auto ones = openCVMatUtil().ones(2, 2, OpenCVType::CV_8UC3);
        QCOMPARE(ones->getByteArray(), (std::vector<uint8_t>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}));
        for (const OpenCVMatPtr& mat : std::vector<OpenCVMatPtr>{g, h1, h2, mask, flat, out, resized, ones})
            mat->release();
    }

    // An OpenCV failure stays in the host callback: the engine sees no
    // exception, and a missing result is a clear failure.
    void hostFailuresStayInTheHost()
    {
        const auto grey = tesselhost::makeMat(grid(4, 4, 1));
        const size_t caught = tesselhost::caughtFailures();
        QCOMPARE(failureOf([&] { grey->cvtColor(OpenCVColorConversion::BGR2GRAY); }),
                 QString("InvalidArgument: Required value was null."));
        QCOMPARE(tesselhost::caughtFailures(), caught + 1);
        grey->release();
    }

    void hostImages()
    {
        const auto red = tesselhost::makeImage(2, 1, {0xFFFF0000u, 0xFFFF0000u});
        const auto m = toOpenCVMat(*red);
        QCOMPARE(m->getByteArray(), (std::vector<uint8_t>{0, 0, 255, 0, 0, 255}));
        const auto back = toPlatformImage(*m);
        QCOMPARE(back->width(), 2);
        back->close();
        red->close();
        m->release();
    }
};

RK_REGISTER_TEST(TestMatrixLayer)
#include "TestMatrixLayer.moc"
