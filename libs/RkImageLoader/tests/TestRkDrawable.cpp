#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "RkDrawable.h"
#include "RkDrawableInterfaceQImage.h"
#include "RkTestRegistry.h"

namespace {

QByteArray svgDocument(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
                          "<rect x=\"0\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"#ff0000\"/>"
                          "<rect x=\"%3\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"#0000ff\"/></svg>")
        .arg(width)
        .arg(height)
        .arg(width / 2)
        .toUtf8();
}

QImage filled(int width, int height, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

} // namespace

class TestRkDrawable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyAndVector()
    {
        const RkDrawable empty;
        QVERIFY(empty.isNull());
        QVERIFY(!empty.isVector());
        QCOMPARE(empty.size(), QSize(0, 0));
        QCOMPARE(empty.bestImageFileFormat().fileFormatEnum(), MEDIA_FORMAT_JPEG);
        QVERIFY(!empty.draw(nullptr, QRectF(), QRectF(), RkScalingOption(SCALING_SMOOTH)));

        const RkDrawable broken(QByteArray("not an svg"));
        QVERIFY(broken.isVector());
        QVERIFY(broken.isNull());
        QCOMPARE(broken.bestImageFileFormat().fileFormatEnum(), MEDIA_FORMAT_SVG);
        QVERIFY(broken.image().isNull());

        QImage transparent = filled(8, 8, qRgba(0, 0, 0, 255));
        QCOMPARE(RkDrawable(transparent).bestImageFileFormat().fileFormatEnum(), MEDIA_FORMAT_JPEG);
        transparent.setPixel(0, 0, qRgba(0, 0, 0, 0));
        QCOMPARE(RkDrawable(transparent).bestImageFileFormat().fileFormatEnum(), MEDIA_FORMAT_PNG);
    }

    void equality()
    {
        const QImage image = filled(10, 10, qRgb(1, 2, 3));
        const RkDrawable a(image);
        const RkDrawable b(image);
        QVERIFY(a != b);
        const RkDrawable copy = a;
        QVERIFY(copy == a);
        QVERIFY(RkDrawable() == RkDrawable(QImage()));
    }

    void placeholderDetaches()
    {
        RkDrawable original(filled(10, 10, qRgb(1, 2, 3)));
        RkDrawable copy = original;
        copy.setIsPlaceholder(true);
        QVERIFY(!original.isPlaceholder());
        QVERIFY(copy.isPlaceholder());
        QVERIFY(copy != original);
        QVERIFY(copy.scaled(QSize(5, 5)).isPlaceholder());
        // The detached copy shares the pixels still.
        QCOMPARE(copy.image().constBits(), original.image().constBits());
    }

    void constructFromPointerDetaches()
    {
        RkDrawable a(filled(10, 10, qRgb(9, 9, 9)));
        RkDrawable c = a;
        RkDrawable fresh(&a);
        QVERIFY(fresh == a);
        QVERIFY(!(c == a));
        fresh.setIsPlaceholder(true); // detaches from a again: a and c keep theirs
        QVERIFY(!a.isPlaceholder());
        QVERIFY(!c.isPlaceholder());
        QVERIFY(RkDrawable(static_cast<RkDrawable*>(nullptr)).isNull());
    }

