#include <QThread>
#include <QTest>
#include <QUrlQuery>

#include "RkArticleClassPropertyManager.h"
#include "RkFotoBookShape.h"
#include "RkPaperAndBinding.h"
#include "RkPreview3DDescription.h"
#include "RkProductClassificationManager.h"
#include "RkProductCoordinates.h"
#include "RkProductXml.h"
#include "RkProductionExtraPageGroupList.h"
#include "RkTestRegistry.h"

namespace {
RkProductClassification classification(const QString& name, const QString& cm, const QString& inch,
                                       const QString& group)
{
    return RkProductClassification(RkProductXml(QStringLiteral("<product name='%1'><classification cm='%2' inch='%3' "
                                                               "group='%4'/></product>")
                                                    .arg(name, cm, inch, group))
                                       .root());
}

QStringList queryKeys(const QUrl& url)
{
    QStringList keys;
    for (const auto& item : QUrlQuery(url).queryItems())
        keys << item.first;
    return keys;
}
} // namespace

class TestRkClassificationAndPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void classificationSizes()
    {
        const RkProductClassification poster = classification("P60", "60x40", "24x16", "Leinwand");
        QCOMPARE(poster.dimensions(RkDistanceUnit(UNIT_CM)), QSize(60, 40));
        QCOMPARE(poster.dimensions(RkDistanceUnit(UNIT_INCH)), QSize(24, 16));
        QCOMPARE(poster.areaSize(), 2400);
        QVERIFY(qAbs(poster.sizeDiagonal() - 72.111) < 0.01);
        QCOMPARE(poster.sizeNameWithUnit(RkDistanceUnit(UNIT_INCH)), QStringLiteral("24x16 in"));
        QCOMPARE(classification("A", "60 X 40", "", "").dimensions(RkDistanceUnit(UNIT_CM)), QSize(60, 40));
        QCOMPARE(classification("A", "60x40x2", "24x16", "").dimensions(RkDistanceUnit(UNIT_INCH)), QSize(-1, -1));
        QCOMPARE(classification("A", "60", "", "").dimensions(RkDistanceUnit(UNIT_CM)), QSize(0, 0));
        QCOMPARE(classification("A", "60x40", "", "").dimensions(RkDistanceUnit(UNIT_INCH)), QSize(-1, -1));
    }

    void groups()
    {
        QCOMPARE(RkProductClassificationGroup("Leinwand").visibleDescription(), QStringLiteral("Fotoleinwand"));
        QCOMPARE(RkProductClassificationGroup("leinwand").visibleDescription(), QString());
        QVERIFY(RkProductClassificationGroup("Gallery Print digital").canCustomFormat());
        QVERIFY(!RkProductClassificationGroup("Gallery Print digital").canCustomFormat("Poster"));
        // A key once read as Latin-1 from UTF-8 bytes is repaired.
        const QString broken = QString::fromLatin1(QStringLiteral("Grün").toUtf8());
        QCOMPARE(classification("A", "", "", broken).group().value(), QStringLiteral("Grün"));
    }

    void manager()
    {
        const RkProductClassificationManager manager({
            classification("S", "30x20", "12x8", "Leinwand"),
            classification("M", "60x40", "24x16", "Leinwand"),
            classification("M2", "60x40", "24x16", "Leinwand"),
            classification("X", "90x60", "36x24", "Poster"),
        });
        QCOMPARE(manager.closestProduct(RkProductType("X"), "Leinwand").toString(), QStringLiteral("M"));
        QCOMPARE(manager.closestProduct(RkProductType("none"), "Leinwand").toString(), QStringLiteral("S"));
        QVERIFY(!manager.closestProduct(RkProductType("X"), "Holz").isValid());
        QCOMPARE(manager.type(RkProductClassificationGroup("Leinwand"), "24x16", RkDistanceUnit(UNIT_INCH)).toString(),
                 QStringLiteral("M"));
        QCOMPARE(manager.classificationName(RkProductType("X"), RkDistanceUnit(UNIT_CM)), QStringLiteral("90x60"));
        QCOMPARE(manager.classificationNames(RkProductClassificationGroup("Leinwand"), RkDistanceUnit(UNIT_CM)),
                 QStringList({"30x20", "60x40"}));
        QCOMPARE(manager.classificationGroups().size(), 2);
    }

    void shapes()
    {
        const RkSpaceMagnitude a4(SpaceMagnitude600);
        QCOMPARE(RkFotoBookShape::createFromArticleProperties(a4, RkOrientation(OrientationLandscape)).value(),
                 FotoBookShapeA4Landscape);
        QCOMPARE(RkFotoBookShape::createFromArticleProperties(a4, RkOrientation(OrientationPortrait)).value(),
                 FotoBookShapeA4);
        QCOMPARE(RkFotoBookShape::createFromArticleProperties(a4, RkOrientation(OrientationSquare)).value(),
                 FotoBookShapeUnknown);
        QCOMPARE(RkFotoBookShape::createFromArticleProperties(RkSpaceMagnitude(SpaceMagnitude900),
                                                              RkOrientation(OrientationLandscape))
                     .value(),
                 FotoBookShapeUnknown);
        QCOMPARE(RkFotoBookShape(FotoBookShapeA4).completeDescription(),
                 QStringLiteral("VEBO VODIDEVO Groß (ca. 21 x 28 cm)"));
        QCOMPARE(RkFotoBookShape(FotoBookShapeUnknown).completeDescription(), QStringLiteral("VEBO VODIDEVO  "));
        QCOMPARE(RkFotoBookShape(RkFotoBookShapeEnum(3)).size(), QString());
    }

    // A product with a 3-D preview has it: the element is read at construction.
    void previewReadAtConstruction()
    {
        const RkPreview3DDescription preview(RkProductXml(
            "<product><preview3D><mesh file='mug.obj' flipY='true'/><camera><position x='1' y='2' z='3'/>"
            "<lookAt x='0.1234567'/></camera><textureTarget name='a' page='x' x='0' y='0' width='10' height='5'/>"
            "<textureTarget name='b' page='2'/><windowSize width='640' height='480'/></preview3D></product>")
                                                 .root());
        QCOMPARE(preview.mesh(), QStringLiteral("mug.obj"));
        QCOMPARE(preview.textureTargets().size(), 2);
        QCOMPARE(preview.textureTargets().at(0).page, 0);
        QCOMPARE(preview.textureTargets().at(0).rectangle, QRectF(0, 0, 10, 5));
        QCOMPARE(preview.windowSize(), QSize(640, 480));
        for (bool big : {false, true}) {
            const QUrl url = preview.url(big);
            QCOMPARE(url.scheme(), QStringLiteral("zep"));
            QCOMPARE(url.path(), QStringLiteral("/threejs/productpreview/index.html"));
            QCOMPARE(queryKeys(url), QStringList({"mesh", "flipY", "cx", "cy", "cz", "ax", "ay", "az", "title"}));
            QCOMPARE(QUrlQuery(url).queryItemValue("cz"), QStringLiteral("3"));
            QCOMPARE(QUrlQuery(url).queryItemValue("ax"), QStringLiteral("0.123457"));
        }
    }

    void previewWithoutElement()
    {
        const RkPreview3DDescription none(RkProductXml("<product/>").root());
        QVERIFY(none.mesh().isEmpty());
        QCOMPARE(none.textureTargets().size(), 1);
        QCOMPARE(none.windowSize(), QSize(-1, -1));
        QVERIFY(!none.url(false).isValid());
        QVERIFY(RkPreview3DDescription().textureTargets().isEmpty());
    }

    void previewMeshMustBePlainName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("parent") << "../../etc/passwd";
        QTest::newRow("absolute") << "/tmp/mug.obj";
        QTest::newRow("url") << "http://host/mug.obj";
    }
    void previewMeshMustBePlainName()
    {
        QFETCH(QString, file);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("preview mesh refused"));
        const RkPreview3DDescription preview(
            RkProductXml("<product><preview3D><mesh file='" + file + "'/></preview3D></product>").root());
        QVERIFY(preview.mesh().isEmpty());
        QVERIFY(!preview.url(false).isValid());
    }

    void paperAndBinding()
    {
        QVERIFY(RkPaperAndBinding(RkPaperType(PaperTypeIndigo), RkPageBinding(PageBindingLayFlat)).isIndigoLayFlat());
        QVERIFY(!RkPaperAndBinding(RkPaperType(PaperTypeIndigo), RkPageBinding(PageBindingGlue)).isIndigoLayFlat());
        QVERIFY(!RkPaperAndBinding(RkPaperType(PaperTypePremium), RkPageBinding(PageBindingLayFlat)).isIndigoLayFlat());
        QCOMPARE(RkPaperAndBinding(RkPaperType(PaperTypeIndigo), RkPageBinding(PageBindingSpiral)).describe(),
                 QStringLiteral("Digitaldruck Matt"));
        QCOMPARE(RkPaperAndBinding(RkPaperType(PaperTypeIndigo), RkPageBinding(PageBindingGlue)).describe(),
                 QStringLiteral("Digitaldruck Matt / klassische Buchbindung"));
    }

    void coordinates_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::newRow("100 mm") << QRectF(0, 0, 1000, 10) << 10000 << 5000;
        QTest::newRow("odd after rounding") << QRectF(0, 0, 1000.05, 10) << 10002 << 5000;
        QTest::newRow("tiny") << QRectF(0, 0, 0.1, 10) << 2 << 1;
        QTest::newRow("zero") << QRectF(0, 0, 0, 10) << 2 << 0;
        QTest::newRow("centre") << QRectF(100, 0, 301, 10) << 3010 << 2505;
    }
    void coordinates()
    {
        QFETCH(QRectF, rect);
        QFETCH(int, width);
        QFETCH(int, x);
        QCOMPARE(RkProductCoordinates::posWidth(rect), width);
        QCOMPARE(RkProductCoordinates::posX(rect), x);
        QCOMPARE(RkProductCoordinates::posXMM(rect), x / 100.0);
    }

    // The photo-print mode and the order code use the manager at the same time.
    void articleClassPropertiesFromTwoThreads()
    {
        RkArticleClassPropertyManager* manager = RkArticleClassPropertyManager::instance();
        QCOMPARE(manager->paperType(RkArticleClass(ArticleClassCard)).value(), FotoPaperTypeNone);
        manager->setPaperType(RkArticleClass(ArticleClassFoto), RkFotoPaperType(FotoPaperTypeMatt));
        QCOMPARE(manager->paperType(RkArticleClass(ArticleClassFoto)).value(), FotoPaperTypeMatt);
        const auto work = [manager](qint64 offset) {
            for (qint64 bit = 0; bit < 40; ++bit) {
                const RkArticleClass articleClass(RkArticleClassEnum((qint64(1) << bit) | (offset << 44)));
                manager->setPaperType(articleClass, RkFotoPaperType(FotoPaperTypeGlossy));
                manager->paperType(articleClass);
            }
        };
        QThread* first = QThread::create(work, 1);
        QThread* second = QThread::create(work, 2);
        first->start();
        second->start();
        QVERIFY(first->wait(20000));
        QVERIFY(second->wait(20000));
        delete first;
        delete second;
        QCOMPARE(manager->paperType(RkArticleClass(RkArticleClassEnum((qint64(2) << 44) | 4))).value(),
                 FotoPaperTypeGlossy);
    }

    void extraPages()
    {
        const RkProductionExtraPageGroupList groups(RkProductXml(
            "<extra_production_pages><item><target_pages>1,2</target_pages><pdf filename='a.pdf' layer='x'/></item>"
            "<other/><item><target_pages>10-12</target_pages><pdf filename='{year}.pdf' type='t' layer='2'/></item>"
            "</extra_production_pages>")
                                                    .root());
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.totalPages(), 5);
        QCOMPARE(groups.at(0).content().targetLayer(), 0);
        QCOMPARE(groups.at(1).content().filename(), QStringLiteral("{year}.pdf"));
        QCOMPARE(groups.at(1).content().targetLayer(), 2);
        QVERIFY(RkProductionExtraPageGroupList(QDomElement()).isEmpty());
    }

    void extraPageLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("mixed") << "1,3,5-7" << QList<int>{1, 3, 5, 6, 7};
        QTest::newRow("reversed") << "7-5" << QList<int>{5, 6, 7};
        QTest::newRow("leading minus") << "-3" << QList<int>{0, 1, 2, 3};
        QTest::newRow("word end") << "2-x" << QList<int>{0, 1, 2};
        QTest::newRow("duplicates") << "4,4" << QList<int>{4, 4};
        QTest::newRow("word") << "a,3" << QList<int>{3};
    }
    void extraPageLists()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, pages);
        QCOMPARE(RkProductionExtraPageGroup::decodeIntList(RkProductXml("<t>" + text + "</t>").root()), pages);
    }

    // A range from a downloaded description cannot make the program count to
    // billions; it is cut with a warning.
    void hugeExtraPageRangeIsCut()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cut to"));
        const QList<int> pages =
            RkProductionExtraPageGroup::decodeIntList(RkProductXml("<t>0-2147483647</t>").root());
        QCOMPARE(pages.size(), RkProductionExtraPageGroup::MaxPagesPerRange);
        QCOMPARE(pages.first(), 0);
    }

    void extraPageFileMustBePlainName()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("production page file refused"));
        const RkProductionExtraPage page(RkProductXml("<pdf filename='../../secret.pdf' type='t'/>").root());
        QVERIFY(page.filename().isEmpty());
        QCOMPARE(page.templateType(), QStringLiteral("t"));
    }
};

RK_REGISTER_TEST(TestRkClassificationAndPreview)
#include "TestRkClassificationAndPreview.moc"
