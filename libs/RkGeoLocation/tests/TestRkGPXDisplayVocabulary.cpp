#include <QDomDocument>
#include <QPainter>
#include <QTest>

#include "RkGPXMarkerShape.h"
#include "RkGPXTrackShape.h"
#include "RkTestRegistry.h"

namespace {
QDomElement holder(QDomDocument& document, const QString& inner)
{
    document.setContent(QStringLiteral("<config>%1</config>").arg(inner));
    return document.documentElement();
}

QString written(const std::function<void(QDomElement&)>& write)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("config"));
    document.appendChild(element);
    write(element);
    return document.toString(-1);
}

bool isColour(const QImage& image, int x, int y, QColor colour)
{
    const QColor pixel = image.pixelColor(x, y);
    return qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
        && qAbs(pixel.blue() - colour.blue()) < 40 && pixel.alpha() > 200;
}
} // namespace

class TestRkGPXDisplayVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayOptionsXml_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("value");
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("empty") << QStringLiteral("<displayOptions/>") << 0;
        QTest::newRow("both, in capitals") << QStringLiteral("<displayOptions> FILL , Stroke </displayOptions>") << 3;
        QTest::newRow("unknown word") << QStringLiteral("<displayOptions>halo</displayOptions>") << 0;
    }
    void displayOptionsXml()
    {
        QFETCH(QString, inner);
        QFETCH(int, value);
        QDomDocument document;
        QCOMPARE(int(RkGPXTrackDisplayOptions::fromXml(holder(document, inner)).value()), value);
    }

    void writtenForms()
    {
        QCOMPARE(written([](QDomElement& e) { RkGPXTrackDisplayOptions(3).write(e); }),
                 QStringLiteral("<config><displayOptions>stroke, fill</displayOptions></config>"));
        QCOMPARE(written([](QDomElement& e) { RkGPXTrackShape(GPX_SHAPE_UNKNOWN).toXml(e); }),
                 QStringLiteral("<config><trackShape/></config>"));
        QCOMPARE(written([](QDomElement& e) { RkGPXMarkerShape(GPX_MARKER_UNKNOWN).toXml(e); }),
                 QStringLiteral("<config><markerShape/></config>"));
        QCOMPARE(written([](QDomElement& e) { RkGPXMarkerShape(GPX_MARKER_STAR12).toXml(e); }),
                 QStringLiteral("<config><markerShape>star12</markerShape></config>"));
    }

    void readBack()
    {
        QDomDocument document;
        QCOMPARE(RkGPXTrackShape::fromXml(holder(document, QStringLiteral("<trackShape/>"))), GPX_SHAPE_UNKNOWN);
        QCOMPARE(RkGPXTrackShape::fromXml(holder(document, QString())), GPX_SHAPE_AUTO);
        QCOMPARE(RkGPXTrackShape::fromXml(holder(document, QStringLiteral("<trackShape>LineString</trackShape>"))),
                 GPX_SHAPE_LINESTRING);
        QCOMPARE(RkGPXMarkerShape::fromXml(holder(document, QString())), GPX_MARKER_DISK);
        QCOMPARE(RkGPXMarkerShape::fromXml(holder(document, QStringLiteral("<markerShape/>"))), GPX_MARKER_UNKNOWN);
        QCOMPARE(RkGPXMarkerShape::fromXml(holder(document, QStringLiteral("<markerShape>rhombus</markerShape>"))),
                 GPX_MARKER_RHOMBUS);
    }

    void kmlPlacemarks_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<int>("shape");
        QTest::newRow("line and polygon") << QStringLiteral("<LineString/><Polygon/>") << int(GPX_SHAPE_POLYGON);
        QTest::newRow("point") << QStringLiteral("<name>x</name><Point/>") << int(GPX_SHAPE_POINT);
        QTest::newRow("shape word") << QStringLiteral("<shape>hop</shape>") << int(GPX_SHAPE_HOP);
        QTest::newRow("empty") << QString() << int(GPX_SHAPE_AUTO);
    }
    void kmlPlacemarks()
    {
        QFETCH(QString, children);
        QFETCH(int, shape);
        QDomDocument document;
        document.setContent(QStringLiteral("<Placemark>%1</Placemark>").arg(children));
        QCOMPARE(int(RkGPXTrackShape::decodeKml(document.documentElement()).value()), shape);
    }

    void shapeVocabulary()
    {
        const RkGPXTrackShape line(GPX_SHAPE_LINESTRING);
        QCOMPARE(line.humanReadable(GPX_MARKER_ARROW), QStringLiteral("Pfeil"));
        QCOMPARE(line.humanReadable(GPX_MARKER_STAR6), QStringLiteral("Strecke"));
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_POLYGON).humanReadable(GPX_MARKER_DISK), QStringLiteral("Fläche"));
        QVERIFY(RkGPXTrackShape(RkGPXTrackShapeEnum(3)).humanReadable(GPX_MARKER_DISK).isEmpty());
        QCOMPARE(line.possibleShapes(), (QList<RkGPXTrackShape>{GPX_SHAPE_POLYGON, GPX_SHAPE_LINESTRING}));
        QCOMPARE(line.createMarkerShapes(), RkGPXMarkerShape::allLineStringShapes());
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_POINT).createMarkerShapes().size(), 9);
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_POINT).availableDisplayOptions(), RkGPXTrackDisplayOptions(7));
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_HOP).availableDisplayOptions(), RkGPXTrackDisplayOptions(5));
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_AUTO).availableDisplayOptions(), RkGPXTrackDisplayOptions(0));
        QCOMPARE(RkGPXTrackShape(GPX_SHAPE_POLYGON).defaultDisplayOptions(), RkGPXTrackDisplayOptions(1));
    }

    void markerPens_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("usedWidth");
        QTest::newRow("disk keeps the pen") << int(GPX_MARKER_DISK) << 25 << 25;
        QTest::newRow("block keeps the pen") << int(GPX_MARKER_BLOCK) << 25 << 25;
        QTest::newRow("wide pen is a fifth") << int(GPX_MARKER_STAR9) << 25 << 5;
        QTest::newRow("narrow pen is thin") << int(GPX_MARKER_CIRCLE) << 4 << 1;
    }
    void markerPens()
    {
        QFETCH(int, marker);
        QFETCH(int, penWidth);
        QFETCH(int, usedWidth);
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, penWidth));
        RkGPXMarkerShape(RkGPXMarkerShapeEnum(marker)).configurePainter(&painter);
        QCOMPARE(painter.pen().width(), usedWidth);
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    }

    void diskAndCircleSizes()
    {
        const QColor stroke(Qt::red), fill(Qt::blue);
        auto render = [&](RkGPXMarkerShapeEnum marker) {
            QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(QPen(stroke, 4));
            painter.setBrush(fill);
            RkGPXMarkerShape(marker).draw(&painter, QPointF(50, 50), 10, 10);
            return image;
        };
        const QImage disk = render(GPX_MARKER_DISK);
        QVERIFY(isColour(disk, 50, 50, fill));
        QVERIFY(isColour(disk, 40, 50, stroke));  // the wide pen on the edge at 40
        QCOMPARE(disk.pixelColor(36, 50).alpha(), 0);
        const QImage circle = render(GPX_MARKER_CIRCLE);
        QVERIFY(isColour(circle, 40, 50, fill));  // the edge moved out to 38.4, with a thin pen
        QCOMPARE(circle.pixelColor(36, 50).alpha(), 0);
        QCOMPARE(circle.pixelColor(64, 50).alpha(), 0);
    }

    void icons()
    {
        QVERIFY(RkGPXMarkerShape(GPX_MARKER_UNKNOWN).createIcon(Qt::red, Qt::blue).isNull());
        QVERIFY(RkGPXMarkerShape(GPX_MARKER_ARROW).createIcon(Qt::red, Qt::blue).isNull());
        QVERIFY(!RkGPXMarkerShape(GPX_MARKER_RHOMBUS).createIcon(Qt::red, Qt::blue).isNull());
        const QImage star = RkGPXMarkerShape(GPX_MARKER_STAR6).createImage(QSize(20, 20), 12, Qt::red, Qt::blue);
        QCOMPARE(star.size(), QSize(32, 32));
        // Inner vertices straight below and above the centre, spikes to the sides.
        QVERIFY(isColour(star, 16, 16, Qt::blue));
        QVERIFY(isColour(star, 23, 15, Qt::blue));
        QCOMPARE(star.pixelColor(16, 26).alpha(), 0);
        QCOMPARE(star.pixelColor(16, 6).alpha(), 0);
    }

    void drawsEveryShapeInsideItsBox()
    {
        for (const RkGPXMarkerShape& marker : RkGPXMarkerShape::allPointShapes()) {
            QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(QPen(Qt::red, 2));
            painter.setBrush(Qt::blue);
            marker.draw(&painter, QPointF(30, 30), 10, 10);
            painter.end();
            QVERIFY2(image.pixelColor(30, 30).alpha() > 0, qPrintable(marker.encode()));
            QCOMPARE(image.pixelColor(5, 5).alpha(), 0);
            QCOMPARE(image.pixelColor(55, 55).alpha(), 0);
        }
    }
};

RK_REGISTER_TEST(TestRkGPXDisplayVocabulary)
#include "TestRkGPXDisplayVocabulary.moc"
