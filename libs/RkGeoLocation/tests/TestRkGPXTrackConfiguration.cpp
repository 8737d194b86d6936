#include <QDomDocument>
#include <QTest>

#include "RkGPXTrackConfiguration.h"
#include "RkTestRegistry.h"

namespace {
double px(const RkDistance& distance)
{
    return distance.value(RkDistanceUnit(UNIT_PIXEL));
}

QDomElement element(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}
} // namespace

class TestRkGPXTrackConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::defaultValue();
        QCOMPARE(configuration.lineColor(), QColor(QStringLiteral("#FF9100")));
        QCOMPARE(configuration.fillColor(), QColor(QStringLiteral("#FCA404")));
        QCOMPARE(px(configuration.lineWidth()), 10.0);
        QCOMPARE(px(configuration.haloWidth()), 0.0);
        QCOMPARE(configuration.penStyle().value(), Qt::SolidLine);
        QCOMPARE(configuration.currentDisplayOptions(), GPX_DISPLAY_STROKE);
        QCOMPARE(configuration.markerShape(), GPX_MARKER_DISK);
        QCOMPARE(configuration.trackShape(), GPX_SHAPE_AUTO);
        QCOMPARE(configuration.smoothingStrength(), 100);
        QCOMPARE(configuration.smoothingSteps(), 1);
        QCOMPARE(RkGPXTrackConfiguration::deserialize(configuration.serialize()), configuration);
    }

    void xmlRoundTrip()
    {
        RkGPXTrackConfiguration configuration(QColor(10, 20, 30, 200), RkDistance(7.7, RkDistanceUnit(UNIT_PIXEL)),
                                              QColor(1, 2, 3, 4), RkDistance(15, RkDistanceUnit(UNIT_PIXEL)),
                                              RkGPXTrackDisplayOptions(3), GPX_MARKER_STAR9, GPX_SHAPE_POLYGON,
                                              Qt::DashLine, 40, 3);
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("configuredTrack"));
        document.appendChild(root);
        configuration.toXml(root);
        QCOMPARE(root.firstChildElement(QStringLiteral("color")).text(), QStringLiteral("#c80a141e"));
        QCOMPARE(root.firstChildElement(QStringLiteral("pensize")).text(), QStringLiteral("7"));
        const RkGPXTrackConfiguration back = RkGPXTrackConfiguration::fromXml(root);
        QCOMPARE(px(back.lineWidth()), 7.0);
        QVERIFY(back != configuration);
        configuration.setLineWidth(RkDistance(7, RkDistanceUnit(UNIT_PIXEL)));
        QCOMPARE(back, configuration);
    }

    void emptyElement()
    {
        QDomDocument document;
        const RkGPXTrackConfiguration read = RkGPXTrackConfiguration::fromXml(element(document, QStringLiteral("<c/>")));
        QCOMPARE(px(read.lineWidth()), 10.0);
        QCOMPARE(px(read.haloWidth()), 20.0);
        QCOMPARE(read.currentDisplayOptions(), GPX_DISPLAY_STROKE);
        QCOMPARE(read.markerShape(), GPX_MARKER_DISK);
        QCOMPARE(read.trackShape(), GPX_SHAPE_AUTO);
        QCOMPARE(read.penStyle().value(), Qt::SolidLine);
        QCOMPARE(read.smoothingStrength(), 100);
        QCOMPARE(read.smoothingSteps(), 1);
        QVERIFY(!read.lineColor().isValid());
        QVERIFY(!read.fillColor().isValid());
        QCOMPARE(RkGPXTrackConfiguration::deserialize(QStringLiteral("no xml at all")), read);
    }

    void derivedDefaults()
    {
        QDomDocument document;
        const RkGPXTrackConfiguration filled = RkGPXTrackConfiguration::fromXml(element(document, QStringLiteral(
            "<c><displayOptions>fill</displayOptions><pensize>6</pensize><color>#ff102030</color></c>")));
        QCOMPARE(px(filled.haloWidth()), 6.0);
        QCOMPARE(filled.fillColor(), QColor(0x10, 0x20, 0x30, 128));
        const RkGPXTrackConfiguration stroked = RkGPXTrackConfiguration::fromXml(
            element(document, QStringLiteral("<c><displayOptions>stroke</displayOptions><pensize>6</pensize></c>")));
        QCOMPARE(px(stroked.haloWidth()), 12.0);
        QCOMPARE(px(RkGPXTrackConfiguration::fromXml(element(document, QStringLiteral("<c><pensize>wide</pensize></c>")))
                        .lineWidth()),
                 0.0);
    }

    void kmlStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("halo");
        QTest::addColumn<int>("options");
        QTest::newRow("red line") << QStringLiteral("<Style><LineStyle><color>ff0000ff</color><width>2</width>"
                                                    "</LineStyle></Style>")
                                  << QColor(255, 0, 0, 255) << QColor(255, 0, 0, 127) << 12.0 << 24.0 << 1;
        QTest::newRow("nothing") << QStringLiteral("<Style/>") << QColor(0, 0, 0, 255) << QColor(0, 0, 0, 128) << 7.7
                                 << 15.4 << 1;
        QTest::newRow("blue area") << QStringLiteral("<Style><PolyStyle><color>80ff0000</color></PolyStyle></Style>")
                                   << QColor(0, 0, 255, 255) << QColor(0, 0, 255, 128) << 7.7 << 7.7 << 2;
        QTest::newRow("rgb text") << QStringLiteral("<Style><LineStyle><color>#00ff00</color><width>1</width>"
                                                    "</LineStyle><PolyStyle/></Style>")
                                  << QColor(0, 255, 0, 255) << QColor(0, 255, 0, 127) << 6.0 << 6.0 << 3;
    }
    void kmlStyles()
    {
        QFETCH(QString, style);
        QFETCH(QColor, line);
        QFETCH(QColor, fill);
        QFETCH(double, width);
        QFETCH(double, halo);
        QFETCH(int, options);
        QDomDocument document;
        const RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::fromKml(element(document, style));
        QCOMPARE(configuration.lineColor(), line);
        QCOMPARE(configuration.fillColor(), fill);
        QCOMPARE(px(configuration.lineWidth()), width);
        QCOMPARE(px(configuration.haloWidth()), halo);
        QCOMPARE(int(configuration.currentDisplayOptions().value()), options);
    }

    void setters()
    {
        RkGPXTrackConfiguration configuration = RkGPXTrackConfiguration::defaultValue();
        QVERIFY(!configuration.setLineColor(QColor(0xFF, 0x91, 0x00)));
        QVERIFY(!configuration.setSmoothingSteps(1));
        QCOMPARE(configuration, RkGPXTrackConfiguration::defaultValue());
        QVERIFY(configuration.setSmoothingSteps(2));
        QVERIFY(configuration != RkGPXTrackConfiguration::defaultValue());
        QVERIFY(configuration.setMarkerShape(GPX_MARKER_X));
        QVERIFY(!configuration.setMarkerShape(GPX_MARKER_X));
        QVERIFY(configuration.hasDrawOption(RkGPXTrackDisplayOptions(3)));
        QVERIFY(!configuration.hasDrawOption(GPX_DISPLAY_FILL));
    }

    void haloVisibility()
    {
        RkGPXTrackConfiguration none = RkGPXTrackConfiguration::defaultValue();
        RkGPXTrackConfiguration some = none;
        some.setHaloWidth(RkDistance(5, RkDistanceUnit(UNIT_PIXEL)));
        QVERIFY(!none.wouldChangeHaloToVisibleAgainst(none));
        QVERIFY(some.wouldChangeHaloToVisibleAgainst(none));
        QVERIFY(!none.wouldChangeHaloToVisibleAgainst(some));
    }

    void debugText()
    {
        QString text;
        QDebug(&text).noquote() << RkGPXTrackConfiguration::defaultValue();
        QVERIFY2(text.startsWith(QLatin1String("RkGPXTrackConfiguration -- #ff9100; ")), qPrintable(text));
        QVERIFY2(text.trimmed().endsWith(QLatin1String("; stroke; disk; auto")), qPrintable(text));
    }
};

RK_REGISTER_TEST(TestRkGPXTrackConfiguration)
#include "TestRkGPXTrackConfiguration.moc"