    void optimizeForDrawingOnlyOwnCopy()
    {
        RkDrawable original(filled(4, 4, qRgb(10, 20, 30), QImage::Format_RGB32));
        RkDrawable copy = original;
        copy.optimizeForDrawing();
        QCOMPARE(copy.image().format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(original.image().format(), QImage::Format_RGB32);
    }

    void sizesAndScaling()
    {
        const RkDrawable vector(svgDocument(400, 200));
        QCOMPARE(vector.rectF(), QRectF(0, 0, 400, 200));
        const RkDrawable smaller = vector.scaled(QSize(100, 100));
        QCOMPARE(smaller.rectF(), QRectF(0, 0, 100, 50));
        QCOMPARE(smaller.image().size(), QSize(100, 50));
        QCOMPARE(smaller.svg(), vector.svg());
        // Left half red, right half blue, whatever the scale.
        const QImage rendered = smaller.image();
        QCOMPARE(QColor(rendered.pixel(10, 25)), QColor(Qt::red));
        QCOMPARE(QColor(rendered.pixel(90, 25)), QColor(Qt::blue));
        const QImage byHeight = vector.imageScaledToHeight(20);
        QCOMPARE(byHeight.size(), QSize(40, 20));
        QCOMPARE(QColor(byHeight.pixel(38, 10)), QColor(Qt::blue));

        const RkDrawable bitmap(filled(400, 200, qRgb(0, 0, 0)));
        QCOMPARE(bitmap.scaled(QSize(-1, 100)).size(), QSize(400, 200));
        QCOMPARE(bitmap.scaled(QSize(100, 100)).size(), QSize(100, 50));
        QCOMPARE(bitmap.imageScaledToHeight(50).size(), QSize(100, 50));
        QVERIFY(RkDrawable().scaled(QSize(10, 10)).isNull());
    }

    void roundedSize()
    {
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10.5 3.49\"/>";
        QCOMPARE(RkDrawable(svg).size(), QSize(11, 3));
    }

    void drawNoneWarns()
    {
        const RkDrawable bitmap(filled(2, 2, qRgb(0, 0, 0)));
        QImage target(4, 4, QImage::Format_ARGB32);
        QPainter painter(&target);
        QTest::ignoreMessage(QtWarningMsg, " out of memory on any operation");
        QVERIFY(!bitmap.draw(&painter, bitmap.rectF(), QRectF(0, 0, 4, 4), RkScalingOption(SCALING_NONE)));
        QTest::ignoreMessage(QtWarningMsg, " out of memory on any operation");
        QVERIFY(!bitmap.draw(&painter, bitmap.rectF(), QRectF(0, 0, 4, 4), RkScalingOption(QStringLiteral("fast,smooth"))));
    }

    void drawBilinear()
    {
        QImage source(2, 1, QImage::Format_ARGB32);
        source.setPixel(0, 0, qRgb(0, 0, 0));
        source.setPixel(1, 0, qRgb(255, 255, 255));
        QImage target(4, 1, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        QVERIFY(RkDrawable(source).draw(&painter, QRectF(0, 0, 2, 1), QRectF(0, 0, 4, 1), RkScalingOption(SCALING_BILINEAR)));
        painter.end();
        const int expected[] = {0, 128, 255, 255};
        for (int x = 0; x < 4; ++x)
            QCOMPARE(qRed(target.pixel(x, 0)), expected[x]);
    }

    void drawSourcePart()
    {
        QImage source(4, 2, QImage::Format_ARGB32);
        source.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x)
                source.setPixel(x, y, qRgb(0, 255, 0));
        QImage target(6, 6, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        QVERIFY(RkDrawable(source).draw(&painter, QRectF(2, 0, 2, 2), QRectF(0, 0, 6, 6), RkScalingOption(SCALING_FAST)));
        painter.end();
        QCOMPARE(target.pixel(0, 0), qRgb(0, 255, 0));
        QCOMPARE(target.pixel(5, 5), qRgb(0, 255, 0));
    }

    void drawVectorSourcePart()
    {
        const RkDrawable vector(svgDocument(400, 200));
        QImage target(50, 50, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        // The right half of the drawing fills the whole target.
        QVERIFY(vector.draw(&painter, QRectF(200, 0, 200, 200), QRectF(0, 0, 50, 50), RkScalingOption(SCALING_NONE)));
        painter.end();
        QCOMPARE(QColor(target.pixel(2, 2)), QColor(Qt::blue));
        QCOMPARE(QColor(target.pixel(47, 47)), QColor(Qt::blue));
    }

    void ownScalers_data()
    {
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QSize>("targetSize");
        QTest::newRow("down") << QSize(40, 30) << QSize(10, 7);
        QTest::newRow("up") << QSize(5, 4) << QSize(33, 17);
        QTest::newRow("narrow source") << QSize(2, 3) << QSize(9, 9);
        QTest::newRow("single pixel") << QSize(1, 1) << QSize(3, 2);
    }
    void ownScalers()
    {
        // A constant picture stays constant, at the requested size, in both scalers.
        QFETCH(QSize, sourceSize);
        QFETCH(QSize, targetSize);
        const QImage source = filled(sourceSize.width(), sourceSize.height(), qRgba(200, 100, 50, 180));
        for (const QImage& result : {RkDrawableInterfaceQImage::scaleBilinearly(source, targetSize),
                                     RkDrawableInterfaceQImage::scaleBicubicly(source, targetSize)}) {
            QCOMPARE(result.size(), targetSize);
            QCOMPARE(result.format(), QImage::Format_ARGB32);
            for (int y = 0; y < targetSize.height(); ++y)
                for (int x = 0; x < targetSize.width(); ++x)
                    QCOMPARE(result.pixel(x, y), qRgba(200, 100, 50, 180));
        }
    }

    void bicubicKeepsSamplesAndClamps()
    {
        // Same size: every fraction is 0, so the samples come through unchanged.
        QImage ramp(8, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                ramp.setPixel(x, y, qRgb(x * 30, y * 60, 0));
        const QImage same = RkDrawableInterfaceQImage::scaleBicubicly(ramp, ramp.size());
        for (int x = 1; x <= 5; ++x)
            QCOMPARE(same.pixel(x, 2), ramp.pixel(x, 2));
        // A hard edge overshoots in the cubic: values stay within 0..255.
        QImage edge(8, 1, QImage::Format_ARGB32);
        for (int x = 0; x < 8; ++x)
            edge.setPixel(x, 0, x < 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        const QImage up = RkDrawableInterfaceQImage::scaleBicubicly(edge, QSize(32, 1));
        QCOMPARE(qRed(up.pixel(0, 0)), 0);
        QCOMPARE(up.size(), QSize(32, 1));
        QVERIFY(RkDrawableInterfaceQImage::scaleBicubicly(QImage(), QSize(3, 3)).isNull());
        QVERIFY(RkDrawableInterfaceQImage::scaleBilinearly(edge, QSize(0, 3)).isNull());
    }

    void acceptableSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("8x511") << QSize(8, 511) << true;
        QTest::newRow("511x8") << QSize(511, 8) << true;
        QTest::newRow("8x512") << QSize(8, 512) << false;
        QTest::newRow("7x100") << QSize(7, 100) << false;
        QTest::newRow("7x7") << QSize(7, 7) << false;
        QTest::newRow("negative") << QSize(-1, -1) << false;
    }
    void acceptableSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, acceptable);
        QCOMPARE(RkDrawable::isAcceptableSize(size), acceptable);
    }

    void history()
    {
        const QImage source = filled(10, 10, qRgb(0, 0, 0));
        QImage target = source.copy();
        RkDrawable::trackImageChange(source, target, QStringLiteral("rotate"));
        QCOMPARE(target.text(QStringLiteral("VEBO-ImagePipeline")), QStringLiteral("ExNihilorotate"));

        QImage withHistory = source.copy();
        withHistory.setText(QStringLiteral("VEBO-ImagePipeline"), QStringLiteral("a"));
        QImage small = filled(5, 4, qRgb(0, 0, 0));
        RkDrawable::trackImageChange(withHistory, small, QStringLiteral("scale"));
        QCOMPARE(small.text(QStringLiteral("VEBO-ImagePipeline")), QStringLiteral("a; scale (10, 10) -> (5, 4)"));

        QImage fromNothing = filled(3, 2, qRgb(0, 0, 0));
        RkDrawable::trackImageChange(QImage(), fromNothing, QStringLiteral("decode"));
        QCOMPARE(fromNothing.text(QStringLiteral("VEBO-ImagePipeline")), QStringLiteral("decode(3, 2)"));

        QTest::ignoreMessage(QtDebugMsg, "Image History: a; scale (10, 10) -> (5, 4)");
        RkDrawable::imageChange(small);
    }

    void bitmapAsSvg()
    {
        const QByteArray svg = RkDrawable(filled(12, 6, qRgb(0, 0, 255))).svg();
        QVERIFY(svg.contains("converted QImage of RkDrawableInterfaceQImage"));
        const RkDrawable back(svg);
        QVERIFY(!back.isNull());
        QCOMPARE(back.size(), QSize(12, 6));
    }

    void sharedAcrossThreads()
    {
        const RkDrawable vector(svgDocument(64, 32));
        QList<QImage> images(8);
        QList<QThread*> threads;
        for (int i = 0; i < images.size(); ++i) {
            RkDrawable copy = vector;
            threads.append(QThread::create([copy, &images, i] { images[i] = copy.image(); }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        for (const QImage& image : images)
            QCOMPARE(image, images.first());
    }
};

RK_REGISTER_TEST(TestRkDrawable)
#include "TestRkDrawable.moc"
