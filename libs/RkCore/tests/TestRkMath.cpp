#include <QSet>
#include <QTest>
#include <QtConcurrent>

#include "RkMath.h"
#include "RkTestRegistry.h"

class TestRkMath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void normalizedRectangles_data()
    {
        QTest::addColumn<QRectF>("reference");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inside") << QRectF(0, 0, 100, 50) << QRectF(10, 5, 50, 25) << QRectF(0.1, 0.1, 0.5, 0.5);
        QTest::newRow("cut off left") << QRectF(0, 0, 100, 50) << QRectF(-10, 0, 50, 50) << QRectF(0, 0, 0.4, 1);
        QTest::newRow("cut off right") << QRectF(10, 10, 100, 100) << QRectF(60, 10, 100, 100)
                                       << QRectF(0.5, 0, 0.5, 1);
    }
    void normalizedRectangles()
    {
        QFETCH(QRectF, reference);
        QFETCH(QRectF, rect);
        QFETCH(QRectF, expected);
        QVERIFY(RkMath::epsilonEqual(RkMath::normalizedRectangleCoordinates(reference, rect), expected, 1e-12));
    }

    void relativeAndBack()
    {
        const QRectF reference(10, 10, 100, 50);
        QCOMPARE(RkMath::relativeRectangleCoordinates(reference, QPointF(0.5, 0.5)), QPointF(60, 35));
        QCOMPARE(RkMath::normalizedRectangleCoordinates(reference, QPointF(60, 35)), QPointF(0.5, 0.5));
        QCOMPARE(RkMath::relativeRectangleCoordinates(reference, QRectF(5, 30, 7, 8)), QRectF(0, 20, 7, 8));
        QCOMPARE(RkMath::normalizedRectToRect(QRectF(0.1, 0.2, 0.5, 0.5), QRectF(40, 40, 200, 100)),
                 QRectF(20, 20, 100, 50));
        const QImage image(200, 100, QImage::Format_RGB32);
        QCOMPARE(RkMath::normalizedRectToImageRect(QRectF(0.1, 0.2, 0.5, 0.5), image), QRect(20, 20, 100, 50));
        QCOMPARE(RkMath::normalizedRectToImageRect(QRectF(0.0025, 0, 0.5, 1), image), QRect(1, 0, 100, 100));
    }

    void rectangleHelpers()
    {
        QCOMPARE(RkMath::topLeftCentered(QRect(0, 0, 10, 10), QSize(3, 3)), QPoint(3, 3));
        QCOMPARE(RkMath::topLeftCentered(QRect(0, 0, 10, 10), QSize(13, 13)), QPoint(-1, -1));
        QCOMPARE(RkMath::scaleRect(QRectF(0, 0, 10, 20), QSizeF(2, 0.5)), QRectF(-5, 5, 20, 10));
        QCOMPARE(RkMath::shrinkRectToFit(QRectF(10, 10, 100, 100), QSizeF(20, 10)), QRectF(10, 35, 100, 50));
        QCOMPARE(RkMath::shrinkRectToFit(QRectF(0, 0, 100, 50), QSizeF(400, 400)), QRectF(25, 0, 50, 50));
        QCOMPARE(RkMath::floor(QRectF(0.5, 1.4, 10.9, 3.99)), QRect(1, 1, 10, 3));
        QCOMPARE(RkMath::floor(QRectF(-0.5, -1.6, 1, 1)), QRect(-1, -2, 1, 1));
    }

    void ratiosAndUnits()
    {
        QCOMPARE(RkMath::stretchFactor(QSize(100, 50), QSize(50, 50)), 0.5);
        QCOMPARE(RkMath::qualityRatio(QSize(300, 100), QSize(100, 200)), 0.5);
        QCOMPARE(RkMath::inch2pixel(2.5, 300), 750.0);
        QCOMPARE(RkMath::meter2inch(0.0254), 1.0);
        QCOMPARE(RkMath::point2inch(36), 0.5);
        QCOMPARE(RkMath::inch2point(2), 144.0);
        QCOMPARE(RkMath::pixelToPoint(150, 300), 36.0);
        QCOMPARE(RkMath::point2pixel(36, 300), 150.0); // no integer division on the way
        QCOMPARE(RkMath::dpi2dpm(254), 10000.0);
        QVERIFY(std::abs(RkMath::printerResolution2dpm() - 7874.016) < 1e-3);
    }

    void rotationNumbers()
    {
        QCOMPARE(RkMath::fNormalizeRotation(-30), 330.0);
        QCOMPARE(RkMath::fNormalizeRotation(725.5), 5.5);
        QCOMPARE(RkMath::fDenormalizeRotation(130), -230.0);
        QCOMPARE(RkMath::fDenormalizeRotation(127), 127.0);
        QCOMPARE(RkMath::fDenormalizeRotation(-30), -30.0);
    }

    void calcRotation_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("expected");
        QTest::newRow("identity") << 0.0 << 360.0;
        QTest::newRow("45") << 45.0 << 45.0;
        QTest::newRow("90") << 90.0 << 90.0;
        QTest::newRow("120") << 120.0 << 120.0;
        QTest::newRow("180") << 180.0 << 180.0;
        QTest::newRow("225") << 225.0 << 225.0;
        QTest::newRow("270") << 270.0 << 270.0;
        QTest::newRow("300") << 300.0 << 300.0;
    }
    void calcRotation()
    {
        QFETCH(double, rotation);
        QFETCH(double, expected);
        QTransform transform;
        transform.translate(100, 100).rotate(rotation).scale(0.5, 0.5);
        QVERIFY2(std::abs(RkMath::calcRotation(transform) - expected) < 1e-9,
                 qPrintable(QString::number(RkMath::calcRotation(transform))));
    }

    void calcRotationAroundCenter_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("expected");
        QTest::newRow("below") << QPointF(5, 9) << 0;
        QTest::newRow("left") << QPointF(1, 5) << 90;
        QTest::newRow("above") << QPointF(5, 1) << 180;
        QTest::newRow("right") << QPointF(9, 5) << 270;
        QTest::newRow("below left") << QPointF(1, 9) << 45;
    }
    void calcRotationAroundCenter()
    {
        QFETCH(QPointF, point);
        QFETCH(int, expected);
        QCOMPARE(RkMath::calcRotationAroundCenter(point, QPointF(5, 5)).degrees(), expected);
    }

    void vectors()
    {
        QCOMPARE(RkMath::squaredNorm(QPointF(3, 4)), 25.0);
        QCOMPARE(RkMath::vectorLength(QPointF(3, 4)), 5.0);
        QCOMPARE(RkMath::norm(QPointF(-3, 4)), 5.0);
        QCOMPARE(RkMath::dotProduct(QPointF(1, 2), QPointF(3, 4)), 11.0);
        QCOMPARE(RkMath::projected(QPointF(3, 4), QPointF(2, 0)), QPointF(3, 0));
        QCOMPARE(RkMath::projected(QPointF(3, 4), QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(RkMath::normalize(QPointF(0, -2)), QPointF(0, -1));
        QCOMPARE(RkMath::normalize(QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(RkMath::normalize(QPointF(1e-7, 0)), QPointF(1e-7, 0));
    }

    void comparisons()
    {
        QVERIFY(RkMath::epsilonEqual(1.0, 1.5, 0.5));
        QVERIFY(!RkMath::epsilonEqual(1.0, 1.6, 0.5));
        QVERIFY(!RkMath::epsilonEqual(QRectF(0, 0, 10, 10), QRectF(0.5, 0, 10, 10), 1));
        QVERIFY(RkMath::epsilonEqual(QRectF(0, 0, 10, 10), QRectF(0, 0, 10.5, 10), 1));
        QVERIFY(RkMath::epsilonEqual(QSizeF(1, 2), QSizeF(1.1, 2), 0.2));
        QVERIFY(!RkMath::epsilonEqual(QPointF(1, 2), QPointF(1, 2.3), 0.2));
        QVERIFY(RkMath::isValueInsideRange(1, 2, 2));
        QVERIFY(!RkMath::isValueInsideRange(1, 2, 2.01));
        QCOMPARE(RkMath::delta(2, 5), 3.0);
        QCOMPARE(RkMath::delta(QSizeF(3, 4), QSizeF(0, 0)), 5.0);
        QVERIFY(RkMath::fuzzyGreaterOrEqual(1, 1 + 1e-14));
        QVERIFY(!RkMath::fuzzyGreaterOrEqual(1, 1.001));
        QVERIFY(RkMath::fuzzyGreaterOrEqual(2, 1));
        QVERIFY(RkMath::fuzzyGreaterOrEqual(0, 0));
    }

    void integers()
    {
        QCOMPARE(RkMath::ggt(12, 18), 6);
        QCOMPARE(RkMath::ggt(7, 0), 7);
        QCOMPARE(RkMath::kgv(4, 6), 12);
        QCOMPARE(RkMath::kgv(0, 0), 0);
    }

    void randomIntegers()
    {
        RkMath::initRandom();
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = RkMath::randint(5, 1);
            QVERIFY(value >= 1 && value <= 5);
            seen.insert(value);
        }
        QCOMPARE(seen.size(), 5);
        QCOMPARE(RkMath::randint(3, 3), 3);
        const int wide = RkMath::randint(INT_MIN, INT_MAX); // the span does not overflow
        Q_UNUSED(wide);
    }

    void randomStringsUseTheDefaultAlphabet()
    {
        QCOMPARE(RkMath::randString(0), QString());
        QCOMPARE(RkMath::randString(-3), QString());
        // Concurrent first calls fix one alphabet; the later "xyz" is ignored.
        QList<QFuture<QString>> calls;
        for (int i = 0; i < 8; ++i)
            calls.append(QtConcurrent::run([] { return RkMath::randString(4, QString()); }));
        for (auto& call : calls)
            QCOMPARE(call.result().size(), 4);
        bool sawThirdLetterB = false;
        for (int i = 0; i < 3000; ++i) {
            const QString text = RkMath::randString(5, QStringLiteral("xyz"));
            QCOMPARE(text.size(), 5);
            QVERIFY(!text.contains('L') && !text.contains('W'));
            QVERIFY(text.at(2) != QLatin1Char('A'));
            for (QChar c : text)
                QVERIFY(RkMath::DEFAULT_ALPHABET.contains(c));
            sawThirdLetterB = sawThirdLetterB || text.at(2) == QLatin1Char('B');
        }
        QVERIFY(sawThirdLetterB);
    }

    void blendColors()
    {
        const QColor c1(10, 20, 30, 40), c2(200, 100, 50, 250);
        QCOMPARE(RkMath::blendColors(c1, c2, 1.5), c2);
        QCOMPARE(RkMath::blendColors(c1, c2, -1), c1);
        QCOMPARE(RkMath::blendColors(Qt::black, Qt::white, 0.5), QColor(127, 127, 127));
        QCOMPARE(RkMath::blendColors(c1, c2, 0.25), QColor(57, 40, 35, 92));
    }
};

RK_REGISTER_TEST(TestRkMath)
#include "TestRkMath.moc"
