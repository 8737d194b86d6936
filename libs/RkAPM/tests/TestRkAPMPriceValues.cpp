#include <QDateTime>
#include <QDomDocument>
#include <QTest>

#include "RkAPMPriceValues.h"
#include "RkDiscountLimitListKey.h"
#include "RkTestRegistry.h"

namespace {
RkOrderSource source(int input, int delivery)
{
    return RkOrderSource(RkInputSource(RkInputSourceEnum(input)), RkDeliveryType(RkDeliveryTypeEnum(delivery)));
}

RkAPMPriceKey key(int input, int delivery, int level, int model)
{
    return RkAPMPriceKey(source(input, delivery), level, RkDiscountModel(RkDiscountModelEnum(model)));
}

RkAPMPriceValue value(const QString& attributes)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<article><prices><price %1/></prices></article>").arg(attributes));
    return RkAPMPriceValue(document.documentElement().firstChildElement().firstChildElement());
}
} // namespace

class TestRkAPMPriceValues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyHash_data()
    {
        QTest::addColumn<RkAPMPriceKey>("key");
        QTest::addColumn<uint>("hash");
        QTest::newRow("disc, level 1, bulk") << key(1, 0, 1, 2) << 262u;
        QTest::newRow("match everything") << RkAPMPriceKey() << 4294967004u;
        QTest::newRow("all zero") << key(0, 0, 0, 0) << 1u;
        QTest::newRow("mail order") << key(0, 1, 2, 16) << 16u + 16u + 8u;
    }
    void keyHash()
    {
        QFETCH(RkAPMPriceKey, key);
        QFETCH(uint, hash);
        QCOMPARE(key.hashValue(), hash);
    }

    void keyEquality()
    {
        const RkAPMPriceKey computed = key(0, 1, 2, 2);
        computed.hashValue();
        QCOMPARE(computed, key(0, 1, 2, 2));
        QVERIFY(computed != key(0, 1, 3, 2));

        const RkAPMPriceKey derived(key(0, 1, 7, 2), RkDiscountModel(DiscountModel_EXPRESS));
        QCOMPARE(derived.discountLevel(), 0);
        QCOMPARE(int(derived.discountModel().value()), 128);
        QCOMPARE(derived.orderSource(), source(0, 1));

        RkAPMPriceKey changed = computed;
        changed.setDiscountLevel(5);
        QCOMPARE(computed.discountLevel(), 2);
        QCOMPARE(changed.hashValue(), 16u + 2u + 20u);
        QVERIFY(key(1, 0, 0, 0).isValid());
        QVERIFY(!key(1, 1, 0, 0).isValid());
        QVERIFY(!RkAPMPriceKey().isValid());
        QCOMPARE(key(0, 1, 1, 2).dump(),
                 QStringLiteral("Input Source : 0; Delivery Type : 1; Discount Level : 1; Discount Model : b"));
    }

    void supercedes_data()
    {
        QTest::addColumn<RkAPMPriceKey>("pattern");
        QTest::addColumn<RkAPMPriceKey>("other");
        QTest::addColumn<bool>("matches");
        QTest::newRow("default matches all") << RkAPMPriceKey() << key(1, 0, 3, 16) << true;
        QTest::newRow("order source pattern") << RkAPMPriceKey(source(0, 0)) << key(0, 0, 4, 2) << true;
        QTest::newRow("other order source") << RkAPMPriceKey(source(0, 0)) << key(0, 1, 4, 2) << false;
        QTest::newRow("level fixed") << key(0, 0, 1, 0) << key(0, 0, 2, 2) << false;
        QTest::newRow("model fixed") << key(0, 0, -1, 2) << key(0, 0, 2, 16) << false;
    }
    void supercedes()
    {
        QFETCH(RkAPMPriceKey, pattern);
        QFETCH(RkAPMPriceKey, other);
        QFETCH(bool, matches);
        QCOMPARE(pattern.supercedes(other), matches);
    }

    void readValue()
    {
        const RkAPMPriceValue plain = value("price='1299' level='1' quantity='10'");
        QCOMPARE(plain.price().amount(), 1299);
        QCOMPARE(plain.lowerLimit(), 10);
        QCOMPARE(plain.discountLevel(), 1);
        QCOMPARE(int(plain.discountModel().value()), 2);
        QCOMPARE(plain.unitTransferPrice().amount(), 0);
        QVERIFY(plain.isValid());
        QVERIFY(!RkAPMPriceValue().isValid());
        QVERIFY(*RkAPMPriceValue::invalidPrice() == RkAPMPriceValue());
        QVERIFY(!value("price='-1'").isValid());

        const RkAPMPriceValue noDate = value("price='500' non_offer_price='700'");
        QCOMPARE(noDate.nonOfferPrice().amount(), -1);
        QVERIFY(!noDate.isOfferPriceValid());

        const QString future = QDateTime::currentDateTime().addDays(2).toString(Qt::ISODate);
        const RkAPMPriceValue offer = value("price='500' non_offer_price='700' end_offer_date='" + future + "'");
        QVERIFY(offer.isOfferPriceValid());
        QCOMPARE(offer.nonOfferPrice().amount(), 700);
        QCOMPARE(offer.price().amount(), 500);
        const RkAPMPriceValue garbled = value("price='500' non_offer_price='700' end_offer_date='tomorrow'");
        QVERIFY(!garbled.isOfferPriceValid());
        QCOMPARE(garbled.endOfferDateEpoch(), 0);
    }

    // Levels 1 (from 1), 2 (from 10) and 3 (from 50); a second family lacks level 2.
    void upperLimits()
    {
        RkAPMPriceValues table;
        table.insert(key(0, 1, 1, 2), value("price='100' level='1' quantity='1'"));
        table.insert(key(0, 1, 2, 2), value("price='90' level='2' quantity='10'"));
        table.insert(key(0, 1, 3, 2), value("price='80' level='3' quantity='50'"));
        table.insert(key(0, 0, 1, 2), value("price='100' level='1' quantity='1'"));
        table.insert(key(0, 0, 3, 2), value("price='80' level='3' quantity='50'"));
        table.insert(key(0, 0, 0, 2), value("price='120' level='0' quantity='1'"));
        QCOMPARE(table.maxDiscountLevel(), 3);
        const RkAPMPriceValues fixed = table.fixedUpperLimits();
        QCOMPARE(fixed.value(key(0, 1, 1, 2)).upperLimit(), 9);
        QCOMPARE(fixed.value(key(0, 1, 2, 2)).upperLimit(), 49);
        QCOMPARE(fixed.value(key(0, 1, 3, 2)).upperLimit(), -1);
        QCOMPARE(fixed.value(key(0, 0, 1, 2)).upperLimit(), -1);
        QCOMPARE(fixed.value(key(0, 0, 0, 2)).upperLimit(), 0);
        QCOMPARE(table.value(key(0, 1, 1, 2)).upperLimit(), -1); // the source is untouched
        QVERIFY(!table.value(key(1, 0, 1, 2)).isValid());
        QVERIFY(fixed != table);
    }

    void photoPackageFix()
    {
        RkAPMPriceValues table;
        table.insert(key(0, 1, 1, 1024), value("price='999' level='1' quantity='1' type='w'"));
        table.insert(key(0, 1, 2, 2048), value("price='899' level='2' quantity='21' type='y'"));
        table.insert(key(0, 0, 1, 2), value("price='50' level='1' quantity='1'"));
        const RkAPMPriceValues fixed = table.fixedDiscountModelW();
        QCOMPARE(fixed.size(), 3);
        const RkAPMPriceValue formerBulk = fixed.value(key(0, 1, 2, 1024));
        QVERIFY(formerBulk.isValid());
        QVERIFY(formerBulk.discountLimit().isFotoBasePackageBulkLimit());
        QVERIFY(fixed.value(key(0, 1, 1, 1024)).discountLimit().isFotoBasePackageLimit());
        QCOMPARE(fixed.value(key(0, 0, 1, 2)).price().amount(), 50);
        QCOMPARE(fixed.fotoBasePackageLimit(source(0, 1)).upperLimit(), -1);
        QCOMPARE(fixed.fotoBasePackageLimit(source(0, 1)).lowerLimit(), 1);
        QVERIFY(!fixed.fotoBasePackageLimit(source(0, 0)).isValid());
        QVERIFY(table.containsDiscountModel(source(0, 1), RkDiscountModel(DiscountModel_FOTO_BULK)));
        QVERIFY(!fixed.containsDiscountModel(source(0, 1), RkDiscountModel(DiscountModel_FOTO_BULK)));
        QCOMPARE(table.discountModels(), QSet<int>({1024, 2048, 2}));
    }

    void unite()
    {
        RkAPMPriceValues first;
        first.insert(key(0, 1, 0, 2), value("price='100'"));
        RkAPMPriceValues second;
        second.insert(key(0, 1, 0, 2), value("price='90'"));
        second.insert(key(0, 1, 4, 2), value("price='80' level='4'"));
        const RkAPMPriceValues united = first.unite(second);
        QCOMPARE(united.size(), 2);
        QCOMPARE(united.value(key(0, 1, 0, 2)).price().amount(), 90);
        QCOMPARE(united.maxDiscountLevel(), 4);
        QVERIFY(united == first);
        // A lower level leaves the highest level as it was.
        first.insert(key(0, 0, 1, 2), value("price='1' level='1'"));
        QCOMPARE(first.maxDiscountLevel(), 4);
        first.clear();
        QCOMPARE(first.maxDiscountLevel(), 0);
    }

    void limitListKey()
    {
        const RkDiscountLimitListKey a(RkShippingGroupId(4), key(0, 1, -1, 0), true);
        QVERIFY(a == RkDiscountLimitListKey(RkShippingGroupId(4), key(0, 1, -1, 0), true));
        QVERIFY(a != RkDiscountLimitListKey(RkShippingGroupId(4), key(0, 1, -1, 0), false));
        QVERIFY(a != RkDiscountLimitListKey(RkShippingGroupId(5), key(0, 1, -1, 0), true));
    }
};

RK_REGISTER_TEST(TestRkAPMPriceValues)
#include "TestRkAPMPriceValues.moc"
