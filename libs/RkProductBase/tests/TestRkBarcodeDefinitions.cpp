#include <QDir>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "RkBarcodeDefinitionList.h"
#include "RkDirectoryConfig.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

RkBarcodeDefinition definition(int x, int y, const QString& image)
{
    return RkBarcodeDefinition(QRect(x, y, 10, 10), 0, image);
}
} // namespace

class TestRkBarcodeDefinitions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readElement()
    {
        QDomDocument document;
        const RkBarcodeDefinition plain =
            RkBarcodeDefinition::createFromProductsXML(parse(document, "<barcode/>"), RkDistanceUnit(UNIT_PIXEL));
        QCOMPARE(plain.rect(), QRect(1, 0, 1, 1));
        QCOMPARE(plain.pageNr(), 0);
        QCOMPARE(plain.imageName(), QStringLiteral("dummy-barcode.png"));
        QVERIFY(plain.isValid());

        const RkBarcodeDefinition mm = RkBarcodeDefinition::createFromProductsXML(
            parse(document, "<barcode position_x='10' position_y='50' width='30' height='15' pageNr='2' "
                            "image=' code.png '/>"),
            RkDistanceUnit(UNIT_MM));
        QCOMPARE(mm.rect(), QRect(100, 350, 300, 150));
        QCOMPARE(mm.pageNr(), 2);
        QCOMPARE(mm.imageName(), QStringLiteral("code.png"));
        QVERIFY(!RkBarcodeDefinition::createFromProductsXML(parse(document, "<barcode image=' '/>"),
                                                            RkDistanceUnit(UNIT_PIXEL))
                     .isValid());
    }

    void readLists()
    {
        QDomDocument document;
        const QDomElement barcodes = parse(
            document, "<barcodes><barcode pageNr='1'/><barcode width='0.5'/><other/><barcode pageNr='3'/></barcodes>");
        const RkBarcodeDefinitionList list =
            RkBarcodeDefinitionList::createFromProductsXML(barcodes, RkDistanceUnit(UNIT_PIXEL));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).pageNr(), 1);
        QCOMPARE(list.at(1).pageNr(), 3);
        QVERIFY(RkBarcodeDefinitionList::createFromDravo(parse(document, "<Barcode/>"), RkDistanceUnit(UNIT_PIXEL))
                    .isEmpty());
        QCOMPARE(list.barcodesOnPage(3).size(), 1);
        QVERIFY(list.barcodesOnPage(7).isEmpty());
    }

    void regionAndLookup()
    {
        RkBarcodeDefinitionList list;
        list << RkBarcodeDefinition(QRect(0, 0, 10, 10), 0, "a") << RkBarcodeDefinition(QRect(5, 5, 10, 10), 0, "b");
        const QRegion region = list.occupiedRegion();
        QVERIFY(region.contains(QPoint(1, 1)));
        QVERIFY(region.contains(QPoint(14, 14)));
        QVERIFY(!region.contains(QPoint(14, 1)));
        QVERIFY(!list.findDefinition(QRect(1, 1, 2, 2)).isValid());
        QCOMPARE(list.findDefinition(QRect(5, 5, 10, 10)).imageName(), QStringLiteral("b"));
    }

    void updateDefinitions()
    {
        RkBarcodeDefinitionList list;
        list << definition(0, 0, "A");
        RkBarcodeDefinitionList replacement;
        replacement << definition(0, 0, "B") << definition(0, 0, "B");
        list.updateDefinitions(replacement);
        QCOMPARE(list, RkBarcodeDefinitionList({definition(0, 0, "B")}));
        list.updateDefinitions(replacement);
        QCOMPARE(list.size(), 1);
        list.updateDefinitions(RkBarcodeDefinitionList({definition(50, 50, "C")}));
        QCOMPARE(list, RkBarcodeDefinitionList({definition(0, 0, "B"), definition(50, 50, "C")}));
    }

    // The image name comes from downloaded product data: only a plain file name
    // in the placeholder folder is loaded.
    void placeholderImageIsConfined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        QTest::newRow("plain name") << "code.png" << true;
        QTest::newRow("parent folder") << "../secret.png" << false;
        QTest::newRow("absolute") << "@SECRET@" << false;
        QTest::newRow("sub folder") << "sub/code.png" << false;
        QTest::newRow("missing") << "absent.png" << false;
    }
    void placeholderImageIsConfined()
    {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        QTemporaryDir resources;
        QVERIFY(QDir(resources.path()).mkpath("icons/vurerode/sub"));
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(resources.filePath("icons/vurerode/code.png")));
        QVERIFY(image.save(resources.filePath("icons/vurerode/sub/code.png")));
        QVERIFY(image.save(resources.filePath("icons/secret.png")));
        const QString previous = RkDirectoryConfig::instance()->resourcePath();
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(resources.path()));
        name.replace("@SECRET@", resources.filePath("icons/secret.png"));
        const QImage loaded = RkBarcodeDefinition(QRect(0, 0, 5, 5), 0, name).image();
        RkDirectoryConfig::instance()->setResourcePath(previous);
        QCOMPARE(!loaded.isNull(), loads);
    }
};

RK_REGISTER_TEST(TestRkBarcodeDefinitions)
#include "TestRkBarcodeDefinitions.moc"
