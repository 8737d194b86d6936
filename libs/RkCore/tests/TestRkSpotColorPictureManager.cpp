#include <QPainter>
#include <QTest>
#include <QThread>

#include "RkSpotColorPictureManager.h"
#include "RkTestRegistry.h"

namespace {
QImage filled(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage transparentTarget(int size = 40)
{
    return filled(size, size, 0);
}

// A 40 x 40 stencil with an opaque white square from 10 to 29.
QImage squareStencil()
{
    QImage stencil = transparentTarget();
    QPainter painter(&stencil);
    painter.fillRect(QRect(10, 10, 20, 20), Qt::white);
    return stencil;
}

RkSpotColorPictureManagerRenderData renderData(RkSpotColorEnum color, double tilt, double rimOffset)
{
    RkSpotColorPictureManagerRenderData data;
    data.spotColor = RkSpotColor(color);
    data.tilt = tilt;
    data.stencil = squareStencil();
    data.rect = QRectF(data.stencil.rect());
    data.size = data.stencil.size();
    data.isEmbossing = color == SpotColorDigitalEmbossing;
    data.rimOffset = rimOffset;
    return data;
}
} // namespace

class TestRkSpotColorPictureManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void processWideManagers()
    {
        QVERIFY(RkSpotColorPictureManager::foreground());
        QCOMPARE(RkSpotColorPictureManager::foreground(), RkSpotColorPictureManager::foreground());
        QVERIFY(RkSpotColorPictureManager::foreground() != RkSpotColorPictureManager::background());
    }

