#include <QTest>

#include "RkAPMBill.h"
#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMGlobalStatus.h"
#include "RkAPMInitializer.h"
#include "RkAPMObjects.h"
#include "RkAPMProductChecker.h"
#include "RkArticleClassManager.h"
#include "RkConfiguredArticleVariantRegistryAPM.h"
#include "RkOrderingDetails.h"
#include "RkPageOrganizationManager.h"
#include "RkProductAbstract.h"
#include "RkProductCheckerRegistry.h"
#include "RkSilencedMessages.h"
#include "RkTestRegistry.h"

using Cart = QList<QPair<int, int>>;

namespace {
// Books of shipping group 2, whose transfer is priced by transfer model 2:
// 4001 (20,00, transfer base 4,95 and 1,00 per item) with a glossy add-on,
// 4004 (25,00, base 3,95 and 1,50 per item) and 4003, which is free.
// 4002 is a print of group 1 with an ordinary transfer.
const char* const theProducts = R"(<products>
 <articles>
  <article id="4001" name="Buch X" group="2" order_txt_type="BOOK_X" pages="24" max_pages="120" page_step="2">
   <type arrangement="photobook"/><forms><form key="cover" value="matt"/></forms>
  </article>
  <article id="4002" name="Abzug X" group="1" order_txt_type="PRINT_X"><type arrangement="trivial"/></article>
  <article id="4003" name="Gratis" group="2" order_txt_type="FREE_X"><type arrangement="photobook"/></article>
  <article id="4004" name="Buch Y" group="2" order_txt_type="BOOK_Y" pages="20" max_pages="60" page_step="2"><type arrangement="photobook"/></article>
 </articles>
 <add_ons>
  <add_on id="4101" name="Glanz" group="2" order_txt_type="GLOSS_X" price_class="GLOSS">
   <order_txt_lines head="[PAGES]"/><forms><form key="finish" value="gloss"/></forms>
   <linked_articles><linked_article id="4001"/></linked_articles>
  </add_on>
  <add_on id="4102" name="Passepartout" group="2" order_txt_type="MOUNT_X" price_class="MOUNT">
   <order_txt_lines head="[PAGES]"/><linked_articles><linked_article id="4001"/></linked_articles>
  </add_on>
  <add_on id="4103" name="Glas" group="2" order_txt_type="GLASS_X" price_class="GLASS">
   <order_txt_lines head="[PAGES]"/><linked_articles><linked_article id="4102"/></linked_articles>
  </add_on>
 </add_ons>
 <transfers>
  <transfer id="9001" name="Versand Abzuege" group="1" model_id="1"/>
  <transfer id="9002" name="Versand Buecher" group="2" model_id="2"/>
 </transfers>
</products>
)";

QString bookPrice(int price, int base, int unit)
{
    return QStringLiteral("<base_prices>"
                          "<price input_source='0' delivery_type='1' type='b' level='0' quantity='1' price='%1' "
                          "transfer_base_price='%2' transfer_unit_price='%3'/>"
                          "<price input_source='0' delivery_type='1' type='b' level='1' quantity='1' price='%1'/>"
                          "</base_prices>")
        .arg(price)
        .arg(base)
        .arg(unit);
}

QByteArray prices()
{
    return QStringLiteral(
               "<prices><articles>"
               "<article id='4001'>%1</article>"
               "<article id='4002'><base_prices>"
               "<price input_source='0' delivery_type='1' type='b' level='1' quantity='1' price='30'/>"
               "</base_prices></article>"
               "<article id='4003'>%2</article>"
               "<article id='4004'>%3</article>"
               "</articles>"
               "<add_ons><add_on id='4101'><base_prices>"
               "<price input_source='0' delivery_type='1' type='b' level='0' price='500'/>"
               "</base_prices></add_on></add_ons>"
               "<transfers>"
               "<transfer id='9001' model_id='1'><base_prices>"
               "<price input_source='0' delivery_type='1' level='0' quantity='1' price='295'/>"
               "</base_prices></transfer>"
               "<transfer id='9002' model_id='2'><base_prices/></transfer>"
               "</transfers></prices>")
        .arg(bookPrice(2000, 495, 100), bookPrice(0, 0, 0), bookPrice(2500, 395, 150))
        .toUtf8();
}

RkProductAbstract* product(int id)
{
    return RkAPMDataBase::instance()->productAbstract(RkArticleId(id));
}

