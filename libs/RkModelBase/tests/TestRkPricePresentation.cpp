#include <QTest>

#include <limits>

#include "RkAPMObjects.h"
#include "RkArticleTestCatalogue.h"
#include "RkPricePresentation.h"
#include "RkTestRegistry.h"

namespace {
// The book costs 19.99 with a reference price of 22.99; the print has no
// reference price.
RkArticle book()
{
    return RkArticle::createFromArticleId(RkArticleId(1001));
}

RkArticle print()
{
    return RkArticle::createFromArticleId(RkArticleId(1002));
}

QString plain(int amount)
{
    return RkMoney(amount).fullText(true, false, false);
}

QString html(int amount)
{
    return RkMoney(amount).fullText(true, true, false);
}

QString struck(int amount)
{
    return QStringLiteral("<s>%1</s>").arg(html(amount));
}

QString hint()
{
    return RkPricePresentation(RkArticle::null()).strikeTroughPriceHint();
}

constexpr int NotFound = RkMoney::NotFound;
} // namespace

class TestRkPricePresentation : public QObject
{
    Q_OBJECT
    RkArticleTestCatalogue* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        // Every price of the book becomes a lasting offer of 19.99 instead of 22.99.
        QByteArray prices = RkAPMCatalogueFixture::prices();
        prices.replace("</add_ons>", RkArticleTestCatalogue::extraAddOnPrices() + "</add_ons>");
        for (const char* old : {"price=\"2999\"", "price=\"2799\"", "price=\"2899\""})
            prices.replace(old, "price=\"1999\" non_offer_price=\"2299\" end_offer_date=\"2199-12-31T23:59:59\"");
        QVERIFY(myCatalogue->fixture().write(RkResourceFile(RESOURCE_FILE_PRICES), prices));
        RkAPMObjects::instance()->updateKeyAccountData(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES));

        const RkPricePresentation bookPrices(book());
        QCOMPARE(bookPrices.priceOfProduct().amount(), 1999);
        QCOMPARE(bookPrices.nonOfferPriceOfProduct().amount(), 2299);
        QVERIFY(!RkPricePresentation::isValidPrice(RkPricePresentation(print()).nonOfferPriceOfProduct()));
        QVERIFY(!html(1999).isEmpty());
    }

    void cleanupTestCase() { delete myCatalogue; }

    void validPrices_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("valid");
        QTest::newRow("free") << 0 << false;
        QTest::newRow("no price") << -1 << false;
        QTest::newRow("negative") << -2500 << false;
        QTest::newRow("smallest int") << std::numeric_limits<int>::min() << false;
        QTest::newRow("not found") << NotFound << false;
        QTest::newRow("one cent") << 1 << true;
        QTest::newRow("largest real") << NotFound - 1 << true;
    }

    void validPrices()
    {
        QFETCH(int, amount);
        QFETCH(bool, valid);
        QCOMPARE(RkPricePresentation::isValidPrice(RkMoney(amount)), valid);
    }

    void invalidArticleCostsNothing()
    {
        const RkPricePresentation none(RkArticle::null());
        QCOMPARE(none.priceOfProduct().amount(), 0);
        QCOMPARE(none.nonOfferPriceOfProduct().amount(), 0);
        QCOMPARE(none.createPricePresentationForPriceCalculator(), plain(0));
        QVERIFY(none.createProductPropertiesNonOfferPriceHint().isNull());
    }

    void startScreen()
    {
        const RkPricePresentation presentation(book());
        QCOMPARE(presentation.createPricePresentationForStartScreen(QStringLiteral("ab"), RkMoney(1999), RkMoney(2299),
                                                                    QString()),
                 QStringLiteral("ab %1 (%2: %3)").arg(plain(1999), hint(), plain(2299)));
        // A label that looks like a placeholder is never filled again.
        QCOMPARE(presentation.createPricePresentationForStartScreen(QStringLiteral("%3"), RkMoney(1999), RkMoney(2299),
                                                                    QStringLiteral("9pt")),
                 QStringLiteral("%3 ") + plain(1999) + QStringLiteral(" <br><p style=\"font-size:9pt\">(") + hint()
                     + QStringLiteral(": ") + plain(2299) + QStringLiteral(")</p>"));
    }

    void priceList_data()
    {
        QTest::addColumn<bool>("ofBook");
        QTest::addColumn<int>("nonOffer");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        const QString text = QStringLiteral("Fotobuch");
        QTest::newRow("no reference price anywhere") << false << 0 << "ab" << text;
        QTest::newRow("zero stands for the product's") << true << 0 << "" << QStringLiteral("(%1: %2) Fotobuch").arg(hint(), struck(2299));
        QTest::newRow("given one with prefix") << false << 2599 << "ab"
                                               << QStringLiteral("(%1: %2) ab Fotobuch").arg(hint(), struck(2599));
        // Markers of a missing price are no prices to strike through.
        QTest::newRow("not found") << false << NotFound << "ab" << text;
        QTest::newRow("no price") << true << -1 << "" << text;
    }

    void priceList()
    {
        QFETCH(bool, ofBook);
        QFETCH(int, nonOffer);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        const RkPricePresentation presentation(ofBook ? book() : print());
        QCOMPARE(presentation.createPricePresentationForPriceList(QStringLiteral("Fotobuch"), RkMoney(nonOffer), prefix),
                 expected);
    }

    void priceCalculator()
    {
        QCOMPARE(RkPricePresentation(book()).createPricePresentationForPriceCalculator(),
                 QStringLiteral("(%1: %2) %3").arg(hint(), struck(2299), plain(1999)));
        const RkPricePresentation printPrices(print());
        QCOMPARE(printPrices.createPricePresentationForPriceCalculator(), plain(printPrices.priceOfProduct().amount()));
    }

    // The reference price moves with the design's surcharge; sums near the top
    // of the range never wrap into a small or negative reference price.
    void calendarAssistant_data()
    {
        QTest::addColumn<bool>("ofBook");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("expected");
        const auto twoPrices = [](int reference, int current) {
            return QStringLiteral("%1<sup>1</sup> %2<sup>2</sup>").arg(struck(reference), html(current));
        };
        const auto starred = [](int current) { return html(current) + QStringLiteral("<sup>*</sup>"); };
        QTest::newRow("surcharge") << true << 2499 << twoPrices(2799, 2499);
        QTest::newRow("cheaper design") << true << 1000 << twoPrices(1300, 1000);
        QTest::newRow("bare product") << true << 0 << twoPrices(2299, 1999);
        QTest::newRow("no reference price") << false << 2499 << starred(2499);
        QTest::newRow("largest that fits") << true << NotFound - 301 << twoPrices(NotFound - 1, NotFound - 301);
        QTest::newRow("beyond 32 bits") << true << NotFound - 300 << starred(NotFound - 300);
        QTest::newRow("price not found") << true << NotFound << starred(NotFound);
    }

    void calendarAssistant()
    {
        QFETCH(bool, ofBook);
        QFETCH(int, price);
        QFETCH(QString, expected);
        const RkPricePresentation presentation(ofBook ? book() : print());
        QCOMPARE(presentation.createPricePresentationForCalendarAssistent(RkMoney(price)), expected);
    }

    void superscriptZeroPriceIsTheProducts()
    {
        const RkPricePresentation presentation(book());
        QCOMPARE(presentation.createSuperScriptPricePresentation(RkMoney(0), RkMoney(0), QStringLiteral("ab"),
                                                                 QStringLiteral("1"), QStringLiteral("*")),
                 QStringLiteral("ab %1<sup>1</sup> ab %2<sup>*</sup>").arg(struck(2299), html(1999)));
    }

    void productEditor_data()
    {
        QTest::addColumn<bool>("ofBook");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("nonOffer");
        QTest::addColumn<bool>("superscript");
        QTest::addColumn<QString>("expected");
        // A null expectation stands for the print's minimum price, looked up at run time.
        QTest::newRow("nothing given, no reference") << false << 0 << NotFound << false << QString();
        QTest::newRow("reference from the bundle") << true << 0 << 0 << false
                                                   << QStringLiteral("(%1: %2) %3<sup>*</sup>").arg(hint(), struck(2299), html(1999));
        QTest::newRow("given prices") << true << 2500 << 2600 << false
                                      << QStringLiteral("(%1: %2) %3<sup>*</sup>").arg(hint(), struck(2600), html(2500));
        QTest::newRow("hint below") << true << 2500 << -1 << true
                                    << QStringLiteral("<p style='text-align:right;'>ab %1<sup>1</sup> ab %2<sup>*</sup><br><sup>1</sup>%3</p>")
                                           .arg(struck(2299), html(2500), hint());
    }

    void productEditor()
    {
        QFETCH(bool, ofBook);
        QFETCH(int, price);
        QFETCH(int, nonOffer);
        QFETCH(bool, superscript);
        QFETCH(QString, expected);
        const RkPricePresentation presentation(ofBook ? book() : print());
        if (expected.isNull()) {
            const RkMoney minimum = print().minPrices(true).price();
            QVERIFY(RkPricePresentation::isValidPrice(minimum));
            expected = plain(minimum.amount()) + QStringLiteral("<sup>*</sup>");
        }
        const QString prefix = QStringLiteral("ab");
        QCOMPARE(presentation.createPricePresentationForProductEditor(RkMoney(price), RkMoney(nonOffer), superscript,
                                                                      prefix),
                 expected);
        if (superscript)
            QCOMPARE(presentation.createPricePresentationForProductEditorHintBelow(RkMoney(price), RkMoney(nonOffer),
                                                                                   prefix),
                     expected);
    }

    void shopCart_data()
    {
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("nonOffer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reference price") << 1999 << 2299
                                         << html(1999) + QStringLiteral(" <br>(%1: %2)").arg(hint(), plain(2299));
        QTest::newRow("equal") << 1999 << 1999 << html(1999);
        QTest::newRow("none") << 1999 << 0 << html(1999);
        QTest::newRow("not found") << 1999 << NotFound << html(1999);
    }

    void shopCart()
    {
        QFETCH(int, price);
        QFETCH(int, nonOffer);
        QFETCH(QString, expected);
        QCOMPARE(RkPricePresentation(print()).createPricePresentationForShopCart(RkMoney(price), RkMoney(nonOffer)),
                 expected);
    }

    // The product-properties dialog: bill text first, then the marks it set.
    void billTextSetsTheFootnoteMarks()
    {
        RkPricePresentation presentation(book(), 24, RkModelAddOnStatistic(RkContentStatistic()));
        const QString bill = presentation.createBillText(QStringLiteral("Seitenpakete"));
        QVERIFY2(bill.contains(struck(2299)), qPrintable(bill));
        QCOMPARE(presentation.currentProductPropertiesMarker(), QStringLiteral("<sup>2</sup>"));
        QCOMPARE(presentation.createProductPropertiesNonOfferPriceHint(), QStringLiteral("<sup>1</sup>") + hint());
        // The copy keeps the marks; the print has no reference price to explain.
        QCOMPARE(presentation.articlePriceCalculator().nonOfferPriceMarker(), QStringLiteral("<sup>1</sup>"));
        QVERIFY(RkPricePresentation(print()).createProductPropertiesNonOfferPriceHint().isNull());
    }
};

RK_REGISTER_TEST(TestRkPricePresentation)
#include "TestRkPricePresentation.moc"
