#include <QDomDocument>
#include <QTest>

#include "RkRelativePinAnchorPoint.h"
#include "RkTestRegistry.h"

class TestRkRelativePinAnchorPoint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("valid");
        // A null text stands for a missing attribute.
        QTest::newRow("missing") << QString() << QString() << QPointF(-1, -1) << false;
        QTest::newRow("only x") << "0.5" << QString() << QPointF(0.5, -1) << false;
        QTest::newRow("bottom centre") << "0.5" << "1" << QPointF(0.5, 1) << true;
        QTest::newRow("both ends count") << "0" << "1" << QPointF(0, 1) << true;
        QTest::newRow("just outside") << "1.0" << "1.0001" << QPointF(1, 1.0001) << false;
        QTest::newRow("negative") << "-0.01" << "0.5" << QPointF(-0.01, 0.5) << false;
        QTest::newRow("letters read as 0") << "abc" << "0.25" << QPointF(0, 0.25) << true;
        QTest::newRow("decimal comma is no number") << "0,5" << "0.5" << QPointF(0, 0.5) << true;
        QTest::newRow("blanks trimmed") << " 0.75 " << "0.5" << QPointF(0.75, 0.5) << true;
    }
    void decode()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QPointF, point);
        QFETCH(bool, valid);
        QDomDocument document;
        QDomElement element = document.createElement("svg");
        if (!x.isNull())
            element.setAttribute("anchor_x", x);
        if (!y.isNull())
            element.setAttribute("anchor_y", y);
        const RkRelativePinAnchorPoint anchor = RkRelativePinAnchorPoint::decode(element);
        QCOMPARE(anchor.point(), point);
        QCOMPARE(anchor.isValid(), valid);
    }

    void namedAnchors()
    {
        QVERIFY(!RkRelativePinAnchorPoint().isValid());
        QCOMPARE(RkRelativePinAnchorPoint().point(), QPointF(-1, -1));
        QCOMPARE(RkRelativePinAnchorPoint::topLeft().point(), QPointF(0, 0));
        QCOMPARE(RkRelativePinAnchorPoint::bottomCenter().point(), QPointF(0.5, 1));
        QCOMPARE(RkRelativePinAnchorPoint::bottomRight().point(), QPointF(1, 1));
        QCOMPARE(RkRelativePinAnchorPoint::center().expanded(QSizeF(200, 100)), QPointF(100, 50));
        QCOMPARE(RkRelativePinAnchorPoint::bottomRight().expanded(QSizeF(30, 40)), QPointF(30, 40));
    }

    void debugOutput()
    {
        QString text;
        QDebug(&text) << RkRelativePinAnchorPoint::bottomCenter();
        QCOMPARE(text.trimmed(), QString("relative QPointF(0.5,1)"));
    }
};

RK_REGISTER_TEST(TestRkRelativePinAnchorPoint)
#include "TestRkRelativePinAnchorPoint.moc"
