#include <QTest>

#include "RkAPMGlobalStatus.h"
#include "RkArticlePriceCalculator.h"
#include "RkArticleTestCatalogue.h"
#include "RkTestRegistry.h"

namespace {
RkArticle book()
{
    return RkArticle::createFromArticleId(RkArticleId(1001));
}

RkModelAddOnStatistic contents(const QMap<RkPriceClass, int>& bought)
{
    return RkModelAddOnStatistic(RkContentStatistic(0, 0, bought), RkPriceClass(), RkPriceClass());
}

RkPriceClass priceClass(const char* text)
{
    return RkPriceClass::create(QString::fromLatin1(text));
}
} // namespace

class TestRkArticlePriceCalculator : public QObject
{
    Q_OBJECT
    RkArticleTestCatalogue* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
    }

    void cleanupTestCase() { delete myCatalogue; }

    void priceLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("nothing to pay") << "Grundpreis" << 0 << 3 << true << "";
        QTest::newRow("plain") << "Grundpreis" << 1999 << 1 << false << "<tr><td align=left>Grundpreis:</td><td align=right>";
        QTest::newRow("bold") << "Gesamt" << 500 << 1 << true << "<tr><td align=left><b>Gesamt</b>:</td><td align=right><b>";
        QTest::newRow("count prefix") << "Karte" << 100 << 3 << false << "<tr><td align=left>Karte:</td><td align=right>3x ";
        QTest::newRow("blank runs") << "  Zwei \n  Worte " << 100 << 0 << false << "<tr><td align=left> Zwei Worte :</td><td align=right>";
        // Catalogue names are escaped, never markup.
        QTest::newRow("markup in a name") << "<img src=x>" << 100 << 1 << false
                                          << "<tr><td align=left>&lt;img src=x&gt;:</td><td align=right>";
    }

    void priceLines()
    {
        QFETCH(QString, label);
        QFETCH(int, amount);
        QFETCH(int, count);
        QFETCH(bool, bold);
        QFETCH(QString, expectedStart);
        const RkArticlePriceCalculator calculator(book(), 24);
        const QString line = calculator.priceLine(label, RkMoney(amount), count, bold);
        if (expectedStart.isEmpty()) {
            QVERIFY(line.isEmpty());
            return;
        }
        QVERIFY2(line.startsWith(expectedStart), qPrintable(line));
        QVERIFY(line.endsWith(bold ? QStringLiteral("</b></td></tr>") : QStringLiteral("</td></tr>")));
        QVERIFY(!line.contains(QLatin1Char('*')));
    }

    // After the base-price row every row carries the current-price marker.
    void markerFollowsTheBasePrice()
    {
        RkArticlePriceCalculator calculator(book(), 24);
        QVERIFY(calculator.currentMarker().isEmpty());
        calculator.productPriceLine(QStringLiteral("Grundpreis"), RkMoney(2999), 1, false);
        QVERIFY(!calculator.currentMarker().isEmpty());
        QVERIFY(calculator.priceLine(QStringLiteral("x"), RkMoney(1), 1, false)
                    .endsWith(calculator.currentMarker() + QStringLiteral("</td></tr>")));
    }

    // Built from an article and a page count alone, only the base price and
    // the page packages are charged.
    void unitPriceOfBookWithPagePackages()
    {
        const RkAPMPriceKey key = RkAPMGlobalStatus::instance()->priceKey();
        const RkArticlePriceCalculator base(book(), 24);
        QCOMPARE(base.countPagePackages(), 0);
        QVERIFY(base.boughtPagePackages().isEmpty());
        QCOMPARE(base.unitPrice(key), base.priceOfProduct(key));

        const RkArticlePriceCalculator more(book(), 28);
        const int packages = more.countPagePackages();
        QVERIFY(packages > 0);
        const RkMoney package = book().findPagePackage().price(key);
        QCOMPARE(more.priceOfPagePackages(key).amount(), packages * package.amount());
        QCOMPARE(more.unitPrice(key).amount(), more.priceOfProduct(key).amount() + packages * package.amount());
    }

    // Contents whose price class starts with "1" count per three; an add-on
    // without a price adds nothing instead of wrapping the sum.
    void contentsAreCorrectedAndSummedSafely()
    {
        const RkAPMPriceKey key = RkAPMGlobalStatus::instance()->priceKey();
        QMap<RkPriceClass, int> bought;
        bought.insert(priceClass("1TPL"), 7);
        bought.insert(priceClass("2TPL"), 2);
        bought.insert(priceClass("NOPRICE"), 3);
        bought.insert(priceClass("VID1"), 2);
        const RkArticlePriceCalculator calculator(book(), 24, contents(bought));
        const QMap<RkPriceClass, int> corrected = calculator.correctedAdditionalContent();
        QCOMPARE(corrected.value(priceClass("1TPL")), 2);
        QCOMPARE(corrected.value(priceClass("2TPL")), 2);
        QCOMPARE(calculator.countAdditionalContents(), 2 + 2 + 3 + 2);
        QCOMPARE(calculator.priceOfContents(key).amount(), 2 * 900);
        QCOMPARE(calculator.unitPrice(key).amount(), calculator.priceOfProduct(key).amount() + 2 * 900);
    }

    void videoAreasTakeTheCheapestVideo()
    {
        const RkAPMPriceKey key = RkAPMGlobalStatus::instance()->priceKey();
        RkArticlePriceCalculator calculator(book(), 24,
                                            RkModelAddOnStatistic(RkContentStatistic(0, 3, {}), RkPriceClass(), RkPriceClass()));
        QCOMPARE(calculator.findVideoAddOn().articleId(), 2102);
        QCOMPARE(calculator.priceOfVideoAreas(key).amount(), 3 * 900);
        calculator.setVideoAddOn(priceClass("VID2"));
        QCOMPARE(calculator.priceOfVideoAreas(key).amount(), 3 * 1500);
    }

    void billText()
    {
        RkArticlePriceCalculator orderable(book(), 28);
        const QString text = orderable.createBillText(QStringLiteral("Seitenpakete"));
        QVERIFY2(text.startsWith(QStringLiteral("<html><table width=\"100%\">")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Grundpreis")));
        QVERIFY(text.contains(QStringLiteral("Seitenpakete")));
        QVERIFY(text.contains(QStringLiteral("Gesamt")));
        QVERIFY(text.endsWith(QStringLiteral("</table></html>")));

        RkArticlePriceCalculator unknown(RkArticle::null(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Es wurde kein Bestellweg gefunden")));
        QCOMPARE(unknown.createBillText(QStringLiteral("Seiten")), QStringLiteral("Dieses Produkt ist nicht bestellbar."));
        QVERIFY(!unknown.isOrderable(RkAPMGlobalStatus::instance()->priceKey()));
    }
};

RK_REGISTER_TEST(TestRkArticlePriceCalculator)
#include "TestRkArticlePriceCalculator.moc"
