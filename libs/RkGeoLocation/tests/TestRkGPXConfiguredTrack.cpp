#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

#include "RkGPXConfiguredTrack.h"
#include "RkTestRegistry.h"

namespace {
RkGPXTrack line(int count, bool closed = false)
{
    QList<RkGPXTrackPoint> points;
    for (int i = 0; i < count; ++i)
        points.append(RkGPXTrackPoint(RkGeoPosition(50.0 + i, 8.0 + (i % 2)), 0, QDateTime(), QString()));
    if (closed)
        points.append(points.first());
    return RkGPXTrack(QStringLiteral("t"), QString(), {RkGPXTrackSegment(points)}, GPX_SHAPE_LINESTRING);
}

RkGPXTrackConfiguration withShape(RkGPXTrackShapeEnum shape, RkGPXMarkerShapeEnum marker = GPX_MARKER_DISK)
{
    RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::defaultValue();
    configuration.setTrackShape(shape);
    configuration.setMarkerShape(marker);
    return configuration;
}
} // namespace

class TestRkGPXConfiguredTrack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singlePointMarker()
    {
        const RkGPXTrackPoint point(RkGeoPosition(50.0, 8.0), 0, QDateTime(), QStringLiteral("Pin"));
        RkGPXConfiguredTrack pin(point, withShape(GPX_SHAPE_AUTO, GPX_MARKER_UNKNOWN));
        QCOMPARE(pin.configuration().markerShape(), GPX_MARKER_UNKNOWN);
        QCOMPARE(pin.configuration().trackShape(), GPX_SHAPE_POINT);
        pin.setConfiguration(withShape(GPX_SHAPE_POLYGON, GPX_MARKER_UNKNOWN));
        QCOMPARE(pin.configuration().markerShape(), GPX_MARKER_CIRCLE);
        QCOMPARE(pin.configuration().trackShape(), GPX_SHAPE_POINT);

        RkGPXConfiguredTrack star(point, withShape(GPX_SHAPE_AUTO, GPX_MARKER_STAR6));
        star.setConfiguration(withShape(GPX_SHAPE_AUTO, GPX_MARKER_UNKNOWN));
        QCOMPARE(star.configuration().markerShape(), GPX_MARKER_STAR6);
        QCOMPARE(star.effectiveShape(), GPX_SHAPE_POINT);
    }

    void shapes_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("configured");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("effective");
        QTest::newRow("auto on open") << false << int(GPX_SHAPE_AUTO) << int(GPX_SHAPE_LINESTRING)
                                      << int(GPX_SHAPE_LINESTRING);
        QTest::newRow("unknown on closed") << true << int(GPX_SHAPE_UNKNOWN) << int(GPX_SHAPE_POLYGON)
                                           << int(GPX_SHAPE_POLYGON);
        QTest::newRow("line on closed") << true << int(GPX_SHAPE_LINESTRING) << int(GPX_SHAPE_LINESTRING)
                                        << int(GPX_SHAPE_LINESTRING);
        QTest::newRow("hop") << false << int(GPX_SHAPE_HOP) << int(GPX_SHAPE_HOP) << int(GPX_SHAPE_HOP);
    }
    void shapes()
    {
        QFETCH(bool, closed);
        QFETCH(int, configured);
        QFETCH(int, stored);
        QFETCH(int, effective);
        const RkGPXConfiguredTrack track(line(4, closed), withShape(RkGPXTrackShapeEnum(configured)));
        QCOMPARE(int(track.configuration().trackShape().value()), stored);
        QCOMPARE(int(track.effectiveShape().value()), effective);
    }

    void unknownShapeKeepsTheHeldOne()
    {
        RkGPXConfiguredTrack track(line(3), withShape(GPX_SHAPE_HOP));
        track.setConfiguration(withShape(GPX_SHAPE_UNKNOWN));
        QCOMPARE(track.configuration().trackShape(), GPX_SHAPE_HOP);
    }

    void positions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("index");
        QTest::newRow("half of 4") << 4 << 0.5 << 2;
        QTest::newRow("half of 5") << 5 << 0.5 << 2;
        QTest::newRow("end") << 4 << 1.0 << 3;
        QTest::newRow("start") << 4 << 0.0 << 0;
        QTest::newRow("beyond") << 4 << 1.2 << -1;
        QTest::newRow("before") << 4 << -0.5 << -1;
        QTest::newRow("not a number") << 4 << qQNaN() << -1;
        QTest::newRow("empty") << 0 << 0.5 << -1;
    }
    void positions()
    {
        QFETCH(int, count);
        QFETCH(double, fraction);
        QFETCH(int, index);
        const RkGPXTrack track = count ? line(count) : RkGPXTrack();
        const RkGPXConfiguredTrack configured(track, withShape(GPX_SHAPE_LINESTRING));
        const RkGeoPosition position = configured.positionRelativeFromStart(fraction);
        if (index < 0)
            QVERIFY(!position.isValid());
        else
            QCOMPARE(position, track.allPoints().at(index));
    }

    void polygonPositionIsTheCentre()
    {
        const RkGPXConfiguredTrack area(line(4, true), withShape(GPX_SHAPE_POLYGON));
        QCOMPARE(area.positionRelativeFromStart(0.1), RkGeoPosition(51.5, 8.5));
    }

    void drawingPoints()
    {
        const RkGPXConfiguredTrack closedAsPoint(line(4, true), withShape(GPX_SHAPE_POINT));
        QCOMPARE(closedAsPoint.drawingPoints(), RkGeoPositionList({RkGeoPosition(51.5, 8.5)}));
        const RkGPXConfiguredTrack openAsPoint(line(5), withShape(GPX_SHAPE_POINT));
        QCOMPARE(openAsPoint.drawingPoints(), RkGeoPositionList({RkGeoPosition(52.0, 8.0)}));
        const RkGPXConfiguredTrack plain(line(5), withShape(GPX_SHAPE_AUTO));
        QCOMPARE(plain.drawingPoints(), line(5).allPoints());
    }

    void aspects()
    {
        const RkGPXConfiguredTrack a(line(3), withShape(GPX_SHAPE_AUTO));
        RkGPXConfiguredTrack b = a;
        b.setFillColor(Qt::green);
        QCOMPARE(int(a.differentAspects(b)), 0);
        b.setLineColor(Qt::green);
        b.setTrack(line(4));
        QCOMPARE(int(a.differentAspects(b)), 6);
        QVERIFY(!a.wouldChangeHaloToVisibleAgainst(a));
        RkGPXConfiguredTrack haloA = a, haloB = a;
        RkGPXTrackConfiguration wide = a.configuration();
        wide.setHaloWidth(RkDistance(4, RkDistanceUnit(UNIT_PIXEL)));
        haloA.setConfiguration(wide);
        haloB.setConfiguration(wide);
        QVERIFY(!haloA.wouldChangeHaloToVisibleAgainst(haloB));
        QVERIFY(haloA.wouldChangeHaloToVisibleAgainst(a));
    }

    void projectRoundTrip()
    {
        QTemporaryDir folder;
        const RkGPXConfiguredTrack track(line(6), withShape(GPX_SHAPE_AUTO, GPX_MARKER_ARROW));
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("map"));
        document.appendChild(root);
        track.toXml(root, QStringLiteral("configuredTrack"), QDir(folder.path()));
        const QDomElement element = root.firstChildElement(QStringLiteral("configuredTrack"));
        QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("trk"));
        QVERIFY(!element.firstChildElement(QStringLiteral("trk")).firstChildElement(QStringLiteral("include")).isNull());
        QCOMPARE(RkGPXConfiguredTrack(element, QDir(folder.path())), track);
        QVERIFY(!RkGPXConfiguredTrack(document.createElement(QStringLiteral("x")), QDir()).track().isValid());
    }
};

RK_REGISTER_TEST(TestRkGPXConfiguredTrack)
#include "TestRkGPXConfiguredTrack.moc"
