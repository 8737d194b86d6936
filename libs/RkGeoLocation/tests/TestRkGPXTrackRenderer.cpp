#include <QPainter>
#include <QTest>
#include <cmath>

#include "RkGPXTrackRenderer.h"
#include "RkTestRegistry.h"

namespace {
// A plate carrée map: degreeWidth pixels per degree, 0°/0° at (200, 150).
class PlateRenderer : public RkGPXTrackRenderer
{
public:
    PlateRenderer(const RkGPXTrackSelection& selection, double degreeWidth = 2.0, const QSize& size = QSize(400, 300))
        : RkGPXTrackRenderer(selection, size, 1.0), myDegreeWidth(degreeWidth)
    {
    }
    QPointF projectPoint(const RkGeoPosition& position) const override
    {
        return QPointF(200.0 + position.longitude().decimalDegrees() * myDegreeWidth,
                       150.0 - position.latitude().decimalDegrees() * myDegreeWidth);
    }

private:
    double myDegreeWidth;
};

const QColor theRed(255, 0, 0, 200);
const QColor theBlue(0, 0, 255, 180);

RkGPXTrackPoint at(double latitude, double longitude)
{
    return RkGPXTrackPoint(RkGeoPosition(latitude, longitude), 0, QDateTime(), QString());
}

RkGPXTrack trackOf(const QList<QList<QPointF>>& segments)  // (longitude, latitude) per point
{
    QList<RkGPXTrackSegment> list;
    for (const QList<QPointF>& segment : segments) {
        QList<RkGPXTrackPoint> points;
        for (const QPointF& p : segment)
            points.append(at(p.y(), p.x()));
        list.append(RkGPXTrackSegment(points));
    }
    return RkGPXTrack(QStringLiteral("t"), QString(), list, RkGPXTrack::autoDetectShape(list));
}

RkGPXTrackConfiguration configuration(RkGPXTrackShapeEnum shape = GPX_SHAPE_AUTO,
                                      RkGPXMarkerShapeEnum marker = GPX_MARKER_DISK,
                                      int display = GPX_DISPLAY_STROKE, double lineWidth = 4, double haloWidth = 0)
{
    const RkDistanceUnit internal(UNIT_PIXEL);
    return RkGPXTrackConfiguration(theRed, RkDistance(lineWidth, internal), theBlue, RkDistance(haloWidth, internal),
                                   RkGPXTrackDisplayOptions(display), marker, shape, RkPenStyle(Qt::SolidLine), 100, 1);
}

RkGPXTrackSelection selectionOf(const RkGPXTrack& track, const RkGPXTrackConfiguration& config, int opacity = 255)
{
    RkGPXTrackSelection selection(RkGPXConfiguredTrackList(RkGPXConfiguredTrack(track, config)));
    selection.setCroppingOpacity(opacity);
    return selection;
}

// The horizontal line from 50°W to 50°E at 10°N: pixels (100, 130) to (300, 130).
RkGPXTrack horizontalLine() { return trackOf({{QPointF(-50, 10), QPointF(50, 10)}}); }

QList<QPointF> elements(const QPainterPath& path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    return points;
}
} // namespace

class TestRkGPXTrackRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptySelection()
    {
        const PlateRenderer renderer{RkGPXTrackSelection()};
        const QImage image = renderer.render(RkGPXTrackRenderer::Normal);
        QCOMPARE(image.size(), QSize(400, 300));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        QImage map(400, 300, QImage::Format_RGB32);
        map.fill(Qt::green);
        QCOMPARE(renderer.crop(map), map);
    }

    void lineWithConfiguredColour()
    {
        const PlateRenderer renderer(selectionOf(horizontalLine(), configuration()));
        const QImage image = renderer.render(RkGPXTrackRenderer::Normal);
        QCOMPARE(image.pixelColor(200, 130), theRed);
        QCOMPARE(qAlpha(image.pixel(200, 120)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 130)), 0);  // the line ends at x = 100

        const QImage quick = renderer.renderQuickAndDirty(RkGPXTrackRenderer::Normal);
        QCOMPARE(quick.format(), QImage::Format_ARGB32_Premultiplied);
    }

    // The footprint is opaque, widened by the halo, and drawn whatever the display options say.
    void foregroundFootprint()
    {
        const PlateRenderer renderer(
            selectionOf(horizontalLine(), configuration(GPX_SHAPE_AUTO, GPX_MARKER_DISK, GPX_DISPLAY_NONE, 4, 12)));
        const QImage normal = renderer.render(RkGPXTrackRenderer::Normal);
        QCOMPARE(qAlpha(normal.pixel(200, 130)), 0);
        const QImage footprint = renderer.renderForeground();
        QCOMPARE(footprint.pixelColor(200, 130), QColor(255, 0, 0));
        QCOMPARE(qAlpha(footprint.pixel(200, 136)), 255);  // within (4 + 12) / 2 of the line
        QCOMPARE(qAlpha(footprint.pixel(200, 140)), 0);
    }

    void closedPolygonWithoutArrow()
    {
        // (100, 130), (300, 130), (200, 70): a line string shown as a polygon is closed and filled.
        const RkGPXTrack triangle = trackOf({{QPointF(-50, 10), QPointF(50, 10), QPointF(0, 40)}});
        const int both = GPX_DISPLAY_STROKE | GPX_DISPLAY_FILL;
        const PlateRenderer polygon(selectionOf(triangle, configuration(GPX_SHAPE_POLYGON, GPX_MARKER_ARROW, both)));
        const QImage filled = polygon.render(RkGPXTrackRenderer::Normal);
        QCOMPARE(filled.pixelColor(200, 115), theBlue);
        QVERIFY(qAlpha(filled.pixel(150, 100)) > 0);  // the closing edge from (200, 70) to (100, 130)

        // The arrow of the line string: a barb runs from the end (200, 70) to about (258, 71).
        const PlateRenderer line(selectionOf(triangle, configuration(GPX_SHAPE_LINESTRING, GPX_MARKER_ARROW)));
        const QImage arrow = line.render(RkGPXTrackRenderer::Normal);
        QVERIFY(qAlpha(arrow.pixel(235, 70)) > 0 || qAlpha(arrow.pixel(235, 71)) > 0);
        QCOMPARE(qAlpha(arrow.pixel(150, 100)), 0);  // a line string stays open
        QCOMPARE(qAlpha(filled.pixel(235, 70)) + qAlpha(filled.pixel(235, 71)), 0);
    }

    void arrowBarbs_data()
    {
        QTest::addColumn<double>("east");
        QTest::addColumn<double>("barb");
        QTest::newRow("long line: at most 100") << 50.0 << 100.0;  // 200 px apart
        QTest::newRow("short line: half the distance") << -20.0 << 30.0;  // 60 px apart
    }
    void arrowBarbs()
    {
        QFETCH(double, east);
        QFETCH(double, barb);
        const RkGPXTrack track = trackOf({{QPointF(-50, 10), QPointF(east, 10)}});
        const PlateRenderer renderer(selectionOf(track, configuration(GPX_SHAPE_AUTO, GPX_MARKER_ARROW)));
        const QImage image = renderer.render(RkGPXTrackRenderer::Normal);
        const QPointF end(200 + 2 * east, 130);
        // The barbs point back along the line, 30° to either side.
        for (const double sign : {1.0, -1.0}) {
            const QPointF inside = end + QPointF(-0.9 * barb * std::cos(M_PI / 6), sign * 0.9 * barb * 0.5);
            const QPointF beyond = end + QPointF(-1.15 * barb * std::cos(M_PI / 6), sign * 1.15 * barb * 0.5);
            QVERIFY2(qAlpha(image.pixel(inside.toPoint())) > 0, qPrintable(QString::number(sign)));
            QCOMPARE(qAlpha(image.pixel(beyond.toPoint())), 0);
        }
    }

    void arrowAngleAcrossZero()
    {
        // The end of the path zigzags one degree above and below three o'clock;
        // the plain mean of 1°, 359°, 1°, 359°, 1° would be 144°.
        QPainterPath path(QPointF(0, 0));
        path.lineTo(945, 0);
        const double rise = 10.0 * std::sin(M_PI / 180.0);
        const double run = 10.0 * std::cos(M_PI / 180.0);
        QPointF p(945, 0);
        for (int i = 0; i < 6; ++i) {
            p += QPointF(run, i % 2 == 0 ? -rise : rise);
            path.lineTo(p);
        }
        const double angle = RkGPXTrackRenderer::detectAngleOfPath(path);
        QVERIFY2(angle < 1.0 || angle > 359.0, qPrintable(QString::number(angle)));

        QPainterPath upward(QPointF(0, 100));
        upward.lineTo(0, 0);
        QCOMPARE(RkGPXTrackRenderer::detectAngleOfPath(upward), 90.0);
    }

    void dateLineCrossing_data()
    {
        QTest::addColumn<QList<QPointF>>("lonLat");
        QTest::addColumn<QList<double>>("xs");
        // One pixel per degree: the world is 360 pixels wide.
        QTest::newRow("eastward") << QList<QPointF>{{170, 10}, {-170, 10}} << QList<double>{370, 390};
        QTest::newRow("westward") << QList<QPointF>{{-170, 10}, {170, 10}} << QList<double>{30, 10};
        QTest::newRow("prime meridian") << QList<QPointF>{{10, 10}, {-10, 10}} << QList<double>{210, 190};
        QTest::newRow("there and back")
            << QList<QPointF>{{170, 10}, {-170, 10}, {170, 20}} << QList<double>{370, 390, 370};
    }
    void dateLineCrossing()
    {
        QFETCH(QList<QPointF>, lonLat);
        QFETCH(QList<double>, xs);
        const PlateRenderer renderer(RkGPXTrackSelection(), 1.0);
        const QPainterPath path = renderer.createPainterPath(trackOf({lonLat}), 100, 1);
        const QList<QPointF> points = elements(path);
        QCOMPARE(points.size(), xs.size());
        for (int i = 0; i < xs.size(); ++i)
            QCOMPARE(points.at(i).x(), xs.at(i));
    }

    // The crossing between the last point of one segment and the first of the next counts too.
    void crossingBetweenSegments()
    {
        const PlateRenderer renderer(RkGPXTrackSelection(), 1.0);
        const RkGPXTrack track = trackOf({{QPointF(150, 10), QPointF(170, 10)}, {QPointF(-170, 10), QPointF(-150, 10)}});
        const QList<QPointF> points = elements(renderer.createPainterPath(track, 100, 1));
        QCOMPARE(points.size(), 4);
        QCOMPARE(points.at(2).x(), 390.0);
        QCOMPARE(points.at(3).x(), 410.0);
    }

    // Many blocks projected on the pool land in order, each at its global index.
    void longTrackOnThePool()
    {
        const PlateRenderer renderer(RkGPXTrackSelection(), 1.0);
        QList<QList<QPointF>> segments;
        for (int s = 0; s < 40; ++s) {
            QList<QPointF> points;
            for (int i = 0; i < 2500; ++i)
                points.append(QPointF(-170.0 + (s * 2500 + i) * 0.0034, 10.0 + 5.0 * std::sin(i * 0.01)));
            segments.append(points);
        }
        const RkGPXTrack track = trackOf(segments);
        const RkGeoPositionList positions = track.allPoints();
        QCOMPARE(positions.size(), 100000);
        const QPainterPath path = renderer.createPainterPath(track, 100, 1);
        // Every point lies more than 4 pixels beyond the one before it once thinned.
        QPointF last = renderer.projectPoint(positions.first());
        QList<QPointF> expected{last};
        for (const RkGeoPosition& position : positions) {
            const QPointF p = renderer.projectPoint(position);
            if (std::abs(p.x() - last.x()) + std::abs(p.y() - last.y()) > 4.0) {
                expected.append(p);
                last = p;
            }
        }
        if (expected.last() != renderer.projectPoint(positions.last()))
            expected.append(renderer.projectPoint(positions.last()));
        QCOMPARE(elements(path), expected);
    }

    void thinningAndPoints()
    {
        const PlateRenderer renderer(RkGPXTrackSelection(), 1.0);
        // Within 4 pixels (Manhattan) of the first point: no path.
        QVERIFY(renderer.createPainterPath(trackOf({{QPointF(10, 10), QPointF(12, 11), QPointF(11, 12)}}), 100, 1)
                    .isEmpty());
        QVERIFY(renderer.createPainterPath(trackOf({{QPointF(10, 10)}}), 100, 1).isEmpty());
        QVERIFY(renderer.createPainterPath(RkGPXTrack(), 100, 1).isEmpty());
        // Points closer than the threshold to the last kept one are left out, except the last point.
        const RkGPXTrack dense =
            trackOf({{QPointF(10, 10), QPointF(12, 10), QPointF(20, 10), QPointF(22, 10), QPointF(23, 11)}});
        QCOMPARE(elements(renderer.createPainterPath(dense, 100, 1)), (QList<QPointF>{{210, 140}, {220, 140}, {223, 139}}));

        // A track without a path is drawn as its marker, twice the line width across.
        const RkGPXTrack dot = trackOf({{QPointF(0, 10), QPointF(0.5, 10)}});
        const PlateRenderer marker(
            selectionOf(dot, configuration(GPX_SHAPE_AUTO, GPX_MARKER_DISK, GPX_DISPLAY_STROKE | GPX_DISPLAY_FILL, 6)));
        const QImage image = marker.render(RkGPXTrackRenderer::Normal);
        QVERIFY(qAlpha(image.pixel(200, 130)) > 0);
        QVERIFY(qAlpha(image.pixel(205, 130)) > 0);
        QCOMPARE(qAlpha(image.pixel(212, 130)), 0);
    }

    void smoothingStrength()
    {
        const PlateRenderer renderer(RkGPXTrackSelection(), 1.0);
        const RkGPXTrack zigzag =
            trackOf({{QPointF(0, 10), QPointF(20, 30), QPointF(40, 10), QPointF(60, 30), QPointF(80, 10)}});
        const QList<QPointF> plain = elements(renderer.createPainterPath(zigzag, 100, 1));
        QCOMPARE(plain.at(1), QPointF(220, 120));
        const QList<QPointF> smoothed = elements(renderer.createPainterPath(zigzag, 99, 1));
        QCOMPARE(smoothed.size(), plain.size());
        QVERIFY(smoothed != plain);
        for (int i = 0; i < plain.size(); ++i)  // pulled by one percent at most
            QVERIFY(std::abs(smoothed.at(i).y() - plain.at(i).y()) < 1.0);
    }

    void visibleShifts_data()
    {
        QTest::addColumn<int>("deviceWidth");
        QTest::addColumn<double>("degreeWidth");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("narrower than the world") << 300 << 1.0 << -1 << 1;
        QTest::newRow("one world and a bit") << 400 << 1.0 << -2 << 2;
        QTest::newRow("a world of two pixels") << 4000 << 2.0 / 360 << -RkGPXTrackRenderer::MAXIMUM_WORLD_COPIES - 1
                                               << RkGPXTrackRenderer::MAXIMUM_WORLD_COPIES + 1;
        QTest::newRow("below a pixel") << 400 << 0.5 / 360 << 0 << 0;
        QTest::newRow("no world at all") << 400 << 0.0 << 0 << 0;
        QTest::newRow("mirrored") << 400 << -1.0 << -2 << 2;
    }
    void visibleShifts()
    {
        QFETCH(int, deviceWidth);
        QFETCH(double, degreeWidth);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const PlateRenderer renderer(RkGPXTrackSelection(), degreeWidth);
        QImage device(deviceWidth, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&device);
        const RkIntRange shifts = renderer.visibleShifts(&painter);
        QCOMPARE(shifts.minimum(), minimum);
        QCOMPARE(shifts.maximum(), maximum);
    }

    void copiesOfTheWorld()
    {
        // A world of 100 pixels: the line from 10°E to 100°E repeats every 100 pixels.
        const RkGPXTrack track = trackOf({{QPointF(10, 0.5), QPointF(100, 0.5)}});
        const double degreeWidth = 100.0 / 360;
        const PlateRenderer renderer(selectionOf(track, configuration()), degreeWidth);
        const QImage image = renderer.render(RkGPXTrackRenderer::Normal);
        for (int x : {5, 105, 205, 305, 320})
            QVERIFY2(qAlpha(image.pixel(x, 150)) > 0, qPrintable(QString::number(x)));
        QCOMPARE(qAlpha(image.pixel(245, 150)), 0);
    }

    void crop_data()
    {
        QTest::addColumn<int>("opacity");
        QTest::addColumn<QSize>("mapSize");
        QTest::newRow("transparent outside") << 0 << QSize(400, 300);
        QTest::newRow("faded outside") << 100 << QSize(400, 300);
        QTest::newRow("larger map") << 100 << QSize(500, 400);
        QTest::newRow("smaller map") << 60 << QSize(250, 140);
    }
    void crop()
    {
        QFETCH(int, opacity);
        QFETCH(QSize, mapSize);
        const PlateRenderer renderer(selectionOf(horizontalLine(), configuration(), opacity));
        QImage map(mapSize, QImage::Format_RGB32);
        map.fill(QColor(10, 200, 30));
        const QImage cropped = renderer.crop(map);
        QCOMPARE(cropped.size(), mapSize);
        QCOMPARE(cropped.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage plain = cropped.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(plain.pixel(200, 130)), 255);  // under the track
        QCOMPARE(plain.pixelColor(200, 130).green(), 200);
        QCOMPARE(qAlpha(plain.pixel(20, 20)), opacity);
        QCOMPARE(qAlpha(plain.pixel(mapSize.width() - 1, mapSize.height() - 1)), opacity);
    }

    void cropKeepsOpaqueMap()
    {
        const PlateRenderer renderer(selectionOf(horizontalLine(), configuration(), 255));
        QImage map(400, 300, QImage::Format_RGB32);
        map.fill(Qt::yellow);
        QCOMPARE(renderer.crop(map), map);
    }

    void dateLineCrossingValues_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("crossing");
        QTest::newRow("east over 180°") << 179.0 << -179.0 << 1;
        QTest::newRow("west over 180°") << -179.0 << 179.0 << -1;
        QTest::newRow("east over 0°") << -1.0 << 1.0 << 0;
        QTest::newRow("west over 0°") << 1.0 << -1.0 << 0;
        QTest::newRow("same hemisphere") << 10.0 << 170.0 << 0;
        QTest::newRow("equal") << 30.0 << 30.0 << 0;
    }
    void dateLineCrossingValues()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, crossing);
        QCOMPARE(RkGPXTrackRenderer::checkDateLineCrossing(RkGeoPosition(10.0, a), RkGeoPosition(10.0, b)), crossing);
    }
};

RK_REGISTER_TEST(TestRkGPXTrackRenderer)
#include "TestRkGPXTrackRenderer.moc"