    void stashIgnoresNullImageAndKeepsPaintersApart()
    {
        RkSpotColorPictureManager manager;
        QImage targetA = transparentTarget();
        QImage targetB = transparentTarget();
        QPainter a(&targetA);
        QPainter b(&targetB);
        manager.stash(&a, QImage(), QTransform(), true);
        QVERIFY(manager.findCanvasParts(&a).isEmpty());
        manager.stash(&a, filled(2, 2, 0xffff0000), QTransform(), true);
        manager.stash(&a, filled(3, 3, 0xff00ff00), QTransform(), false);
        manager.stash(&b, filled(4, 4, 0xff0000ff), QTransform(), false);
        const auto parts = manager.findCanvasParts(&a);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).image.width(), 3); // most recent first
        QVERIFY(!parts.at(0).asSpotColor);
        QVERIFY(parts.at(1).asSpotColor);
        manager.drop(&a);
        QVERIFY(manager.findCanvasParts(&a).isEmpty());
        QCOMPARE(manager.findCanvasParts(&b).size(), 1);
    }

    void popPaintsPlainPartsInReverseOrderWithTheirTransform()
    {
        RkSpotColorPictureManager manager;
        QImage target = transparentTarget();
        QPainter painter(&target);
        manager.stash(&painter, filled(10, 10, 0xffff0000), QTransform::fromTranslate(10, 10), false);
        manager.stash(&painter, filled(10, 10, 0xff0000ff), QTransform::fromTranslate(15, 15), false);
        manager.pop(&painter, RkSpotColor(SpotColorGoldFoil), 0.5);
        QVERIFY(manager.findCanvasParts(&painter).isEmpty());
        painter.end();
        // The red part was stashed first, so it is painted last and lies on top.
        QCOMPARE(target.pixel(17, 17), 0xffff0000u);
        QCOMPARE(target.pixel(22, 22), 0xff0000ffu);
        QCOMPARE(target.pixel(5, 5), 0u);
        QCOMPARE(target.pixel(12, 12), 0xffff0000u);
    }

    void popWithoutPartsPaintsNothing()
    {
        RkSpotColorPictureManager manager;
        QImage target = filled(8, 8, 0xff123456);
        QPainter painter(&target);
        manager.pop(&painter, RkSpotColor(SpotColorSilverFoil), 0.2);
        manager.popInverse(&painter);
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_Source);
        painter.end();
        QCOMPARE(target, filled(8, 8, 0xff123456));
    }

    void popInverseInvertsEveryBitIncludingAlpha()
    {
        RkSpotColorPictureManager manager;
        QImage target = filled(4, 4, 0xff00ff00);
        QPainter painter(&target);
        manager.stash(&painter, filled(2, 2, 0xff102030), QTransform::fromTranslate(1, 1), true);
        manager.popInverse(&painter);
        QVERIFY(manager.findCanvasParts(&painter).isEmpty());
        painter.end();
        const auto* row = reinterpret_cast<const quint32*>(target.constScanLine(1));
        QCOMPARE(row[1], 0x00efdfcfu);
        QCOMPARE(row[0], 0xff00ff00u);
    }

    void lightFactor_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("vertex");
        QTest::addColumn<double>("factor");
        QTest::newRow("gold top-left") << int(SpotColorGoldFoil) << int(TopLeft) << 107.0;
        QTest::newRow("gold bottom-right") << int(SpotColorGoldFoil) << int(BottomRight) << 82.0;
        QTest::newRow("embossing bottom-right") << int(SpotColorDigitalEmbossing) << int(BottomRight) << 50.0;
        QTest::newRow("embossing top-left") << int(SpotColorDigitalEmbossing) << int(TopLeft) << 107.0;
        QTest::newRow("no vertex") << int(SpotColorRoseFoil) << int(NoVertex) << 100.0;
        QTest::newRow("edge") << int(SpotColorGoldFoil) << int(Top) << 100.0;
    }
    void lightFactor()
    {
        QFETCH(int, color);
        QFETCH(int, vertex);
        QFETCH(double, factor);
        QCOMPARE(RkSpotColorPictureManager::determineLightFactor(RkSpotColor(RkSpotColorEnum(color)),
                                                                 RkRectangleVertex(RkRectangleVertexEnum(vertex))),
                 factor);
    }

    void positionedGradient()
    {
        const QRectF rect(10, 20, 300, 90);
        const QLinearGradient gold = RkSpotColorPictureManager::createSpotColorGradient(
            RkSpotColor(SpotColorGoldFoil), 0.5, rect, RkRectangleVertex(BottomRight));
        QCOMPARE(gold.start(), QPointF(10, 20));
        QCOMPARE(gold.finalStop(), QPointF(10 + 300 * 1.5, 20 + 0.75 * 90 / 3));
        QCOMPARE(gold.stops().at(0).second, QColor(201, 177, 112).lighter(82));

        const QLinearGradient embossing = RkSpotColorPictureManager::createSpotColorGradient(
            RkSpotColor(SpotColorDigitalEmbossing), 0.0, rect, RkRectangleVertex(NoVertex));
        QCOMPARE(embossing.finalStop(), QPointF(10 + 200, 20 + 60.0 / 3));
        QCOMPARE(embossing.spread(), QGradient::ReflectSpread);
    }

    void canvas()
    {
        RkSpotColorPictureManagerRenderData data = renderData(SpotColorGoldFoil, 0.5, 4);
        data.devicePixelRatio = 2;
        const QImage canvas = RkSpotColorPictureManager::createCanvas(data);
        QCOMPARE(canvas.size(), QSize(40, 40));
        QCOMPARE(canvas.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(canvas.devicePixelRatio(), 2.0);
        QCOMPARE(qAlpha(canvas.pixel(0, 0)), 0);
    }

    void rimLayersKeepOnlyTheirRim()
    {
        const RkSpotColorPictureManagerRenderData data = renderData(SpotColorGoldFoil, 0.5, 4);
        const QImage center = RkSpotColorPictureManager::createCenterCanvas(data);
        QCOMPARE(qAlpha(center.pixel(20, 20)), 255);
        QCOMPARE(qAlpha(center.pixel(5, 5)), 0);

        const QImage topLeft = RkSpotColorPictureManager::createTopLevelCanvas(data);
        QCOMPARE(qAlpha(topLeft.pixel(11, 20)), 255); // upper-left rim, 4 pixels wide
        QCOMPARE(qAlpha(topLeft.pixel(20, 20)), 0);
        QCOMPARE(qAlpha(topLeft.pixel(28, 28)), 0);

        const QImage bottomRight = RkSpotColorPictureManager::createBottomRightCanvas(data);
        QCOMPARE(qAlpha(bottomRight.pixel(28, 20)), 255);
        QCOMPARE(qAlpha(bottomRight.pixel(20, 20)), 0);
        QCOMPARE(qAlpha(bottomRight.pixel(11, 11)), 0);
    }

    void embossingStencilIsTranslucent()
    {
        const QImage center =
            RkSpotColorPictureManager::createCenterCanvas(renderData(SpotColorDigitalEmbossing, 1.0, 4));
        // 0.3 * tilt + 0.3
        QVERIFY(qAbs(qAlpha(center.pixel(20, 20)) - 153) <= 1);
        const QImage gold = RkSpotColorPictureManager::createCenterCanvas(renderData(SpotColorGoldFoil, 1.0, 4));
        QCOMPARE(qAlpha(gold.pixel(20, 20)), 255);
    }

    void inkGrainIsGreyWithinTheShape()
    {
        const QImage ink = RkSpotColorPictureManager::createTopInkCanvas(renderData(SpotColorSilverInk, 0.3, 0));
        QCOMPARE(qAlpha(ink.pixel(5, 5)), 0);
        for (const QPoint& point : {QPoint(10, 10), QPoint(20, 20), QPoint(29, 29)}) {
            const QRgb pixel = ink.pixel(point);
            QCOMPARE(qAlpha(pixel), 255);
            QCOMPARE(qRed(pixel), qGreen(pixel));
            QCOMPARE(qRed(pixel), qBlue(pixel));
            QVERIFY(qRed(pixel) >= 100 && qRed(pixel) <= 157);
        }
    }

    void paintAsSpotColorStaysInsideTheShape_data()
    {
        QTest::addColumn<int>("color");
        QTest::newRow("gold") << int(SpotColorGoldFoil);
        QTest::newRow("embossing") << int(SpotColorDigitalEmbossing);
        QTest::newRow("silver ink") << int(SpotColorSilverInk);
    }
    void paintAsSpotColorStaysInsideTheShape()
    {
        QFETCH(int, color);
        QImage target = transparentTarget(60);
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Xor);
        painter.setOpacity(0.1);
        RkSpotColorPictureManager::paintAsSpotColor(&painter, RkSpotColor(RkSpotColorEnum(color)), 0.4,
                                                    squareStencil(), QTransform::fromTranslate(10, 10));
        // The painter's own state comes back unchanged.
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_Xor);
        QCOMPARE(painter.opacity(), 0.1);
        QVERIFY(painter.worldTransform().isIdentity());
        painter.end();
        QVERIFY(qAlpha(target.pixel(30, 30)) > 0);
        QCOMPARE(qAlpha(target.pixel(12, 12)), 0);
        QCOMPARE(qAlpha(target.pixel(45, 45)), 0);
    }

    void popPaintsSpotColorParts()
    {
        RkSpotColorPictureManager manager;
        QImage target = transparentTarget(60);
        QPainter painter(&target);
        manager.stash(&painter, squareStencil(), QTransform::fromTranslate(20, 0), true);
        manager.pop(&painter, RkSpotColor(SpotColorGoldFoil), 0.0);
        painter.end();
        QVERIFY(qAlpha(target.pixel(40, 20)) > 0);
        QCOMPARE(qAlpha(target.pixel(20, 20)), 0);
    }

    void stashFromManyThreads()
    {
        RkSpotColorPictureManager manager;
        QPainter painters[4];
        const QImage image = filled(1, 1, 0xffffffff);
        QList<QThread*> threads;
        for (QPainter& painter : painters)
            threads.append(QThread::create([&manager, &painter, image] {
                for (int i = 0; i < 500; ++i)
                    manager.stash(&painter, image, QTransform(), i % 2 == 0);
            }));
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        for (QPainter& painter : painters) {
            QCOMPARE(manager.findCanvasParts(&painter).size(), 500);
            manager.drop(&painter);
            QVERIFY(manager.findCanvasParts(&painter).isEmpty());
        }
    }
};

RK_REGISTER_TEST(TestRkSpotColorPictureManager)
#include "TestRkSpotColorPictureManager.moc"
