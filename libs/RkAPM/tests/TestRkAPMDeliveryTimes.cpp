#include <QDomDocument>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

#include "RkAPMArticleDeliveryTimes.h"
#include "RkAPMCatalogueFixture.h"
#include "RkExpressKey.h"
#include "RkExpressTypeList.h"
#include "RkSilencedMessages.h"
#include "RkTestRegistry.h"

namespace {
QDomElement element(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

const RkDeliveryType theMail(DeliveryType_MAIL_ORDER);
const RkDeliveryType theShop(DeliveryType_POINT_OF_SALE);
const RkExpressType theStandard(ExpressableType_STANDARD);
const RkExpressType theExpress(ExpressableType_EXPRESS);
} // namespace

class TestRkAPMDeliveryTimes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void latency_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("single") << "3" << 3 << 3;
        QTest::newRow("range") << "3-5" << 3 << 5;
        QTest::newRow("text around") << "ca. 3-5 Tage" << 3 << 5;
        QTest::newRow("three parts") << "2-4-6" << 2 << 6;
        QTest::newRow("blanks around hyphen") << "3 - 5" << 3 << 3;
        QTest::newRow("inverted") << "5-3" << 5 << 3;
        QTest::newRow("leading hyphen") << "-4" << 4 << 4;
        QTest::newRow("beyond 32 bits") << "99999999999" << 0 << 0;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("no digit") << "bald" << -1 << -1;
        QTest::newRow("arabic-indic digits are no digits") << QString::fromUtf8("\u0663") << -1 << -1;
    }
    void latency()
    {
        QFETCH(QString, days);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        const RkIntRange range = RkAPMDeliveryTime().decodeLatency(days);
        QCOMPARE(range.minimum(), minimum);
        QCOMPARE(range.maximum(), maximum);
    }

    void enumerations()
    {
        QCOMPARE(int(RkDeliveryType(QString()).value()), -1);
        QVERIFY(RkDeliveryType(QString()).isValid());
        QCOMPARE(int(RkDeliveryType(QStringLiteral("9")).value()), -2);
        QVERIFY(!RkDeliveryType(QStringLiteral("9")).isValid());
        QCOMPARE(RkDeliveryType(DeliveryType_UNKNOWN).encode(), QString());
        QCOMPARE(int(RkExpressType(QStringLiteral("3")).value()), 2);
        QCOMPARE(int(RkExpressType(QStringLiteral("0")).value()), 1);
        QCOMPARE(int(RkExpressType(QStringLiteral("0, 3")).value()), 3);
        QCOMPARE(RkExpressType(RkExpressTypeEnum(4)).encode(), QStringLiteral("ExpressableType_UNKNOWN"));
        QCOMPARE(RkExpressType(QStringLiteral("0,3")).iconName(), QStringLiteral("ico_express_delivery_checkout"));
        QCOMPARE(theStandard.iconName(), QString());

        const RkExpressTypeList list{ExpressableType_EXPRESS, ExpressableType_STANDARD, ExpressableType_EXPRESS};
        QCOMPARE(list.sorted(), RkExpressTypeList({ExpressableType_STANDARD, ExpressableType_EXPRESS,
                                                   ExpressableType_EXPRESS}));
        QCOMPARE(RkExpressTypeList(list).filterOut(RkExpressTypeList::allExpressTypes()),
                 RkExpressTypeList({ExpressableType_STANDARD}));
        QCOMPARE(list.intersection(RkExpressTypeList::allExpressTypes()),
                 RkExpressTypeList({ExpressableType_EXPRESS, ExpressableType_EXPRESS}));
        QCOMPARE(list.asSet().size(), 2);

        const RkExpressKey key(RkShippingGroupId(2), theExpress);
        QVERIFY(key == RkExpressKey(RkShippingGroupId(2), theExpress));
        QVERIFY(key != RkExpressKey(RkShippingGroupId(2), theStandard));
        QVERIFY(key.hasShippingGroup(RkShippingGroupId(2)));
        QCOMPARE(key.hashValue(), qHash(qint64(2), 0) ^ qHash(uint(2) << 10, 0));
    }

    void listOfTimes()
    {
        QDomDocument document;
        QTest::ignoreMessage(QtWarningMsg, "invalid \"delivery_time\"");
        QTest::ignoreMessage(QtWarningMsg, "invalid \"delivery_time\"");
        const RkAPMDeliveryTimes times(element(document, "<delivery_times>"
                                                         "<delivery_time days='5-7' delivery_type='1' express='0'/>"
                                                         "<delivery_time days='2-3' delivery_type='1' express='3'/>"
                                                         "<delivery_time days='4' delivery_type='1' express='3'/>"
                                                         "<delivery_time days='1' delivery_type='1' express='1'/>"
                                                         "<delivery_time days='1' delivery_type='x' express='0'/>"
                                                         "<delivery_time days='9' express='0'/>"
                                                         "<other days='1' delivery_type='1' express='0'/>"
                                                         "</delivery_times>"));
        QCOMPARE(times.size(), 4);
        const RkAPMDeliveryTime express = times.shippingTime(theMail, theExpress);
        QCOMPARE(express.minDays(), 2); // the first of two equal keys
        QCOMPARE(express.maxDays(), 3);
        QVERIFY(express.varies());
        QVERIFY(express.hasValidDayRange());
        QVERIFY(times.isExpressable());
        QVERIFY(!times.isExpressable(theShop, theExpress));
        QVERIFY(!times.shippingTime(theShop, theStandard).isValid());
        // No delivery type given: stored, found by no lookup.
        QCOMPARE(int(times.entries().last().deliveryType().value()), -1);

        const RkAPMDeliveryTimes standardOnly(
            element(document, "<shipping_times><shipping_time days='0' delivery_type='1' express='0'/></shipping_times>"));
        QCOMPARE(standardOnly.size(), 1);
        QVERIFY(!standardOnly.isExpressable());
        QVERIFY(!standardOnly.shippingTime(theMail, theStandard).hasValidDayRange());
        QVERIFY(standardOnly != times);
    }

    void comparisons()
    {
        const RkAPMDeliveryTime a(RkIntRange(2, 3), theMail, theExpress);
        const RkAPMDeliveryTime b(RkIntRange(3, 4), theMail, theStandard);
        const RkAPMDeliveryTime inverted(RkIntRange(5, 1), theMail, theStandard);
        QVERIFY(a < b);
        QVERIFY(b < inverted);
        QVERIFY(!(inverted < a));
        QVERIFY(a != RkAPMDeliveryTime(RkIntRange(2, 3), theMail, theStandard));
        QVERIFY(!RkAPMDeliveryTime().isValid());
        QString text;
        QDebug(&text).nospace() << a;
        QCOMPARE(text, QStringLiteral("\"RkAPMDeliveryTime -- min: 2; max 3; deliveryType 1; expressType: 3\""));
    }

    void storeLoadsAndReloads()
    {
        RkAPMCatalogueFixture catalogue;
        QVERIFY(catalogue.isValid());
        RkAPMArticleDeliveryTimes store;
        QTest::ignoreMessage(QtWarningMsg, "invalid \"delivery_time\"");
        QCOMPARE(store.deliveryTimes(RkArticleId(1001)).size(), 3);
        QCOMPARE(store.deliveryTimes(RkArticleId(1002)).size(), 1);
        QVERIFY(store.deliveryTimes(RkArticleId(1001)).isExpressable());
        QCOMPARE(store.deliveryTimes(RkArticleId(2001)).size(), 1);
        // Without times nothing is stored; fee groups are not this store's.
        QVERIFY(store.deliveryTimes(RkArticleId(1003)).isEmpty());
        QVERIFY(store.deliveryTimes(RkArticleId(9001)).isEmpty());
        QCOMPARE(store.count(), 3);

        // A damaged download keeps what was read before.
        QVERIFY(catalogue.write(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES), "<deliverytimes><articles>"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
        QVERIFY(!store.load());
        QCOMPARE(store.deliveryTimes(RkArticleId(1001)).size(), 3);

        // So does a missing one.
        QVERIFY(catalogue.remove(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES)));
        QVERIFY(!store.load());
        QCOMPARE(store.count(), 3);

        // A newer file replaces the table whole: 1001 drops out.
        QVERIFY(catalogue.write(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES),
                                "<deliverytimes><articles><article id='1002'><delivery_times>"
                                "<delivery_time days='4' delivery_type='1' express='0'/></delivery_times>"
                                "</article></articles></deliverytimes>"));
        QVERIFY(store.load());
        QVERIFY(store.deliveryTimes(RkArticleId(1001)).isEmpty());
        QCOMPARE(store.deliveryTimes(RkArticleId(1002)).shippingTime(theMail, theStandard).minDays(), 4);
    }

    void storeStartsLate()
    {
        RkAPMCatalogueFixture catalogue;
        QVERIFY(catalogue.remove(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES)));
        RkAPMArticleDeliveryTimes store;
        QVERIFY(store.deliveryTimes(RkArticleId(1001)).isEmpty());
        QVERIFY(catalogue.write(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES), RkAPMCatalogueFixture::deliveryTimes()));
        QTest::ignoreMessage(QtWarningMsg, "invalid \"delivery_time\"");
        QCOMPARE(store.deliveryTimes(RkArticleId(1001)).size(), 3);
    }

    void insertTellsChanges()
    {
        RkAPMArticleDeliveryTimes store;
        QDomDocument document;
        const RkAPMDeliveryTimes times(
            element(document, "<delivery_times><delivery_time days='1' delivery_type='1' express='0'/></delivery_times>"));
        QVERIFY(!store.insert(RkArticleId(5), RkAPMDeliveryTimes()));
        QVERIFY(store.insert(RkArticleId(5), times));
        QVERIFY(!store.insert(RkArticleId(5), times));
    }

    // Readers always see either the old or the new table, never a half-read one.
    void readersDuringReload()
    {
        RkAPMCatalogueFixture catalogue;
        RkAPMArticleDeliveryTimes store;
        QTest::ignoreMessage(QtWarningMsg, "invalid \"delivery_time\"");
        QCOMPARE(store.deliveryTimes(RkArticleId(1001)).size(), 3);
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        std::vector<std::thread> readers;
        for (int i = 0; i < 8; ++i)
            readers.emplace_back([&] {
                while (!stop.load()) {
                    const qsizetype a = store.deliveryTimes(RkArticleId(1001)).size();
                    const qsizetype b = store.deliveryTimes(RkArticleId(2001)).size();
                    if (a != 3 || b != 1)
                        ++torn;
                }
            });
        {
            const RkSilencedMessages quiet;
            for (int i = 0; i < 20; ++i)
                QVERIFY(store.load());
        }
        stop = true;
        for (std::thread& reader : readers)
            reader.join();
        QCOMPARE(torn.load(), 0);
    }
};

RK_REGISTER_TEST(TestRkAPMDeliveryTimes)
#include "TestRkAPMDeliveryTimes.moc"
