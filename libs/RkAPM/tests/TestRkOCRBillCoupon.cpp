#include <QDomDocument>
#include <QTest>

#include "RkOCRBillCouponList.h"
#include "RkTestRegistry.h"

namespace {
QString describe(const RkOCRBillCouponList& list)
{
    QStringList parts;
    for (const RkOCRBillCoupon& coupon : list)
        parts << QStringLiteral("%1 %2%3")
                     .arg(coupon.code())
                     .arg(coupon.value().amount())
                     .arg(coupon.isDefective() ? QStringLiteral("!") : QString());
    return parts.join(QStringLiteral(", "));
}

RkOCRBillCouponList coupons(std::initializer_list<std::pair<const char*, int>> entries)
{
    RkOCRBillCouponList list;
    for (const auto& entry : entries)
        list.append(RkOCRBillCoupon(QString::fromLatin1(entry.first), RkMoney(entry.second)));
    return list;
}
} // namespace

Q_DECLARE_METATYPE(RkOCRBillCouponList)

class TestRkOCRBillCoupon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingKeepsOnlyValidValues()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<order>"
                                           "<coupon_sum code='  SUMMER '>250</coupon_sum>"
                                           "<coupon_sum>0</coupon_sum>"
                                           "<coupon_sum code='E'></coupon_sum>"
                                           "<coupon_sum code='N'>-5</coupon_sum>"
                                           "<coupon_sum code='X'>2147483647</coupon_sum>"
                                           "<coupon_sum code='T'>12abc</coupon_sum>"
                                           "</order>"));
        RkOCRBillCouponList list = coupons({{"OLD", 1}});
        list.readCoupons(document.documentElement());
        QCOMPARE(describe(list), QStringLiteral("OLD 1, SUMMER 250,  0"));
        QCOMPARE(list.at(1).codeInQuotes(), QStringLiteral("<b>SUMMER</b>"));
        QVERIFY(!list.at(2).isUserCoupon());
        QCOMPARE(list.at(2).codeInQuotes(), QString());
        QCOMPARE(list.totalValue(), RkMoney(251));
        QCOMPARE(describe(list.filterDefective()), QStringLiteral("OLD 1, SUMMER 250"));
        QCOMPARE(describe(list.filterUserCoupons()), QStringLiteral("OLD 1, SUMMER 250"));
    }

    void unite_data()
    {
        QTest::addColumn<RkOCRBillCouponList>("mine");
        QTest::addColumn<RkOCRBillCouponList>("other");
        QTest::addColumn<QString>("united");
        QTest::newRow("same code added") << coupons({{"A", 100}}) << coupons({{"A", 50}, {"B", 10}})
                                         << "A 150, B 10";
        QTest::newRow("codes within other") << RkOCRBillCouponList() << coupons({{"C", 5}, {"C", 7}}) << "C 12";
        QTest::newRow("no code is one code") << coupons({{"", 3}}) << coupons({{"", 4}}) << " 7";
        QTest::newRow("case matters") << coupons({{"a", 1}}) << coupons({{"A", 2}}) << "a 1, A 2";
    }
    void unite()
    {
        QFETCH(RkOCRBillCouponList, mine);
        QFETCH(RkOCRBillCouponList, other);
        QFETCH(QString, united);
        QCOMPARE(describe(mine.unite(other)), united);
    }

    void uniteLeavesSharersAlone()
    {
        RkOCRBillCouponList mine = coupons({{"A", 100}});
        const RkOCRBillCouponList copy = mine;
        mine.unite(coupons({{"A", 1}}));
        QCOMPARE(describe(copy), QStringLiteral("A 100"));
        QCOMPARE(describe(mine), QStringLiteral("A 101"));
    }

    void uniteKeepsTheFirstDefectiveFlag()
    {
        RkOCRBillCouponList mine = coupons({{"A", 100}});
        RkOCRBillCouponList other = coupons({{"A", 1}});
        other.markCouponAsDefective(QStringLiteral("A"));
        QCOMPARE(describe(mine.unite(other)), QStringLiteral("A 101"));
        QCOMPARE(describe(other.unite(coupons({{"A", 1}}))), QStringLiteral("A 2!"));
    }

    void uniteWithItself()
    {
        RkOCRBillCouponList list = coupons({{"A", 1}, {"B", 2}});
        list.unite(list);
        QCOMPARE(describe(list), QStringLiteral("A 2, B 4"));
    }

    void markingIsExactAndLeavesCopies()
    {
        RkOCRBillCouponList list = coupons({{"Code", 1}, {"code", 2}});
        const RkOCRBillCouponList before = list;
        list.markCouponAsDefective(QStringLiteral("Code"));
        QCOMPARE(describe(list), QStringLiteral("Code 1!, code 2"));
        QCOMPARE(describe(before), QStringLiteral("Code 1, code 2"));
    }
};

RK_REGISTER_TEST(TestRkOCRBillCoupon)
#include "TestRkOCRBillCoupon.moc"
