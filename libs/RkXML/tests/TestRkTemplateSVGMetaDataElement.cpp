#include <QTest>

#include "RkTemplateSVGMetaDataElement.h"
#include "RkTestRegistry.h"

class TestRkTemplateSVGMetaDataElement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void metaDataElement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("subcategory") << "vebo:subcategory" << 1;
        QTest::newRow("category") << "vebo:category" << 17;
        QTest::newRow("logo in capitals") << "VEBO:LOGO" << 20;
        QTest::newRow("holidays") << "zep-holidays" << 16;
        QTest::newRow("holidays with colon") << "zep:holidays" << 0;
        QTest::newRow("design element id mixed case") << " vebo:designelementid " << 9;
        QTest::newRow("duplicate") << "vebo:duplicate-of" << 14;
        QTest::newRow("page type") << "vebo:pagetype" << 19;
        QTest::newRow("variant") << "vebo:product_variant" << 18;
        QTest::newRow("unknown") << "vebo:something" << 0;
        QTest::newRow("comma list ors") << "vebo:product,vebo:rotation" << 10;
    }

    void metaDataElement()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkTemplateSVGMetaDataElement(text).value()), value);
    }

    void metaDataElementRoundTrip()
    {
        // Every value 1..20 has exactly its one keyword, written as listed.
        for (int value = 1; value <= 20; ++value) {
            const RkTemplateSVGMetaDataElement element{RkTemplateSVGMetaDataElementEnum(value)};
            const QString keyword = element.encode();
            QVERIFY2(!keyword.isEmpty(), qPrintable(QString::number(value)));
            QCOMPARE(int(RkTemplateSVGMetaDataElement(keyword).value()), value);
        }
        QCOMPARE(RkTemplateSVGMetaDataElement(SVG_META_DESIGN_ELEMENT_ID).encode(), QString("vebo:designElementId"));
        QCOMPARE(RkTemplateSVGMetaDataElement(SVG_META_NONE).encode(), QString());
    }
};

RK_REGISTER_TEST(TestRkTemplateSVGMetaDataElement)
#include "TestRkTemplateSVGMetaDataElement.moc"
