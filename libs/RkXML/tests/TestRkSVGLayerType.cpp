#include <QTest>

#include "RkSVGLayerType.h"
#include "RkTestRegistry.h"

class TestRkSVGLayerType : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layerType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("render") << "render" << 2;
        QTest::newRow("capitals and blanks") << "  RENDER \t" << 2;
        QTest::newRow("transfer and reference") << "transfer,reference" << 5;
        QTest::newRow("transfer and reference with blank") << "transfer, reference" << 5;
        QTest::newRow("transfer and render") << "Transfer,render" << 3;
        QTest::newRow("render twice") << "render,render" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "background" << 0;
        QTest::newRow("render and unknown") << "render,background" << 2;
        QTest::newRow("trailing comma") << "reference," << 4;
    }

    void layerType()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkSVGLayerType(text).value()), value);
    }

    void layerTypeEncodes()
    {
        QCOMPARE(RkSVGLayerType(SVG_LAYER_RENDER).encode(), QString("render"));
        QCOMPARE(RkSVGLayerType(SVG_LAYER_TRANSFER).encode(), QString("transfer"));
        QCOMPARE(RkSVGLayerType(SVG_LAYER_REFERENCE).encode(), QString("reference"));
        QCOMPARE(RkSVGLayerType(RkSVGLayerTypeEnum(5)).encodeCSV(), QString("transfer, reference"));
        QVERIFY(!RkSVGLayerType(QString("nothing")).isValid());
    }
};

RK_REGISTER_TEST(TestRkSVGLayerType)
#include "TestRkSVGLayerType.moc"
