#include <QDomDocument>
#include <QTest>

#include "RkFacePositions.h"
#include "RkTestRegistry.h"

namespace {
bool fuzzyRect(const QRectF& a, const QRectF& b)
{
    const double e = 1e-9;
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
           && std::abs(a.height() - b.height()) < e;
}
} // namespace

class TestRkFacePositions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validity()
    {
        const RkFacePosition flat(QRectF(0.1, 0.1, 0.0, 0.2), faceDetectionEngineTovin);
        QVERIFY(!flat.isValid());
        QVERIFY(RkFacePositions().isValid());
        RkFacePositions list;
        list.append(RkFacePosition(QRectF(0.1, 0.1, 0.2, 0.2), faceDetectionEngineTovin));
        QVERIFY(list.isValid());
        list.append(flat);
        QVERIFY(!list.isValid());
    }

    void stretching()
    {
        const RkFacePosition position(QRectF(0.1, 0.2, 0.5, 0.25), faceDetectionEngineTovin);
        QCOMPARE(position.rectStretched(QSize(1000, 800)), QRect(100, 160, 500, 200));
        QCOMPARE(position.centerStretched(QSize(1000, 800)), QPoint(350, 260));
        RkFacePositions list;
        list.append(position);
        QCOMPARE(list.rects(QRect(10, 20, 1000, 800)), QList<QRect>{QRect(110, 180, 500, 200)});
        // A fractional frame is rounded the way the framework rounds rectangles.
        // (0.5, 0, 999.6, 800) becomes (1, 0, 999, 800).
        QCOMPARE(list.positions(QRectF(0.5, 0.0, 999.6, 800.0)).first().rect(), QRectF(100, 160, 499, 200));
    }

    void rotation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("0 unchanged") << 0 << QRectF(0.1, 0.2, 0.3, 0.4);
        QTest::newRow("1 unchanged") << 1 << QRectF(0.1, 0.2, 0.3, 0.4);
        QTest::newRow("2 mirrored") << 2 << QRectF(0.6, 0.2, 0.3, 0.4);
        QTest::newRow("3 half turn") << 3 << QRectF(0.6, 0.4, 0.3, 0.4);
        QTest::newRow("4 flipped") << 4 << QRectF(0.1, 0.4, 0.3, 0.4);
        QTest::newRow("5 transposed") << 5 << QRectF(0.2, 0.1, 0.4, 0.3);
        QTest::newRow("6 clockwise") << 6 << QRectF(0.4, 0.1, 0.4, 0.3);
        QTest::newRow("7 transversed") << 7 << QRectF(0.4, 0.6, 0.4, 0.3);
        QTest::newRow("8 counter-clockwise") << 8 << QRectF(0.2, 0.6, 0.4, 0.3);
        QTest::newRow("9 unchanged") << 9 << QRectF(0.1, 0.2, 0.3, 0.4);
    }
    void rotation()
    {
        QFETCH(int, orientation);
        QFETCH(QRectF, expected);
        const RkFacePosition position(QRectF(0.1, 0.2, 0.3, 0.4), faceDetectionEngineTovinbyXMP, RkFaceId(3),
                                      RkClusterId(8), 1234, QStringLiteral("Anna"), 2);
        const RkFacePosition turned = position.rotated(static_cast<RkImageOrientation>(orientation));
        QVERIFY2(fuzzyRect(turned.rect(), expected), qPrintable(turned.toString()));
        QCOMPARE(turned.faceId(), RkFaceId(3));
        QCOMPARE(turned.clusterId(), RkClusterId(8));
        QCOMPARE(turned.engine(), faceDetectionEngineTovinbyXMP);
        QCOMPARE(turned.name(), QStringLiteral("Anna"));
        QCOMPARE(turned.xmpRegionIndex(), 2);
        QCOMPARE(turned.coverImageEpoch(), 1234);

        RkFacePositions list;
        list.append(position);
        list.setSurveyComplete(false);
        const RkFacePositions turnedList = list.rotated(static_cast<RkImageOrientation>(orientation));
        QVERIFY(!turnedList.isSurveyComplete());
        QVERIFY(fuzzyRect(turnedList.facePositions().first().rect(), expected));
    }

    void overlap()
    {
        const RkFacePosition big(QRectF(0.0, 0.0, 0.5, 0.5), faceDetectionEngineTovin);
        const RkFacePosition inside(QRectF(0.1, 0.1, 0.1, 0.1), faceDetectionEngineTovin);
        const RkFacePosition halfway(QRectF(0.25, 0.0, 0.5, 0.5), faceDetectionEngineTovin);
        QVERIFY(big.isSeriouslyOverlapping(inside));
        QVERIFY(inside.isSeriouslyOverlapping(big));
        QVERIFY(!big.isSeriouslyOverlapping(halfway));

        RkFacePositions a;
        a.append(inside);
        RkFacePositions b;
        b.append(big);
        QVERIFY(a.isSeriouslyOverlapping(b));
        b.append(halfway);
        QVERIFY(!a.isSeriouslyOverlapping(b));
        QVERIFY(RkFacePositions().isSeriouslyOverlapping(RkFacePositions()));
    }

    void bestMatch()
    {
        RkFacePositions regions;
        regions.append(RkFacePosition(QRectF(0.0, 0.0, 0.2, 0.2), faceDetectionEngineTovinbyXMP, RkFaceId(),
                                      RkClusterId(1), -1, QString(), 0));
        regions.append(RkFacePosition(QRectF(0.5, 0.5, 0.2, 0.2), faceDetectionEngineTovinbyXMP, RkFaceId(),
                                      RkClusterId(2), -1, QString(), 3));
        // Centre exactly on the right edge of the first region.
        const RkFacePosition onEdge(QRectF(0.1, 0.05, 0.2, 0.1), faceDetectionEngineTovin);
        QCOMPARE(regions.bestMatch(onEdge, {}), 0);
        QCOMPARE(regions.bestMatch(onEdge, {0}), -1);
        const RkFacePosition second(QRectF(0.55, 0.55, 0.1, 0.1), faceDetectionEngineTovin);
        QCOMPARE(regions.bestMatch(second, {}), 3);
        QCOMPARE(regions.xmpRegionIndices(), (QSet<int>{0, 3}));
        QCOMPARE(regions.facePositionForXmpRegionIndex(3).clusterId(), RkClusterId(2));
        QVERIFY(!regions.facePositionForXmpRegionIndex(7).isValid());

        RkFacePositions tovin;
        tovin.append(RkFacePosition(QRectF(0.55, 0.55, 0.1, 0.1), faceDetectionEngineTovin, RkFaceId(11)));
        tovin.append(RkFacePosition(QRectF(0.9, 0.9, 0.05, 0.05), faceDetectionEngineTovin, RkFaceId(12)));
        const auto mapping = regions.mapFacePositionsTovintoXMP(tovin);
        QCOMPARE(mapping.size(), 2);
        for (auto it = mapping.constBegin(); it != mapping.constEnd(); ++it) {
            if (it.key().faceId() == RkFaceId(11)) {
                QCOMPARE(it.key().xmpRegionIndex(), 3);
                QCOMPARE(it.value().clusterId(), RkClusterId(2));
            } else {
                QVERIFY(!it.value().isValid());
            }
        }
    }

    void surveyFlag()
    {
        RkFacePositions list;
        QVERIFY(!list.isSurveyComplete());
        QCOMPARE(list.toString(), QStringLiteral("survey complete 0"));
        list.append(RkFacePosition(QRectF(0.1, 0.1, 0.2, 0.2), faceDetectionEngineTovin));
        QVERIFY(list.isSurveyComplete());

        RkFacePositions withFlag;
        withFlag.setSurveyComplete(true);
        withFlag.add(RkFacePositions());
        QVERIFY(withFlag.isSurveyComplete());

        RkFacePositions mixed;
        mixed.append(RkFacePosition(QRectF(0.1, 0.1, 0.2, 0.2), faceDetectionEngineExifCanon));
        mixed.append(RkFacePosition(QRectF(0.3, 0.3, 0.2, 0.2), faceDetectionEngineTovin));
        mixed.setSurveyComplete(false);
        const RkFacePositions canon = mixed.forEngine(faceDetectionEngineExifCanon);
        QCOMPARE(canon.count(), 1);
        QVERIFY(canon.isSurveyComplete());
        QVERIFY(!mixed.forEngine(faceDetectionEngineIphoto).isSurveyComplete());
    }

    void geometry()
    {
        RkFacePositions list;
        list.append(RkFacePosition(QRectF(0.0, 0.0, 0.6, 1.0), faceDetectionEngineTovin));
        list.append(RkFacePosition(QRectF(0.2, 0.0, 0.6, 1.0), faceDetectionEngineTovin));
        QCOMPARE(list.percentCoverdByFaces(), 1.0);
        QCOMPARE(list.unitedRect(QSize(100, 100)), QRect(0, 0, 80, 100));
        QCOMPARE(RkFacePositions().biggestRect(QSize(100, 100)), QRect());

        RkFacePositions sizes;
        sizes.append(RkFacePosition(QRectF(0.0, 0.0, 0.1, 0.1), faceDetectionEngineTovin));
        sizes.append(RkFacePosition(QRectF(0.5, 0.5, 0.3, 0.2), faceDetectionEngineTovin));
        QCOMPARE(sizes.biggestRect(QSize(100, 100)), QRect(50, 50, 30, 20));
    }

    void detectorConstructors()
    {
        // A Canon centre near the corner is clipped to the image.
        const RkFacePositions canon(QSize(1000, 1000), QList<QPoint>{QPoint(5, 5), QPoint(-500, 10)},
                                    QList<RkFaceDetectionEngineType>{faceDetectionEngineExifCanon,
                                                                     faceDetectionEngineExifCanon});
        QCOMPARE(canon.count(), 2);
        QVERIFY(canon.isSurveyComplete());
        QVERIFY(fuzzyRect(canon.facePositions().at(0).rect(), QRectF(0, 0, 0.055, 0.055)));
        QVERIFY(!canon.facePositions().at(1).isValid());

        const RkFacePositions fromEntries(
            QSize(100, 100),
            QList<RkFaceRectEntry>{
                RkFaceRectEntry(RkFaceId(9), QRect(10, 10, 10, 10), RkClusterId(1), QStringLiteral("B")),
                RkFaceRectEntry(RkFaceId(2), QRect(50, 10, 20, 20), RkClusterId(4), QStringLiteral("A"))},
            faceDetectionEngineTovin);
        QCOMPARE(fromEntries.facePositions().first().faceId(), RkFaceId(2));
        QCOMPARE(fromEntries.facePositions().first().name(), QStringLiteral("A"));
        QVERIFY(fuzzyRect(fromEntries.facePositions().first().rect(), QRectF(0.5, 0.1, 0.2, 0.2)));
    }

    void xmlRoundTrip()
    {
        RkFacePositions list;
        list.append(RkFacePosition(QRectF(0.1234567, 0.2, 0.3, 0.4), faceDetectionEngineExifFuji, RkFaceId(5),
                                   RkClusterId(6), 99, QStringLiteral("Name"), 1));
        list.append(RkFacePosition(QRectF(0.5, 0.5, 0.1, 0.1), faceDetectionEngineTovin));
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("faces"));
        document.appendChild(root);
        list.toXml(root);

        const RkFacePositions back(root);
        QVERIFY(back.isSurveyComplete());
        QCOMPARE(back.count(), 2);
        const RkFacePosition first = back.facePositions().first();
        QCOMPARE(first.rect(), QRectF(0.123457, 0.2, 0.3, 0.4));
        QCOMPARE(first.engine(), faceDetectionEngineExifFuji);
        QCOMPARE(first.faceId(), RkFaceId());
        QCOMPARE(first.clusterId(), RkClusterId());
        QCOMPARE(first.name(), QString());
        QCOMPARE(first.xmpRegionIndex(), -1);
        QCOMPARE(first.coverImageEpoch(), -1);
        QCOMPARE(back.facePositions().at(1).engine(), faceDetectionEngineTovin);
    }

    void textFormKeepsPercentSigns()
    {
        const RkFacePosition position(QRectF(0.5, 0.25, 0.125, 0.5), faceDetectionEngineTovin, RkFaceId(1),
                                      RkClusterId(2), 3, QStringLiteral("%9 %1"), 4);
        QCOMPARE(position.toString(), QStringLiteral("faceId 1, faceRect 0.5, 0.25 0.125x0.5, engine 5, clusterId 2, "
                                                     "name %9 %1, xmpRegionIndex 4, coverImageEpoch 3"));
    }

    void renderIntoPaintsEngineColours()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        RkFacePositions list;
        list.append(RkFacePosition(QRectF(0.1, 0.1, 0.5, 0.5), faceDetectionEngineExifCanon));
        list.renderInto(image);
        int green = 0;
        for (int y = 10; y < 60; ++y)
            green += QColor(image.pixel(10, y)) == QColor(Qt::green) ? 1 : 0;
        // A dotted outline: some of the edge, not all of it.
        QVERIFY(green > 5 && green < 50);
        QCOMPARE(QColor(image.pixel(80, 80)), QColor(Qt::white));
        QCOMPARE(RkFacePositions::faceRectColor(faceDetectionEngineFotoNation), QColor(Qt::magenta));
    }

    void coverEpoch()
    {
        RkFacePositions list;
        list.append(RkFacePosition(QRectF(0.1, 0.1, 0.2, 0.2), faceDetectionEngineTovin, RkFaceId(4)));
        list.append(RkFacePosition(QRectF(0.4, 0.1, 0.2, 0.2), faceDetectionEngineTovin, RkFaceId(4)));
        list.setCoverImageEpochToCurrentTime(RkFaceId());
        QVERIFY(!list.facePositions().first().isCoverImageEpochValid());
        list.setCoverImageEpochToCurrentTime(RkFaceId(4));
        QVERIFY(list.facePositions().first().coverImageEpoch() > 1600000000000LL);
        QVERIFY(!list.facePositions().at(1).isCoverImageEpochValid());
    }
};

RK_REGISTER_TEST(TestRkFacePositions)
#include "TestRkFacePositions.moc"
