#include <QTest>

#include "RkProductTypeDescription.h"
#include "RkProductXml.h"
#include "RkTestRegistry.h"

namespace {
RkProductTypeDescription read(const QString& productXml)
{
    return RkProductTypeDescription(RkProductXml(productXml).root());
}

QList<int> values(const RkPageTypeList& list)
{
    QList<int> result;
    for (const RkPageType& type : list)
        result.append(int(type.value()));
    return result;
}
} // namespace

class TestRkProductTypeDescription : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyElement()
    {
        QTest::ignoreMessage(QtWarningMsg, "Illegaler Seitentyp in der Produktbeschreibung.");
        const RkProductTypeDescription description = read("<product/>");
        QVERIFY(description.productType().isUnknown());
        QVERIFY(description.articleClass().isNull());
        QVERIFY(description.horizontalPages());
        QCOMPARE(description.foldSafetyMargin(), -1);
        QCOMPARE(description.tiltAngle(), 270);
        QCOMPARE(description.pageNumberHorizontalIndent().value(RkDistanceUnit(UNIT_PIXEL)), 50.0);
        QCOMPARE(description.pageNumberVerticalIndent().value(RkDistanceUnit(UNIT_PIXEL)), 50.0);
        QCOMPARE(description.pageNumberFontSize(), 24);
        QCOMPARE(description.safetyMargin(RkPageType(PageTypeFullCover)), 0);
        QVERIFY(description.includedSpotColors().isEmpty());
        QCOMPARE(description.countAbstractPages(), 1);
        QVERIFY(!description.hasSpine());
        QCOMPARE(values(description.pageTypes(10)), QList<int>{PageTypeNormalPage});
    }

    void voidDescription()
    {
        const RkProductTypeDescription empty;
        QVERIFY(!empty.isValid());
        QVERIFY(!empty.horizontalPages());
        QCOMPARE(empty.foldSafetyMargin(), 0);
        QCOMPARE(empty.tiltAngle(), 0);
        QCOMPARE(empty.countAbstractPages(), 0);
        QCOMPARE(values(empty.pageTypes(10)), QList<int>{PageTypeNormalPage});
        QCOMPARE(empty.productionNumberingList(3), QList<int>({1, 2, 3}));
    }

    void attributes()
    {
        const RkProductTypeDescription description = read(
            "<product name='ALB12_30' class='book' binding='HARDCOVER' isVario='yes' foldsafetymargin='abc' "
            "spotColor='gold_foil,,silver_ink' imageFXs='gray' replacedBy=' ALB14 ' "
            "conversionStrategy='rewriteeasytovario'><pages>fullcover,spine,normalpages</pages>"
            "<tilt angle='-90'/><pricelist><category>Erste</category><category>Zweite</category></pricelist>"
            "<productionnumbering>3, x,5,,7</productionnumbering></product>");
        QCOMPARE(description.productType().toString(), QStringLiteral("ALB12"));
        QVERIFY(description.isValid());
        QVERIFY(description.isVario());
        QCOMPARE(description.foldSafetyMargin(), 0);
        QCOMPARE(description.includedSpotColors().size(), 3);
        QVERIFY(description.includedSpotColors().at(1).isNull());
        QVERIFY(!description.canHaveBorder());
        QVERIFY(!description.canHaveShadow());
        QCOMPARE(description.replacedByProduct().toString(), QStringLiteral("ALB14"));
        QCOMPARE(int(description.conversionStrategy().value()), 4);
        QCOMPARE(description.tiltAngle(), 270);
        QCOMPARE(description.priceListCategory(), QStringLiteral("Erste"));
        QCOMPARE(description.productionNumberingList(3), QList<int>({3, 5, 7}));
        QVERIFY(description.hasSpine());
        QVERIFY(description.hasTextOnSpine());
    }

    void articleClassMustBeOneClass()
    {
        QVERIFY(read("<product class='book,card' binding='HARDCOVER'/>").articleClass().isNull());
        QVERIFY(!read("<product class='card'/>").isValid());
        QVERIFY(read("<product class='pre_assembled'/>").isValid());
    }

    void spineFlags_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<bool>("spine");
        QTest::addColumn<bool>("text");
        QTest::newRow("spine") << "fullcover,spine,normalpages" << true << true;
        QTest::newRow("leather") << "leather,spine,normalpages" << true << false;
        QTest::newRow("cromolinen") << "spine,cromolinen" << true << false;
        QTest::newRow("slipcase") << "slipcasesequence,normalpages" << true << true;
        QTest::newRow("none") << "fullcover,normalpages" << false << false;
    }
    void spineFlags()
    {
        QFETCH(QString, pages);
        QFETCH(bool, spine);
        QFETCH(bool, text);
        const RkProductTypeDescription description = read("<product><pages>" + pages + "</pages></product>");
        QCOMPARE(description.hasSpine(), spine);
        QCOMPARE(description.hasTextOnSpine(), text);
    }

    void safetyMargins_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("cover");
        QTest::addColumn<int>("content");
        QTest::newRow("both") << "safetymargin='30' safetymargincover='50'" << 50 << 30;
        QTest::newRow("no cover") << "safetymargin='30'" << 30 << 30;
        QTest::newRow("cover -1") << "safetymargin='30' safetymargincover='-1'" << 30 << 30;
        QTest::newRow("cover 0") << "safetymargin='30' safetymargincover='0'" << 0 << 30;
    }
    void safetyMargins()
    {
        QFETCH(QString, attributes);
        QFETCH(int, cover);
        QFETCH(int, content);
        const RkProductTypeDescription description = read("<product " + attributes + "/>");
        QCOMPARE(description.safetyMargin(RkPageType(PageTypeFullCover)), cover);
        QCOMPARE(description.safetyMargin(RkPageType(PageTypeNormalPage)), content);
        QCOMPARE(description.safetyMargins(RkPageType(PageTypeFullCover)).left(), cover);
    }

    void pageTypes_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<unsigned>("count");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("book") << "fullcover,spine,normalpages" << 3u << QList<int>{32, 1, 8, 8, 8};
        QTest::newRow("calendar") << "calendarcoverfront,normalpages" << 13u
                                  << (QList<int>{64} + QList<int>(12, 8));
        QTest::newRow("calendar reversed") << "normalpages,calendarcoverfront" << 13u
                                           << (QList<int>(13, 8) + QList<int>{64});
        QTest::newRow("duplex") << "duplexcard" << 3u << QList<int>{12, 10, 12};
        QTest::newRow("folded duplex") << "foldedduplexcard" << 5u << QList<int>{10, 10, 12, 12, 10};
        QTest::newRow("slipcase") << "slipcasesequence" << 2u << QList<int>{524288, 131072, 262144, 65536};
        QTest::newRow("count zero") << "artprints" << 0u << QList<int>{8};
    }
    void pageTypes()
    {
        QFETCH(QString, pages);
        QFETCH(unsigned, count);
        QFETCH(QList<int>, expected);
        QCOMPARE(values(read("<product><pages>" + pages + "</pages></product>").pageTypes(count)), expected);
    }

    void advent()
    {
        const RkPageTypeList types = read("<product><pages>advwithdoorbackprint</pages></product>").pageTypes(3);
        QCOMPARE(types.size(), 25);
        QCOMPARE(int(types.last().value()), 1032);
    }

    void unknownPageTypeWarnsEachTime()
    {
        const RkProductTypeDescription description = read("<product><pages>nonsense,normalpages</pages></product>");
        QTest::ignoreMessage(QtWarningMsg, "Illegaler Seitentyp in der Produktbeschreibung.");
        QCOMPARE(description.pageTypes(2).size(), 2);
    }

    void alignmentInSpread_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QList<int>>("spread");
        QTest::addColumn<QList<int>>("alignments");
        const QList<int> cover{PageTypeFullCover, PageTypeSpine, PageTypeFullCover};
        QTest::newRow("horizontal cover") << "<product binding='HARDCOVER'><pages>fullcover,spine</pages></product>"
                                          << cover << QList<int>{1, 4, 2};
        QTest::newRow("vertical cover")
            << "<product binding='HARDCOVER' horizontalPages='false'><pages>fullcover,spine</pages></product>"
            << cover << QList<int>{16, 64, 32};
        QTest::newRow("simplex normal") << "<product binding='CALENDAR_SIMPLEX'/>" << QList<int>{8, 8} << QList<int>{2, 2};
        QTest::newRow("pano wing first") << "<product binding='HARDCOVER'/>"
                                         << QList<int>{PageTypePanoWingPage, PageTypePanoBasePage, 8, 8}
                                         << QList<int>{1, 1, 2, 2};
        QTest::newRow("pano base") << "<product binding='HARDCOVER'/>" << QList<int>{8, PageTypePanoBasePage}
                                   << QList<int>{1, 2};
        QTest::newRow("content pages") << "<product binding='HARDCOVER'/>" << QList<int>{8, 8} << QList<int>{1, 2};
    }
    void alignmentInSpread()
    {
        QFETCH(QString, product);
        QFETCH(QList<int>, spread);
        QFETCH(QList<int>, alignments);
        const RkProductTypeDescription description = read(product);
        RkPageTypeList list;
        for (int type : spread)
            list.append(RkPageType(RkPageTypeEnum(type)));
        for (int i = 0; i < alignments.size(); ++i)
            QCOMPARE(int(description.pageAlignment(list, i).value()), alignments.at(i));
    }

    void productionNumbering()
    {
        const RkProductTypeDescription description =
            read("<product><productionnumbering>3,1,2</productionnumbering></product>");
        QCOMPARE(description.productionNumberingList(5), QList<int>({3, 1, 2, 3, 4}));
        QCOMPARE(description.productionNumberingList(2), QList<int>({3, 1}));
        QVERIFY(description.productionNumberingList(0).isEmpty());
    }

    void contentPages()
    {
        const RkProductTypeDescription open = read("<product/>");
        QVERIFY(open.contentAllowedOnPage(-3));
        const RkProductTypeDescription listed = read("<product><pageswithcontent>1,4</pageswithcontent></product>");
        QVERIFY(listed.contentAllowedOnPage(4));
        QVERIFY(!listed.contentAllowedOnPage(2));
        const RkProductTypeDescription noContent =
            read("<product><editorAbilities><jigs><content enabled='no'/></jigs></editorAbilities></product>");
        QVERIFY(!noContent.contentAllowedOnPage(0));
    }

    void cardKinds()
    {
        QVERIFY(read("<product class='card' isVario='true'/>").isVarioCard());
        QVERIFY(read("<product class='card'/>").isEasyCard());
        QVERIFY(!read("<product class='card' isVario='1'/>").isEasyCard());
    }

    // The preview is read from the product element: a product with a 3-D
    // preview has its mesh.
    void previewIsRead()
    {
        const RkProductTypeDescription description = read(
            "<product><preview3D><mesh file='mug.obj'/><camera><position x='1' y='2' z='3'/></camera></preview3D>"
            "</product>");
        QCOMPARE(description.preview3DDescription().mesh(), QStringLiteral("mug.obj"));
        QVERIFY(description.preview3DDescription().url(false).isValid());
    }
};

RK_REGISTER_TEST(TestRkProductTypeDescription)
#include "TestRkProductTypeDescription.moc"
