#include <QTest>
#include <cmath>

#include "RkRectangle.h"
#include "RkStretchFactor.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
using RkTestHelpers::near;
QString text(const QRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestRkRectangle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsAndMinimum()
    {
        RkRectangle r;
        QCOMPARE(r.rectangle(), QRectF());
        QCOMPARE(r.rotation().degrees(), 0);
        QVERIFY(!r.hasMinimumSize());
        QCOMPARE(r.minimumDiagonal(), RkRectangle::NO_MINIMUM);
        r.setMinimumSize(QSizeF(3, 4));
        QVERIFY(r.hasMinimumSize());
        QCOMPARE(r.minimumDiagonal(), 5.0);
        r.setUnlimitedSize();
        QVERIFY(!r.hasMinimumSize());
        QVERIFY(r == RkRectangle());
        QVERIFY(RkRectangle(QRectF(0, 0, 1, 1), 90) != RkRectangle(QRectF(0, 0, 1, 1), 0));
        // Fuzzy, but not too fuzzy.
        QVERIFY(RkRectangle(QRectF(0, 0, 1, 1), 0) == RkRectangle(QRectF(1e-13, 0, 1, 1), 0));
        QVERIFY(RkRectangle(QRectF(0, 0, 1, 1), 0) != RkRectangle(QRectF(1e-6, 0, 1, 1), 0));
    }

    void effectiveCornersOfATurnedRectangle()
    {
        const RkRectangle r(QRectF(0, 0, 100, 50), 90);
        QCOMPARE(r.center(), QPointF(50, 25));
        QVERIFY(near(r.effectiveTopLeft(), QPointF(75, -25)));
        QVERIFY(near(r.effectiveTopRight(), QPointF(75, 75)));
        QVERIFY(near(r.effectiveBottomRight(), QPointF(25, 75)));
        QVERIFY(near(r.effectiveBottomLeft(), QPointF(25, -25)));
        QVERIFY(near(r.corner(TopLeft), r.effectiveTopLeft()));
        QCOMPARE(r.cornerUnrotated(BottomRight), QPointF(100, 50));
        QCOMPARE(r.cornerInRectangleCoordinates(Left), QPointF(-50, 0));
        QCOMPARE(r.cornerInRectangleCoordinates(NoVertex), QPointF(0, 0));
        // The matrix and the point turn agree.
        QVERIFY(near(r.rotationMatrix().map(QPointF(1, 0)), r.applyRotation(QPointF(1, 0))));
        QVERIFY(near(r.rotatebackwards(r.applyRotation(QPointF(3, 7))), QPointF(3, 7)));
        QCOMPARE(r.applyRotation(QPointF()), QPointF());
    }

    void nonCornerVertexWarns()
    {
        RkRectangle r(QRectF(0, 0, 10, 10), 0);
        QTest::ignoreMessage(QtWarningMsg, "default case branch should never be executed !");
        QCOMPARE(r.corner(Top), QPointF());
        QTest::ignoreMessage(QtWarningMsg, "const, default case branch should never be executed !");
        QCOMPARE(r.cornerUnrotated(Left), QPointF());
        QTest::ignoreMessage(QtWarningMsg, "default case branch should never be executed !");
        r.setCorner(QPointF(3, 3), NoVertex);
        QCOMPARE(r.rectangle(), QRectF(0, 0, 10, 10));
    }

    void polygon()
    {
        QVERIFY(RkRectangle(QRectF(0, 0, 0, 5), 30).polygon().isEmpty());
        const RkRectangle r(QRectF(0, 0, 100, 50), 90);
        const QPolygonF p = r.polygon();
        QCOMPARE(p.size(), 5);
        QCOMPARE(p.first(), p.last());
        QVERIFY(near(p.at(0), r.effectiveTopLeft()));
        QVERIFY(near(p.at(1), r.effectiveTopRight()));
        QVERIFY(near(p.at(2), r.effectiveBottomRight()));
        QVERIFY(near(p.at(3), r.effectiveBottomLeft()));
    }

    void setCorner_data()
    {
        QTest::addColumn<int>("vertex");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("top left") << int(TopLeft) << QPointF(10, 5) << QRectF(10, 5, 90, 45);
        QTest::newRow("top right") << int(TopRight) << QPointF(110, 5) << QRectF(0, 5, 110, 45);
        QTest::newRow("bottom right") << int(BottomRight) << QPointF(80, 60) << QRectF(0, 0, 80, 60);
        QTest::newRow("bottom left") << int(BottomLeft) << QPointF(-10, 40) << QRectF(-10, 0, 110, 40);
    }
    void setCorner()
    {
        QFETCH(int, vertex);
        QFETCH(QPointF, point);
        QFETCH(QRectF, expected);
        RkRectangle r(QRectF(0, 0, 100, 50), 0);
        r.setCorner(point, RkRectangleVertexEnum(vertex));
        QVERIFY2(near(r.rectangle(), expected), qPrintable(text(r.rectangle())));
    }

    void resizeWithMinimum_data()
    {
        QTest::addColumn<int>("vertex");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<bool>("whole");
        const QSizeF none(RkRectangle::NO_MINIMUM, RkRectangle::NO_MINIMUM);
        QTest::newRow("top left free") << int(TopLeft) << QPointF(10, 5) << none << QRectF(10, 5, 90, 45) << true;
        QTest::newRow("top left clamped") << int(TopLeft) << QPointF(10, 5) << QSizeF(95, 10)
                                          << QRectF(5, 5, 95, 45) << false;
        QTest::newRow("top right clamped") << int(TopRight) << QPointF(-30, 45) << QSizeF(80, 20)
                                           << QRectF(0, 30, 80, 20) << false;
        QTest::newRow("bottom right clamped") << int(BottomRight) << QPointF(-90, -45) << QSizeF(20, 10)
                                              << QRectF(0, 0, 20, 10) << false;
        QTest::newRow("bottom left clamped") << int(BottomLeft) << QPointF(95, 0) << QSizeF(20, 10)
                                             << QRectF(80, 0, 20, 50) << false;
        QTest::newRow("growing is never clamped") << int(BottomLeft) << QPointF(-10, 10) << QSizeF(95, 45)
                                                  << QRectF(-10, 0, 110, 60) << true;
        QTest::newRow("top drops x") << int(Top) << QPointF(7, 3) << none << QRectF(0, 3, 100, 47) << true;
        QTest::newRow("bottom drops x") << int(Bottom) << QPointF(7, 3) << none << QRectF(0, 0, 100, 53) << true;
        QTest::newRow("left drops y") << int(Left) << QPointF(4, 9) << none << QRectF(4, 0, 96, 50) << true;
        QTest::newRow("right drops y") << int(Right) << QPointF(4, 9) << none << QRectF(0, 0, 104, 50) << true;
        QTest::newRow("right clamped") << int(Right) << QPointF(-90, 9) << QSizeF(30, 5) << QRectF(0, 0, 30, 50)
                                       << false;
        QTest::newRow("no vertex") << int(NoVertex) << QPointF(4, 9) << none << QRectF(0, 0, 100, 50) << true;
    }
    void resizeWithMinimum()
    {
        QFETCH(int, vertex);
        QFETCH(QPointF, offset);
        QFETCH(QSizeF, minimum);
        QFETCH(QRectF, expected);
        QFETCH(bool, whole);
        RkRectangle r(QRectF(0, 0, 100, 50), 0);
        r.setMinimumSize(minimum);
        QCOMPARE(r.resize(RkRectangleVertexEnum(vertex), offset, false), whole);
        QVERIFY2(near(r.rectangle(), expected), qPrintable(text(r.rectangle())));
    }

    void turnedResizeKeepsTheOppositeCorner()
    {
        RkRectangle r(QRectF(0, 0, 100, 50), 90);
        const QPointF topLeft = r.effectiveTopLeft();
        const QPointF centre = r.center();
        QVERIFY(r.resizeBottomRight(QPointF(10, 0)));
        QVERIFY(near(r.rectangle(), QRectF(r.rectangle().topLeft(), QSizeF(110, 50))));
        QVERIFY(near(r.center() - centre, QPointF(0, 5)));
        QVERIFY(near(r.effectiveTopLeft(), topLeft));

        // Every corner, turned by an odd angle, keeps its opposite corner.
        for (int vertex : {int(TopLeft), int(TopRight), int(BottomRight), int(BottomLeft)}) {
            RkRectangle turned(QRectF(10, 20, 80, 40), 33);
            const RkRectangleVertex v = RkRectangleVertexEnum(vertex);
            const QPointF opposite = turned.corner(v.oppositeVertex());
            turned.moveCorner(QPointF(6, -4), v);
            QVERIFY(near(turned.corner(v.oppositeVertex()), opposite));
        }
    }

    void proportional()
    {
        RkRectangle r(QRectF(0, 0, 100, 50), 0);
        QVERIFY(r.resize(BottomRight, QPointF(20, 3), true));
        QCOMPARE(r.rectangle().topLeft(), QPointF(0, 0));
        QVERIFY(qFuzzyCompare(r.rectangle().width() / r.rectangle().height(), 2.0));

        RkRectangle limited(QRectF(0, 0, 100, 50), 0);
        limited.setMinimumSize(QSizeF(40, 20));
        QVERIFY(!limited.resize(BottomRight, QPointF(-1000, -1000), true));
        QVERIFY(std::abs(limited.diagonal() - std::sqrt(2000.0)) < 1e-9);
        QVERIFY(near(limited.rectangle().topLeft(), QPointF(0, 0)));
        QVERIFY(qFuzzyCompare(limited.rectangle().width() / limited.rectangle().height(), 2.0));

        // Turned: the opposite corner stays and the ratio holds.
        RkRectangle turned(QRectF(0, 0, 100, 50), 90);
        const QPointF opposite = turned.effectiveBottomRight();
        QVERIFY(turned.resizeCornerProportional(QPointF(-10, -5), TopLeft));
        QVERIFY(near(turned.effectiveBottomRight(), opposite));
        QVERIFY(std::abs(turned.rectangle().width() - 110) < 1e-9);
        QVERIFY(std::abs(turned.rectangle().height() - 55) < 1e-9);
    }

    void symmetrical()
    {
        RkRectangle r(QRectF(0, 0, 100, 50), 0);
        QVERIFY(r.symmetricalResize(Right, QPointF(5, 0)));
        QVERIFY2(near(r.rectangle(), QRectF(-5, 0, 110, 50)), qPrintable(text(r.rectangle())));
        RkRectangle turned(QRectF(0, 0, 100, 50), 45);
        turned.symmetricalResize(BottomRight, QPointF(10, 5));
        QVERIFY(near(turned.center(), QPointF(50, 25)));
        QVERIFY(std::abs(turned.rectangle().width() - 120) < 1e-9);
    }

    void upperEdgeAndDiagonal()
    {
        QVERIFY(RkRectangle(QRectF(), 45).topOrBottomFormsUpperEdge());
        QVERIFY(!RkRectangle(QRectF(), 46).topOrBottomFormsUpperEdge());
        QVERIFY(!RkRectangle(QRectF(), 314).topOrBottomFormsUpperEdge());
        QVERIFY(RkRectangle(QRectF(), 180).topOrBottomFormsUpperEdge());
        QCOMPARE(RkRectangle(QRectF(0, 0, 3, 4), 0).diagonal(), 5.0);
        RkRectangle moved(QRectF(0, 0, 3, 4), 0);
        moved.translate(QPointF(2, -1));
        QCOMPARE(moved.rectangle(), QRectF(2, -1, 3, 4));
    }

    void debugOutput()
    {
        QString out;
        QDebug(&out) << RkRectangle(QRectF(1, 2, 3, 4), 0);
        QVERIFY2(out.startsWith("topleft= QPointF(1,2) size = QSizeF(3, 4)"), qPrintable(out));
    }

    void vertices()
    {
        QCOMPARE(RkRectangleVertex(Left).oppositeVertex().toEnum(), Right);
        QCOMPARE(RkRectangleVertex(TopLeft).oppositeVertex().toEnum(), BottomRight);
        QCOMPARE(RkRectangleVertex().oppositeVertex().toEnum(), NoVertex);
        QVERIFY(!RkRectangleVertex(Top).isCorner());
        QVERIFY(RkRectangleVertex(BottomLeft).isCorner());
        QVERIFY(!RkRectangleVertex().isCorner());
    }

    void stretchFactor()
    {
        const RkStretchFactor f = RkStretchFactor::forConversion(QSizeF(200, 100), QSizeF(100, 100));
        QCOMPARE(f, RkStretchFactor(0.5, 1));
        QCOMPARE(f.toPropotionalMin(), RkStretchFactor(0.5, 0.5));
        QCOMPARE(f.compress(QPointF(10, 10)), QPointF(20, 10));
        QCOMPARE(f.stretch(QSizeF(10, 10)), QSizeF(5, 10));
        QCOMPARE(f.min(), 0.5);
        QCOMPARE(f.max(), 1.0);
        QCOMPARE(RkStretchFactor(), RkStretchFactor(QSizeF(1, 1)));
        QCOMPARE(RkStretchFactor(QPointF(2, 3)).y(), 3.0);
        QVERIFY(RkStretchFactor(0, 1) == RkStretchFactor(1e-13, 1));
        QVERIFY(RkStretchFactor(0.5, 1) != RkStretchFactor(0.5001, 1));
    }
};

RK_REGISTER_TEST(TestRkRectangle)
#include "TestRkRectangle.moc"
