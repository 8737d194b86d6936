#include <QPainter>
#include <QTest>

#include "RkCornersConfiguration.h"
#include "RkEnumTableRows.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkDistance px(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

QList<QPointF> points(const QPainterPath& path)
{
    QList<QPointF> result;
    for (int i = 0; i < path.elementCount(); ++i)
        result.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return result;
}
} // namespace

class TestRkCornersConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerKeys_data()
    {
        addEnumTableRows({
            {"center", 16, true},
            {"top-left", 1, true},
            {"top-right", 4, true},
            {"bottom-left", 2, true},
            {"bottom-right", 8, true},
            {"left", 0, false},
        });
    }
    void cornerKeys() { checkEnumTableRow<RkCorner>(); }

    void shapeKeys_data()
    {
        addEnumTableRows({
            {"default", 1, true},
            {"square", 1, false},
            {"convex", 2, true},
            {"concave", 4, true},
            {"bevelled", 8, true},
            {"notched", 16, true},
            {"round", 0, false},
        });
    }
    void shapeKeys() { checkEnumTableRow<RkCornerShape>(); }

    void defaultIsVoidUntilEnabled()
    {
        RkCornersConfiguration corners;
        QVERIFY(corners.isVoid());
        QVERIFY(corners.createAlphaMask(QSizeF(100, 60), QSize(100, 60)).isNull());
        QDomDocument document;
        QDomElement decoration = document.createElement(QStringLiteral("decoration"));
        QVERIFY(corners.toXml(decoration).isNull());
        QVERIFY(!decoration.hasChildNodes());

        corners.setEnabled(true);
        QVERIFY(!corners.isVoid());
        const QDomElement written = corners.toXml(decoration);
        QCOMPARE(written.attribute(QStringLiteral("enabled")), QStringLiteral("yes"));
        const QDomNodeList children = written.elementsByTagName(QStringLiteral("corner"));
        QCOMPARE(children.size(), 4);
        for (int i = 0; i < children.size(); ++i) {
            QCOMPARE(children.at(i).toElement().attribute(QStringLiteral("length")), QStringLiteral("50"));
            QCOMPARE(children.at(i).toElement().attribute(QStringLiteral("shape")), QStringLiteral("convex"));
        }
    }

    void squareOrEmptyCornersAreVoid()
    {
        RkCornersConfiguration corners;
        corners.setEnabled(true);
        corners.setShape(CornerTopLeft, RkCornerShape(QStringLiteral("square")));
        corners.setShape(CornerTopRight, CornerShapeDefault);
        corners.setExtent(CornerBottomLeft, RkDistance());
        corners.setExtent(CornerBottomRight, RkDistance());
        QVERIFY(corners.isVoid());
    }

    // The corners element of project files: read, written back, read again.
    void readAndWriteBack()
    {
        QDomDocument document;
        const QDomElement area = parse(document, QStringLiteral(
            "<decoration><corners enabled='yes'>"
            "<corner where='top-left' shape='concave' length='30'/>"
            "<corner where='bottom-right' shape='square' length='20'/>"
            "</corners></decoration>"));
        const RkCornersConfiguration corners = RkCornersConfiguration::createFromXML(area);
        QVERIFY(corners.isEnabled());
        QCOMPARE(corners.shape(CornerTopLeft).encode(), QStringLiteral("concave"));
        QCOMPARE(corners.extent(CornerTopLeft).value(UNIT_PIXEL), 30.0);
        QCOMPARE(corners.shape(CornerTopRight).encode(), QStringLiteral("convex"));
        QCOMPARE(corners.extent(CornerBottomLeft).value(UNIT_PIXEL), 50.0);

        QDomDocument out;
        QDomElement decoration = out.createElement(QStringLiteral("decoration"));
        out.appendChild(decoration);
        corners.toXml(decoration);
        bool sawSquare = false;
        const QDomNodeList written = decoration.elementsByTagName(QStringLiteral("corner"));
        for (int i = 0; i < written.size(); ++i) {
            const QDomElement corner = written.at(i).toElement();
            if (corner.attribute(QStringLiteral("where")) == QLatin1String("bottom-right")) {
                QCOMPARE(corner.attribute(QStringLiteral("shape")), QStringLiteral("default"));
                sawSquare = true;
            }
        }
        QVERIFY(sawSquare);
        QCOMPARE(RkCornersConfiguration::createFromXML(decoration), corners);
    }

    void alphaMaskCapsCornersAtHalfTheShorterSide()
    {
        RkCornersConfiguration corners;
        corners.setEnabled(true);
        const QImage mask = corners.createAlphaMask(QSizeF(100, 60), QSize(100, 60));
        QCOMPARE(mask.size(), QSize(100, 60));
        QCOMPARE(mask.pixelColor(50, 30), QColor(Qt::black));
        QCOMPARE(mask.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(5, 5), QColor(Qt::white));
        // Inside the arc of radius 30 about (30, 30), outside the uncapped one of
        // radius 50 about (50, 50).
        QCOMPARE(mask.pixelColor(5, 25), QColor(Qt::black));
        // Twice the pixels per unit: the same shape on a finer grid.
        const QImage fine = corners.createAlphaMask(QSizeF(100, 60), QSize(200, 120));
        QCOMPARE(fine.pixelColor(100, 60), QColor(Qt::black));
        QCOMPARE(fine.pixelColor(1, 1), QColor(Qt::white));
    }

    void alphaMaskOfEmptySizeIsNull_data()
    {
        QTest::addColumn<QSizeF>("logical");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("zero logical width") << QSizeF(0, 60) << QSize(100, 60);
        QTest::newRow("zero logical size") << QSizeF(0, 0) << QSize(100, 60);
        QTest::newRow("zero pixels") << QSizeF(100, 60) << QSize(0, 0);
    }
    void alphaMaskOfEmptySizeIsNull()
    {
        QFETCH(QSizeF, logical);
        QFETCH(QSize, pixels);
        RkCornersConfiguration corners;
        corners.setEnabled(true);
        QVERIFY(corners.createAlphaMask(logical, pixels).isNull());
    }

    void cornerPaths()
    {
        const RkCornerShape convex(CornerShapeConvex);
        QCOMPARE(points(convex.createPath(QRectF(0, 0, 0, 0), true, 1)),
                 (QList<QPointF>{QPointF(0, 2), QPointF(0, 0), QPointF(2, 0)}));
        QCOMPARE(points(convex.createPath(QRectF(0, 0, 0, 0), true, 0)),
                 (QList<QPointF>{QPointF(0, 1), QPointF(0, 0), QPointF(1, 0)}));
        const QPainterPath bevel = RkCornerShape(CornerShapeBevelled).createPath(QRectF(0, 0, 10, 10), true, 0);
        QCOMPARE(points(bevel), (QList<QPointF>{QPointF(0, 10), QPointF(10, 0)}));
        // A concave corner as deep as its extent falls back to the 1 x 1 ellipse.
        const QPainterPath concave = RkCornerShape(CornerShapeConcave).createPath(QRectF(0, 0, 10, 10), true, 10);
        QCOMPARE(concave.currentPosition(), QPointF(10.5, 0));
        QVERIFY(!RkCornerShape().badRadiusWidthRatio(100, 84));
        QVERIFY(RkCornerShape().badRadiusWidthRatio(100, 85));
    }

    void transforms()
    {
        const QTransform topRight = RkCorner(CornerTopRight).createTransform(QSizeF(20, 10));
        QCOMPARE(topRight.map(QPointF(0, 0)), QPointF(20, 0));
        QCOMPARE(topRight.map(QPointF(0, 5)), QPointF(15, 0));
        QCOMPARE(RkCorner(CornerBottomRight).createTransform(QSizeF(20, 10)).map(QPointF(1, 1)), QPointF(19, 9));
        QCOMPARE(RkCorner(CornerBottomLeft).createTransform(QSizeF(20, 10)).map(QPointF(1, 1)), QPointF(1, 9));
    }

    void drawCapsAtMaximum()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setBrush(Qt::black);
            RkCornerConfiguration(CornerShapeNotched, px(50)).draw(&painter, 20, 1, false);
            RkCornerConfiguration(CornerShapeDefault, px(50)).draw(&painter, 40, 1, false);
        }
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::black));
        QCOMPARE(image.pixelColor(21, 21), QColor(Qt::white));
    }
};

RK_REGISTER_TEST(TestRkCornersConfiguration)
#include "TestRkCornersConfiguration.moc"
