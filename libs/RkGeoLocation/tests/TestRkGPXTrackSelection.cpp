#include <QDomDocument>
#include <QTest>

#include "RkGPXTrackSelection.h"
#include "RkTestRegistry.h"

namespace {
RkGPXConfiguredTrack track(const QString& name, double latitude, int points = 2)
{
    QList<RkGPXTrackPoint> list;
    for (int i = 0; i < points; ++i)
        list.append(RkGPXTrackPoint(RkGeoPosition(latitude + i, 8.0), 0, QDateTime(), QString()));
    return RkGPXConfiguredTrack(RkGPXTrack(name, QString(), {RkGPXTrackSegment(list)}, GPX_SHAPE_LINESTRING),
                                RkGPXTrackConfiguration::defaultValue());
}

QStringList names(const RkGPXTrackSelection& selection)
{
    QStringList result;
    for (const RkGPXConfiguredTrack& t : selection.tracks())
        result << t.name();
    return result;
}

RkGPXTrackSelection abc()
{
    return RkGPXTrackSelection(RkGPXConfiguredTrackList({track("A", 10), track("B", 20), track("C", 30)}));
}
} // namespace

class TestRkGPXTrackSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newSelection()
    {
        RkGPXTrackSelection selection;
        QCOMPARE(selection.nominalCroppingOpacity(), 255);
        QVERIFY(selection.isEmpty());
        QVERIFY(selection.setCroppingOpacity(100));
        QVERIFY(!selection.setCroppingOpacity(100));
        QCOMPARE(selection.effectiveCroppingOpacity(), 255);
        selection.addTrack(track("A", 10));
        QCOMPARE(selection.effectiveCroppingOpacity(), 100);
        QVERIFY(!selection.value(5).track().isValid());
    }

    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("0 to 2") << 0 << 2 << QStringList{"A", "B", "C"}.mid(1) + QStringList{"A"};
        QTest::newRow("2 to 0") << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("outside") << 0 << 3 << QStringList{"A", "B", "C"};
        QTest::newRow("negative") << -1 << 1 << QStringList{"A", "B", "C"};
        QTest::newRow("same") << 1 << 1 << QStringList{"A", "B", "C"};
    }
    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        RkGPXTrackSelection selection = abc();
        selection.moveTrack(from, to);
        QCOMPARE(names(selection), order);
    }

    void projectForm()
    {
        QDomDocument document;
        document.setContent(QStringLiteral(
            "<area croppingOpacity=\"80\"><gpxtrack>"
            "<configuredTrack><trk><name>new</name><trkseg><compressedPoints>8,50 9,51</compressedPoints></trkseg></trk></configuredTrack>"
            "<other/>"
            "<locationTrack><trk><name>old</name><trkseg><compressedPoints>8,40 9,41</compressedPoints></trkseg></trk></locationTrack>"
            "</gpxtrack></area>"));
        const RkGPXTrackSelection selection(document.documentElement(), QDir());
        QCOMPARE(names(selection), (QStringList{"old", "new"}));
        QCOMPARE(selection.nominalCroppingOpacity(), 80);

        QDomDocument written;
        QDomElement area = written.createElement(QStringLiteral("area"));
        written.appendChild(area);
        RkGPXTrackSelection full = abc();
        full.setCroppingOpacity(33);
        full.toXml(area, QDir());
        QCOMPARE(area.attribute(QStringLiteral("croppingOpacity")), QStringLiteral("33"));
        QCOMPARE(RkGPXTrackSelection(area, QDir()), full);

        QDomDocument empty;
        empty.setContent(QStringLiteral("<area/>"));
        const RkGPXTrackSelection none(empty.documentElement(), QDir());
        QVERIFY(none.isEmpty());
        QCOMPARE(none.nominalCroppingOpacity(), 255);
    }

    void comparison()
    {
        RkGPXTrackSelection other = abc();
        other.removeAt(2);
        RkGPXConfiguredTrack changed = other.value(1);
        changed.setLineColor(Qt::green);
        RkGPXConfiguredTrackList list = other.tracks();
        list[1] = changed;
        other.setTracks(list);
        const RkGPXTrackSelectionComparisonResult result = abc().compare(other);
        QVERIFY(result.trackCountChanges());
        QCOMPARE(result.changingTracks(), QList<int>{1});
        QCOMPARE(int(result.changingAspects()), int(GPX_ASPECT_LINE_COLOR));

        RkGPXTrackSelectionComparisonResult same;
        same.setChangingTracks({1});
        same.setChangingAspects(GPX_ASPECT_LINE_COLOR);
        QVERIFY(same.isMergeCompatible(result));
        QVERIFY(!result.isMergeCompatible(same));
        QCOMPARE((same + result).changingTracks(), (QList<int>{1, 1}));
        QVERIFY((same + result).trackCountChanges());
    }

    void brightening()
    {
        RkGPXTrackSelection selection = abc();
        const RkGPXConfiguredTrack before = selection.value(0);
        selection.overrideColorOfTrack(0, 128);
        QCOMPARE(selection.value(0).lineColor(), before.lineColor());
        QCOMPARE(selection.value(0).fillColor(), before.fillColor());
        QVERIFY(qAbs(selection.value(0).lineWidth() / before.lineWidth() - 256.0 / 85.0) < 1e-9);
        selection.overrideColorOfTrack(1, 1000);
        QCOMPARE(selection.value(1).lineColor(), QColor(255, 255, 0));  // 0xFF9100 brightened: green passes 32767
        selection.overrideColorOfTrack(7, 1000);
    }

    void reduction()
    {
        RkGPXTrackSelection selection = abc();
        selection.setCroppingOpacity(50);
        const RkGPXTrackSelection one = selection.reduceToTrackNumber(1);
        QCOMPARE(names(one), QStringList{"B"});
        QCOMPARE(one.nominalCroppingOpacity(), 50);
        QCOMPARE(selection.reduceToTrackNumber(9), selection);
    }

    void points()
    {
        RkGPXTrackSelection selection = abc();
        QCOMPARE(selection.allPoints().size(), 6);
        QCOMPARE(selection.firstPoint(), RkGeoPosition(10.0, 8.0));
        selection.addTrack(RkGPXConfiguredTrack(RkGPXTrack(), RkGPXTrackConfiguration::defaultValue()));
        QCOMPARE(selection.lastPoint(), RkGeoPosition(31.0, 8.0));
        QVERIFY(!selection.isSinglePoint());
        QVERIFY(RkGPXTrackSelection(RkGPXConfiguredTrackList(track("P", 5, 1))).isSinglePoint());
    }

    void listConfiguration()
    {
        RkGPXConfiguredTrackList list({track("A", 10)});
        RkGPXTrackConfiguration unknown = RkGPXTrackConfiguration::defaultValue();
        unknown.setTrackShape(GPX_SHAPE_UNKNOWN);
        unknown.setSmoothingSteps(3);
        QVERIFY(list.setConfiguration(0, unknown));
        QCOMPARE(list.configuration(0).trackShape(), GPX_SHAPE_AUTO);
        QVERIFY(!list.setConfiguration(0, unknown));
        QVERIFY(!list.setConfiguration(4, unknown));

        RkGPXConfiguredTrackList halo = list;
        RkGPXTrackConfiguration wide = list.configuration(0);
        wide.setHaloWidth(RkDistance(3, RkDistanceUnit(UNIT_PIXEL)));
        halo.setConfiguration(0, wide);
        QVERIFY(halo.wouldChangeHaloToVisibleAgainst(list));
        QVERIFY(!halo.wouldChangeHaloToVisibleAgainst(halo));
        QVERIFY(!RkGPXConfiguredTrackList().wouldChangeHaloToVisibleAgainst(list));
    }
};

RK_REGISTER_TEST(TestRkGPXTrackSelection)
#include "TestRkGPXTrackSelection.moc"
