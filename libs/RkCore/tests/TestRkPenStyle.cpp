#include <QDomDocument>
#include <QTest>

#include "RkPenStyle.h"
#include "RkTestRegistry.h"

class TestRkPenStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unknownTextWarns()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^undecodable: \"wavy\""));
        QCOMPARE(RkPenStyle(QString("wavy")).value(), Qt::SolidLine);
    }

    void validity()
    {
        QVERIFY(!RkPenStyle(Qt::NoPen).isValid());
        QVERIFY(RkPenStyle().isValid());
        QCOMPARE(RkPenStyle().value(), Qt::SolidLine);
    }

    void xml()
    {
        QDomDocument document;
        QDomElement element = document.createElement("track");
        RkPenStyle(Qt::DotLine).toXml(element);
        QCOMPARE(element.attribute("penstyle"), QString("dot"));
        QCOMPARE(RkPenStyle::fromXml(element).value(), Qt::DotLine);
        QCOMPARE(RkPenStyle::fromXml(document.createElement("track")).value(), Qt::SolidLine);
        RkPenStyle(Qt::DashDotDotLine).toXml(element);
        QCOMPARE(element.attribute("penstyle"), QString("dash-dot-dot"));
    }

    void pen()
    {
        QPen pen(Qt::red);
        RkPenStyle(Qt::DashLine).modifyPen(pen);
        QCOMPARE(pen.style(), Qt::DashLine);
        QCOMPARE(pen.color(), QColor(Qt::red));
    }

    void preview()
    {
        const QImage solid = RkPenStyle(Qt::SolidLine).createImage(QSize(60, 21));
        QCOMPARE(solid.size(), QSize(60, 21));
        QCOMPARE(solid.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(solid.pixel(30, 0)), 0);
        QCOMPARE(solid.pixel(30, 10), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(solid.pixel(30, 7)), 255); // six pixels wide: rows 7 to 12
        QCOMPARE(qAlpha(solid.pixel(30, 14)), 0);
        // A dotted line leaves gaps along the middle; a solid one does not.
        const QImage dotted = RkPenStyle(Qt::DotLine).createImage(QSize(60, 21));
        int clear = 0;
        for (int x = 5; x < 55; ++x)
            clear += qAlpha(dotted.pixel(x, 10)) == 0 ? 1 : 0;
        QVERIFY(clear > 10);
        QVERIFY(!RkPenStyle(Qt::DashLine).createExampleIcon(QSize(40, 10)).isNull());
    }

    void debugOutput()
    {
        QString out;
        QDebug(&out) << RkPenStyle(Qt::DashDotLine);
        QCOMPARE(out, QString("\"dash-dot\" "));
    }
};

RK_REGISTER_TEST(TestRkPenStyle)
#include "TestRkPenStyle.moc"