RkAPMStatus mailOrder()
{
    RkAPMStatus status;
    status.setOrderSource(RkOrderSource::onlineMailOrder());
    return status;
}

bool validType(const char* type)
{
    return RkProductCheckerRegistry::instance()->isValid(RkProductType(QString::fromLatin1(type)),
                                                         RkProductCheckerType(1));
}
} // namespace

// The library's set-up over a catalogue of its own: the product checker, the
// article classes with products, the variant registry and the transfer
// priced by transfer model 2.
class TestRkAPMLibrarySetUp : public QObject
{
    Q_OBJECT
    RkAPMCatalogueFixture* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkAPMCatalogueFixture;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), theProducts));
        QVERIFY(myCatalogue->write(RkResourceFile(RESOURCE_FILE_PRICES), prices()));
        {
            const RkSilencedMessages quiet;
            RkAPMObjects::instance()->updateKeyAccountData();
            // Creates the global status, the database and the ordering details,
            // and installs the page-count calculator and the product checker.
            RkAPMInitializer::me.setup(RkInitializerOption(0));
        }
    }
    void cleanupTestCase() { delete myCatalogue; }

    void setUpInstallsTheLibrary()
    {
        QCOMPARE(RkAPMGlobalStatus::instance()->orderSource(), RkOrderSource::onlineMailOrder());
        QVERIFY(product(4001));
        // The calculator reads page counts from the article definitions; a
        // book without a page package stays at its minimum.
        RkPageOrganizationManager* pages = RkPageOrganizationManager::instance();
        QCOMPARE(pages->organization(RkProductType(QStringLiteral("BOOK_X"))).minPages(), 24);
        QCOMPARE(pages->organization(RkProductType(QStringLiteral("BOOK_X"))).maxPages(), 120);
        QCOMPARE(pages->organization(RkProductType(QStringLiteral("BOOK_Y"))).maxPages(), 20);
        // The registered checker answers for type 1.
        QVERIFY(validType("BOOK_X"));
        QVERIFY(!validType("UNKNOWN_X"));
    }

    void productChecker_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("valid");
        QTest::newRow("priced book") << QStringLiteral("BOOK_X") << true;
        QTest::newRow("print") << QStringLiteral("PRINT_X") << true;
        QTest::newRow("valid price of 0") << QStringLiteral("FREE_X") << false;
        QTest::newRow("not in the database") << QStringLiteral("NONE_X") << false;
    }
    void productChecker()
    {
        QFETCH(QString, type);
        QFETCH(bool, valid);
        RkAPMProductChecker checker;
        QCOMPARE(checker.isValid(RkProductType(type)), valid);
        QCOMPARE(checker.type(), RkProductCheckerType(1));
        QVERIFY(checker.isValidBoxStyle(RkProductType(type), RkArticleVariants()));
    }

    void deprecatedProductIsNotOffered()
    {
        RkAPMProductChecker checker;
        RkProductAbstract* book = product(4004);
        QVERIFY(checker.isValid(RkProductType(QStringLiteral("BOOK_Y"))));
        book->setDeprecated(true);
        const bool valid = checker.isValid(RkProductType(QStringLiteral("BOOK_Y")));
        book->setDeprecated(false);
        QVERIFY(!valid);
    }

    void activeArticleClasses()
    {
        const RkArticleClassManager* manager = RkArticleClassManager::instance();
        QSet<qint64> active;
        for (const RkArticleClass& single : manager->activeArticleClasses())
            active.insert(qint64(single.value()));
        // Only single classes of articles: no add-on, fee or combined class.
        QCOMPARE(active, (QSet<qint64>{qint64(ArticleClassBook), qint64(ArticleClassFoto)}));
        QVERIFY(manager->isActive(RkArticleClass(ArticleClassBook)));
        QVERIFY(!manager->isActive(RkArticleClass(ArticleClassCard)));
    }

    void variantsOfArticlesAndDependentProducts_data()
    {
        QTest::addColumn<int>("article");
        QTest::addColumn<QString>("priceClass");
        QTest::addColumn<QString>("key");
        QTest::newRow("the article itself") << 4001 << QString() << QStringLiteral("cover");
        QTest::newRow("dependent product by price class") << 4001 << QStringLiteral("GLOSS")
                                                          << QStringLiteral("finish");
        QTest::newRow("no dependent product of that class") << 4001 << QStringLiteral("MATT") << QString();
        QTest::newRow("unknown article") << 4999 << QString() << QString();
    }
    void variantsOfArticlesAndDependentProducts()
    {
        QFETCH(int, article);
        QFETCH(QString, priceClass);
        QFETCH(QString, key);
        const RkConfiguredArticleVariantRegistryAPM registry;
        QCOMPARE(registry.type(), 1);
        const RkConfiguredArticleVariantList variants =
            registry.variants(RkArticleId(article), RkProductType(QStringLiteral("IGNORED")), RkPriceClass(priceClass));
        QCOMPARE(variants.size(), key.isEmpty() ? 0 : 1);
        if (!key.isEmpty())
            QCOMPARE(variants.first().key(), key);
    }

    // The glass belongs to the passe-partout, which belongs to book 4001.
    void dependentProductsThroughFallbacks_data()
    {
        QTest::addColumn<QString>("priceClass");
        QTest::addColumn<QStringList>("fallbacks");
        QTest::addColumn<int>("found");
        QTest::newRow("direct") << QStringLiteral("MOUNT") << QStringList() << 4102;
        QTest::newRow("no fallbacks, not direct") << QStringLiteral("GLASS") << QStringList() << 0;
        QTest::newRow("through the passe-partout") << QStringLiteral("GLASS") << QStringList{"MOUNT"} << 4103;
        QTest::newRow("unknown fallback first") << QStringLiteral("GLASS") << QStringList{"NOPE", "MOUNT"} << 4103;
        QTest::newRow("no chain") << QStringLiteral("GLASS") << QStringList{"NOPE"} << 0;
    }
    void dependentProductsThroughFallbacks()
    {
        QFETCH(QString, priceClass);
        QFETCH(QStringList, fallbacks);
        QFETCH(int, found);
        QList<RkPriceClass> list;
        for (const QString& fallback : fallbacks)
            list.append(RkPriceClass(fallback));
        const RkProductAbstract* dependent =
            RkAPMDataBase::instance()->findDependentProduct(RkArticleId(4001), RkPriceClass(priceClass), list);
        QCOMPARE(dependent ? dependent->articleId().id() : 0, found);
    }

    // Transfer model 2: the highest base transfer price of the ordered
    // products, plus count x unit transfer price of each, less the unit
    // transfer price of the product with the highest base price.
    void transferModel2_data()
    {
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<int>("transfer");
        QTest::addColumn<int>("items");
        // 495 + (2 x 100 + 3 x 150) - 100
        QTest::newRow("two books") << Cart{{4001, 2}, {4004, 3}} << 1045 << 11500;
        // 395 + 150 - 150
        QTest::newRow("one book") << Cart{{4004, 1}} << 395 << 2500;
        QTest::newRow("no transfer prices") << Cart{{4003, 2}} << 0 << 0;
    }
    void transferModel2()
    {
        QFETCH(Cart, cart);
        QFETCH(int, transfer);
        QFETCH(int, items);
        RkAPMOrderStatistic statistic;
        for (const auto& line : cart)
            statistic.add(RkArticleId(line.first), line.second);
        const RkAPMBill bill(RkShippingGroupId(2), mailOrder(), RkExpressType(ExpressableType_STANDARD), statistic);
        QVERIFY(bill.isValid());
        QCOMPARE(bill.totalItemCost(RkAPMBill::nonFeeClasses()).amount(), items);
        QCOMPARE(bill.transferFee().amount(), transfer);
        QCOMPARE(bill.totalFinalCost().amount(), items + transfer);
        // One position explains the whole transfer.
        const RkAPMBillPositionList positions = bill.billPositions(product(9002));
        QCOMPARE(positions.size(), 1);
        QCOMPARE(positions.first()->positionPrice().amount(), transfer);
        QCOMPARE(int(positions.first()->discountModel().value()), 64);
        QCOMPARE(positions.first()->unitCount(), 1);
    }

    void ordinaryTransferBesideIt()
    {
        RkAPMOrderStatistic statistic;
        statistic.add(RkArticleId(4002), 10);
        const RkAPMBill bill(RkShippingGroupId(1), mailOrder(), RkExpressType(ExpressableType_STANDARD), statistic);
        QVERIFY(bill.isValid());
        QCOMPARE(bill.totalFinalCost().amount(), 300 + 295);
    }
};

RK_REGISTER_TEST(TestRkAPMLibrarySetUp)
#include "TestRkAPMLibrarySetUp.moc"
