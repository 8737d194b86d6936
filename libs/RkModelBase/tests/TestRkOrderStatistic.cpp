#include <QTest>

#include "RkAPMGlobalStatus.h"
#include "RkArticleTestCatalogue.h"
#include "RkOrderStatisticList.h"
#include "RkTestRegistry.h"

// How many of each article an order item needs: adding, filtering, the
// product article, totals and the catalogue's statistic; lists of them.
class TestRkOrderStatistic : public QObject
{
    Q_OBJECT

    RkArticleTestCatalogue* myCatalogue = nullptr;

    static RkArticle book() { return article(1001); }
    static RkArticle print() { return article(1002); }
    static RkArticle pages() { return article(2001); }

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(book().isValid() && print().isValid() && pages().isValid());
    }
    void cleanupTestCase() { delete myCatalogue; }

    void adding_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("expected"); // -1: no entry
        QTest::newRow("two and three") << QList<int>{2, 3} << 5;
        QTest::newRow("zero and negative") << QList<int>{0, -1} << -1;
        QTest::newRow("negative after positive") << QList<int>{4, -2} << 4;
    }
    void adding()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, expected);
        RkOrderStatistic statistic;
        for (int count : counts)
            statistic.add(book(), count);
        QCOMPARE(statistic.countItems(book(), -1), expected);
        QCOMPARE(statistic.isEmpty(), expected == -1);
    }

    void nullArticleAndInsert()
    {
        RkOrderStatistic statistic;
        statistic.add(RkArticle::null(), 3);
        QVERIFY(statistic.isEmpty());
        statistic.insert(book(), 0);
        QVERIFY(!statistic.isEmpty());
        QCOMPARE(statistic.countItems(book(), 7), 0);
        statistic.insert(book(), 9);
        QCOMPARE(statistic.countItems(book(), 7), 9);
    }

    void addingAStatisticWithAFactor()
    {
        RkOrderStatistic other;
        other.add(pages(), 2);
        other.add(book(), 1);
        RkOrderStatistic statistic;
        statistic.add(pages(), 1);
        statistic.add(other, 3);
        QCOMPARE(statistic.countItems(pages(), 0), 7);
        QCOMPARE(statistic.countItems(book(), 0), 3);
        // Adding a statistic to itself doubles it.
        statistic.add(statistic, 1);
        QCOMPARE(statistic.countItems(pages(), 0), 14);

        const RkOrderStatistic copy = statistic;
        statistic.unite(other);
        QCOMPARE(copy.countItems(pages(), 0), 14);
        QCOMPARE(statistic.countItems(pages(), 0), 16);
    }

    void filterSplitsTheEntries()
    {
        RkOrderStatistic statistic;
        statistic.add(book(), 1);
        statistic.add(print(), 10);
        statistic.add(pages(), 4);
        const RkArticleClass addOns(ArticleClassPagePackageAddOn);
        const RkOrderStatistic with = statistic.filter(addOns, true);
        const RkOrderStatistic without = statistic.filter(addOns, false);
        QCOMPARE(with.articles(), RkArticleList(pages()));
        QCOMPARE(without.countItems(book(), 0), 1);
        QCOMPARE(without.countItems(print(), 0), 10);
        QCOMPARE(with.items().size() + without.items().size(), statistic.items().size());
        RkOrderStatistic joined = with;
        joined.unite(without);
        QCOMPARE(joined, statistic);
    }

    void firstMasterArticle()
    {
        RkOrderStatistic statistic;
        statistic.add(pages(), 4);
        QCOMPARE(statistic.firstMasterArticle(), RkArticle::null());
        statistic.add(book(), 1);
        QCOMPARE(statistic.firstMasterArticle(), book());
    }

    void totalPrice()
    {
        const RkAPMPriceKey key = RkAPMGlobalStatus::instance()->priceKey();
        RkOrderStatistic statistic;
        statistic.add(book(), 2);
        statistic.add(pages(), 3);
        const qint64 expected = qint64(book().price(key).amount()) * 2 + qint64(pages().price(key).amount()) * 3;
        QVERIFY(book().price(key).isValid() && book().price(key).hasPrice());
        QCOMPARE(qint64(statistic.totalPrice(key).amount()), expected);
    }

    // A total beyond the amount range is "not found", never a wrapped
    // (small or negative) price.
    void totalBeyondTheRangeIsNotFound()
    {
        const RkAPMPriceKey key = RkAPMGlobalStatus::instance()->priceKey();
        RkOrderStatistic statistic;
        statistic.insert(book(), 1000000);
        QVERIFY(qint64(book().price(key).amount()) * 1000000 > std::numeric_limits<int>::max());
        QCOMPARE(statistic.totalPrice(key).amount(), RkMoney::NotFound);
    }

    void catalogueStatisticAndBill()
    {
        RkOrderStatistic statistic;
        statistic.add(book(), 2);
        statistic.add(pages(), 5);
        const RkAPMOrderStatistic apm = statistic.apmOrderStatistic();
        QCOMPARE(apm.items().size(), 2);
        int total = 0;
        for (int count : apm.items())
            total += count;
        QCOMPARE(total, 7);
    }

    void listUnites()
    {
        RkOrderStatistic a;
        a.add(book(), 1);
        RkOrderStatistic b;
        b.add(book(), 2);
        b.add(print(), 1);
        RkOrderStatistic c;
        c.add(pages(), 3);
        const RkOrderStatisticList list{a, b, c};
        const RkOrderStatistic united = list.united();
        QCOMPARE(united.countItems(book(), 0), 3);
        QCOMPARE(united.countItems(print(), 0), 1);
        QCOMPARE(united.countItems(pages(), 0), 3);

        RkOrderStatisticList three{a, b, c};
        const RkOrderStatisticList result = three.uniteSortedAddOns(RkOrderStatisticList{c, c});
        QCOMPARE(three.at(0).countItems(pages(), 0), 3);
        QCOMPARE(three.at(1).countItems(pages(), 0), 3);
        QCOMPARE(three.at(2).countItems(pages(), 0), 3);
        QCOMPARE(three.at(2), c);
        QCOMPARE(result.size(), 3);
        QCOMPARE(result.at(0), three.at(0));
    }
};

RK_REGISTER_TEST(TestRkOrderStatistic)
#include "TestRkOrderStatistic.moc"
