#include <QDomDocument>
#include <QTest>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkAPMOrderStatistic.h"
#include "RkOCRBill.h"
#include "RkPageOrganizationCalculatorAPM.h"
#include "RkProductAbstract.h"
#include "RkTestRegistry.h"

namespace {
// A book of 24 pages growing by 2, with a page package and a video add-on;
// a card without a page package.
const char* const theCatalogue = R"(<products>
 <articles>
  <article id="1001" name="Fotobuch" editor_name="Fotobuch" group="2" order_txt_type="BOOK_T" pages="24" max_pages="120" page_step="2">
   <type arrangement="photobook"/></article>
  <article id="1004" name="Karte" editor_name="Karte" group="4" order_txt_type="CARD_T" pages="2" max_pages="8" page_step="2">
   <type arrangement="card"/></article>
 </articles>
 <add_ons>
  <add_on id="2001" name="Seiten" group="2" order_txt_type="PAGES_T" price_class="PP1">
   <order_txt_lines head="[PAGES]"/><linked_articles><linked_article id="1001"/></linked_articles></add_on>
  <add_on id="2002" name="Video" group="2" order_txt_type="VIDEO_T" price_class="VID1">
   <order_txt_lines head="[VIDEO]"/><linked_articles><linked_article id="1001"/></linked_articles></add_on>
 </add_ons>
</products>)";

// Three positions of the book: one with a part nobody ordered, one with twice
// the ordered pages, one that matches the order exactly.
const char* const theBill = R"(<order><group_id>2</group_id>
 <orderposition pos="1" art_id="1001" quantity="1">
  <parts><part order_part_id="1" art_id="2001" quantity="1"/><part order_part_id="2" art_id="2002" quantity="1"/>
   <part order_part_id="3" art_id="2999" quantity="1"/></parts></orderposition>
 <orderposition pos="2" art_id="1001" quantity="1">
  <parts><part order_part_id="1" art_id="2001" quantity="2"/><part order_part_id="2" art_id="2002" quantity="1"/></parts>
 </orderposition>
 <orderposition pos="3" art_id="1001" quantity="1">
  <parts><part order_part_id="1" art_id="2002" quantity="1"/><part order_part_id="2" art_id="2001" quantity="1"/></parts>
 </orderposition>
</order>)";
} // namespace

class TestRkOCRBill : public QObject
{
    Q_OBJECT

    std::unique_ptr<RkAPMCatalogueFixture> myFixture;
    RkAPMDataBase* myDatabase = nullptr;

    RkProductAbstract* product(int id) { return myDatabase->productAbstract(RkArticleId(id)); }

    RkOCRBill bill()
    {
        QDomDocument document;
        document.setContent(QByteArray(theBill));
        return RkOCRBill(document.documentElement());
    }

private Q_SLOTS:
    void initTestCase()
    {
        myFixture = std::make_unique<RkAPMCatalogueFixture>();
        QVERIFY(myFixture->isValid());
        QVERIFY(myFixture->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), QByteArray(theCatalogue)));
        RkSingleton<RkAPMObjects>::instance()->updateKeyAccountData();
        myDatabase = RkSingleton<RkAPMDataBase>::instance();
        myDatabase->loadAllProducts();
        QVERIFY(product(1001));
        QVERIFY(product(2001));
        QVERIFY(product(2002));
    }
    void cleanupTestCase() { myFixture.reset(); }

    void positionForAnOrderedItem()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(product(1001), 1);
        statistic.add(product(2001), 1);
        statistic.add(product(2002), 1);
        const RkOCRBillPosition position = bill().positionByStatistic(statistic);
        QCOMPARE(position.orderPositionId(), 3);
    }

    void addOnCheck_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("position");
        QTest::newRow("exact order") << 1 << 1 << 3;
        QTest::newRow("two page packages") << 2 << 1 << 2;
        QTest::newRow("no video ordered") << 1 << 0 << 0;
    }
    void addOnCheck()
    {
        QFETCH(int, pages);
        QFETCH(int, videos);
        QFETCH(int, position);
        RkAPMOrderStatistic statistic;
        statistic.add(product(1001), 1);
        statistic.add(product(2001), pages);
        statistic.add(product(2002), videos);
        const RkOCRBill calculated = bill();
        int found = 0;
        for (const RkOCRBillPosition& candidate : calculated.positions())
            if (RkOCRBill::checkOrderedAddOns(candidate, statistic, product(1001))) {
                found = candidate.orderPositionId();
                break;
            }
        QCOMPARE(found, position);
    }

    void usedUpPositionIsSkipped()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(product(1001), 1);
        statistic.add(product(2001), 1);
        statistic.add(product(2002), 1);
        const RkOCRBill calculated = bill();
        calculated.positionByStatistic(statistic).reduceFreeQuantity(1);
        QVERIFY(!calculated.positionByStatistic(statistic).isValid());
        calculated.initForDravo();
        QCOMPARE(calculated.positionByStatistic(statistic).orderPositionId(), 3);
    }

    void pagesAndGroups()
    {
        const RkOCRBillPositionList positions = bill().positions();
        // 24 pages plus 2 per page package.
        QCOMPARE(positions.at(0).countPages(), 26);
        QCOMPARE(positions.at(1).countPages(), 28);
        QCOMPARE(positions.at(0).shippingGroupId().id(), 2);
        QCOMPARE(int(positions.at(0).articleClass().value()), int(ArticleClassBook));
        QCOMPARE(positions.filter(RkShippingGroupId(2)).size(), 3);
        QVERIFY(bill().checkIntegrityPostOrder());
    }

    void pageRangeFromTheCatalogue()
    {
        RkPageOrganizationCalculatorAPM calculator;
        const RkPageCountOrganization book = calculator.createPageOrganization(RkProductType(QStringLiteral("BOOK_T")));
        QCOMPARE(book.minPages(), 24);
        QCOMPARE(book.maxPages(), 120);
        const RkPageCountOrganization card = calculator.createPageOrganization(RkProductType(QStringLiteral("CARD_T")));
        QCOMPARE(card.minPages(), 2);
        QCOMPARE(card.maxPages(), 2);
        const RkPageCountOrganization unknown =
            calculator.createPageOrganization(RkProductType(QStringLiteral("NOTHING")));
        QCOMPARE(unknown.maxPages(), 0);
    }
};

RK_REGISTER_TEST(TestRkOCRBill)
#include "TestRkOCRBill.moc"
