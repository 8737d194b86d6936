#include <QTest>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "background/color/HSVColorValue.h"
#include "background/color/RGBColorValue.h"
#include "vision/image/ImageFactory.h"
#include "vision/image/RGBImage.h"
#include "vision/image/RGBPixelExpander.h"
#include "vision/image/ScaleMode.h"

using namespace tessel::vision::internal::image;
using namespace tessel::vision::internal::color;
using tessel::vision::color::ColorModel;
using namespace tesseltest;

class TestEngineImages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tesselhost::installHostTables(); }

    void hostImageToEngineImage()
    {
        const auto one = tesselhost::makeImage(1, 1, {0xFF0A141Eu});
        const ImagePtr image = ImageFactory().createImage(*one);
        QCOMPARE(image->width(), 1);
        QVERIFY(image->getPixel(0, 0) == ColorValue(RGBColorValue(10, 20, 30)));
        one->close();
        const auto empty = tesselhost::makeImage(0, 5, {});
        QCOMPARE(failureOf([&] { ImageFactory().createImage(*empty); }),
                 QString("InvalidImageSizeException: Creation of image failed. The wrapped image is not valid.  width "
                         "and height should  be > 0, but width was 0, height was 5."));
        empty->close();
        QVERIFY(ImageFactory().createImages({}).empty());
        const auto a = tesselhost::makeImage(1, 1, {0xFF000001u}), b = tesselhost::makeImage(1, 1, {0xFF000002u});
        const auto both = ImageFactory().createImages({a, b});
        QVERIFY(both[1]->getPixel(0, 0) == ColorValue(RGBColorValue(0, 0, 2)));
        a->close();
        b->close();
    }

    void withoutHostTable()
    {
        tesselhost::removeHostTables();
        const tessel::vision::image::PlatformImage image(nullptr);
        QCOMPARE(failureOf([&] { image.width(); }), QString("InvalidArgument: Required value was null."));
        tesselhost::installHostTables();
    }

    void factoryAndPixels()
    {
        QCOMPARE(failureOf([] { BasicImageFactory().create({}, 0, 0); }),
                 QString("ImageCreationException: Could not create image since null is not a supported color space in "
                         "this factory."));
        QVERIFY(failureOf([] { BasicImageFactory().create({HSVColorValue(1, 1, 1)}, 1, 1); }).contains("since HSV is"));
        QCOMPARE(failureOf([] { RGBImage(std::vector<ColorValue>(5, RGBColorValue(0, 0, 0)), 2, 3); }),
                 QString("InvalidArgument: Width and height doesn't match the size of the given color values."));
        const ColorValue A = RGBColorValue(1, 0, 0), B = RGBColorValue(0, 1, 0), C = RGBColorValue(0, 0, 1);
        const RGBImage image({A, B, A, C}, 2, 2);
        QVERIFY(image.getPixel(2, 0) == A);
        QVERIFY(failureOf([&] { image.getPixel(0, 2); }).startsWith("IndexOutOfRange"));
        const Histogram h = image.getHistogram();
        QCOMPARE(h.counts().entries().size(), size_t(3));
        QVERIFY(h.counts().entries()[0] == std::make_pair(A, 2));
        QVERIFY(h.counts().entries()[1].first == B);
    }

    void averages()
    {
        ColorCounts rb;
        rb.add(RGBColorValue(255, 0, 0), 1);
        rb.add(RGBColorValue(0, 0, 255), 1);
        QVERIFY(Histogram(rb, ColorModel::RGB).average() == ColorValue(RGBColorValue(127, 0, 127)));
        // one colour over more pixels than a 32-bit product of count and component holds
        ColorCounts large;
        large.add(RGBColorValue(255, 255, 255), 9000000);
        large.add(RGBColorValue(255, 255, 255), 9000000);
        large.add(RGBColorValue(0, 0, 0), 2);
        QVERIFY(Histogram(large, ColorModel::RGB).average() == ColorValue(RGBColorValue(254, 254, 254)));
        ColorCounts hues;
        hues.add(HSVColorValue(350, 1, 1), 1);
        hues.add(HSVColorValue(10, 1, 1), 1);
        QVERIFY(qAbs(HSVColorValue::of(Histogram(hues, ColorModel::HSV).average()).h() - 180.0f) < 0.1f);
        const Histogram none = Histogram(rb, ColorModel::RGB).filter([](const ColorCounts::Entry&) { return false; });
        QVERIFY(none.colorModel() == ColorModel::RGB);
        QCOMPARE(failureOf([&] { none.average(); }), QString("NoSuchElement: Collection is empty."));
        ColorCounts lab;
        lab.add(ColorValue(ColorModel::LAB, 0), 1);
        QCOMPARE(failureOf([&] { Histogram(lab, ColorModel::LAB).average(); }),
                 QString("NotImplemented: An operation is not implemented: average is not implemented yet"));
        // two keys that meet after conversion add their counts
        ColorCounts greys;
        greys.add(RGBColorValue(10, 10, 10), 3);
        greys.add(RGBColorValue(9, 10, 11), 4);
        const Histogram grey = Histogram(greys, ColorModel::RGB).convert(ColorModel::GRAY);
        QCOMPARE(grey.counts().entries().size(), size_t(1));
        QCOMPARE(grey.counts().entries()[0].second, 7);
    }

    void scaleModes()
    {
        QVERIFY(scaleModeFromSizes(100, 100, 200, 100, 60, 60) == ScaleMode::ASPECT_FILL);
        QVERIFY(scaleModeFromSizes(100, 100, 200, 100, 40, 40) == ScaleMode::ASPECT_FIT);
        QCOMPARE(q(toString(ScaleMode::ASPECT_FIT)), QString("ASPECT_FIT"));
    }

    void pixelExpansion()
    {
        const auto& e = tessel::vision::internal::util::RGBPixelExpander::instance();
        const std::vector<int32_t> px = {int32_t(0xFF102030u)};
        QCOMPARE(e.expand(px), (std::vector<float>{16, 32, 48}));
        QCOMPARE(e.expand(px, 0, 1), (std::vector<float>{16 / 255.0f, 32 / 255.0f, 48 / 255.0f}));
        QCOMPARE(e.expand(px, 0, 1, 0, 2, 0, 1)[1], 32 / 255.0f / 2.0f);
    }
};

RK_REGISTER_TEST(TestEngineImages)
#include "TestEngineImages.moc"
