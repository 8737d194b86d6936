#include <QDomDocument>
#include <QTest>

#include "RkAPMShippingDate.h"
#include "RkAPMShippingGroupManager.h"
#include "RkTestRegistry.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

RkAPMShippingGroupManager* manager()
{
    return RkAPMShippingGroupManager::instance();
}
} // namespace

class TestRkAPMShippingGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        manager()->update(QDomElement());
        manager()->setProductCheck({});
    }

    void orderAndPositions()
    {
        QDomDocument document;
        manager()->update(parse(document, "<groups>"
                                          "<group id='5' name='Wand' transfer_model='2' max_order_items='99'/>"
                                          "<other id='8' name='nie'/>"
                                          "<group id='1' name='Abzuege' brand_policy='yes' paper_type='0'"
                                          " prices_last_change='2024-01-01T00:00:00'/>"
                                          "<group id='3' name=' Poster ' paper_type='2'/>"
                                          "</groups>"));
        manager()->setProductCheck([](const RkShippingGroupId& id) { return id.id() != 3; });
        QCOMPARE(manager()->shippingGroupIDs(), RkShippingGroupIdList({RkShippingGroupId(1), RkShippingGroupId(3),
                                                                       RkShippingGroupId(5)}));
        QCOMPARE(manager()->priceListTabPosition(RkShippingGroupId(5)), 0);
        QCOMPARE(manager()->priceListTabPosition(RkShippingGroupId(1)), 1);
        QCOMPARE(manager()->priceListTabPosition(RkShippingGroupId(3)), 2);
        QCOMPARE(manager()->shippingGroupName(RkShippingGroupId(3)), QStringLiteral("Poster"));
        QCOMPARE(manager()->activeShippingGroups().size(), 2);
        const QList<RkAPMShippingGroup> sorted = manager()->sortedShippingGroups();
        QCOMPARE(sorted.size(), 2);
        QCOMPARE(sorted.at(0).id(), RkShippingGroupId(5));
        QCOMPARE(sorted.at(1).id(), RkShippingGroupId(1));
        QCOMPARE(manager()->sortShippingGroupIds(RkShippingGroupIdList({RkShippingGroupId(7), RkShippingGroupId(3), RkShippingGroupId(9)})),
                 RkShippingGroupIdList({RkShippingGroupId(7), RkShippingGroupId(9), RkShippingGroupId(3)}));
        QCOMPARE(manager()->maxOrderItems(RkShippingGroupId(5)), 99);
        QCOMPARE(manager()->maxOrderItems(RkShippingGroupId(42)), 0);
        QCOMPARE(manager()->priceListTabPosition(RkShippingGroupId(42)), -1);
        QCOMPARE(int(manager()->transferModel(RkShippingGroupId(5)).value()), 2);
        QVERIFY(manager()->isBrand(RkShippingGroupId(1)));

        // Photo papers, only for photo groups.
        QCOMPARE(manager()->fotoPaperTypes(RkShippingGroupId(1)),
                 QList<RkFotoPaperType>({RkFotoPaperType(FotoPaperTypeGlossy), RkFotoPaperType(FotoPaperTypeMatt)}));
        QCOMPARE(manager()->defaultFotoPaperType(RkShippingGroupId(1)), RkFotoPaperType(FotoPaperTypeGlossy));
        QCOMPARE(manager()->defaultFotoPaperType(RkShippingGroupId(3)), RkFotoPaperType(FotoPaperTypeMatt));
        QVERIFY(manager()->fotoPaperTypes(RkShippingGroupId(5)).isEmpty());

        const QDateTime prices = manager()->lastChange(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES));
        QCOMPARE(prices, QDateTime::fromString("2024-01-01T00:00:00", Qt::ISODate));
        QCOMPARE(manager()->shippingGroup(RkShippingGroupId(5)).lastChange(RkKeyAccountDataType(KEYACCOUNT_DATA_PRODUCTS)),
                 QDateTime::fromString("1970-05-26T09:30:00", Qt::ISODate));
        QVERIFY(!manager()->lastChange(RkKeyAccountDataType(KEYACCOUNT_DATA_TERMS)).isValid());
    }

    void duplicatesAndInvalid()
    {
        QDomDocument document;
        manager()->update(parse(document, "<groups><group id='4' name='a'/><group name='ohne'/>"
                                          "<group id='4' name='b'/></groups>"));
        QCOMPARE(manager()->shippingGroupName(RkShippingGroupId(4)), QStringLiteral("b"));
        QCOMPARE(manager()->priceListTabPosition(RkShippingGroupId(4)), 2);
        QVERIFY(manager()->hasShippingGroup(RkShippingGroupId(-1)));
        QCOMPARE(manager()->shippingGroupName(RkShippingGroupId(-1)), QString());
        QVERIFY(!manager()->lastChange(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES)).isNull());
        manager()->update(QDomElement());
        QVERIFY(!manager()->lastChange(RkKeyAccountDataType(KEYACCOUNT_DATA_PRICES)).isValid());

        QTest::ignoreMessage(QtWarningMsg, "Tag name is not group");
        QVERIFY(!RkAPMShippingGroup(parse(document, "<gruppe id='3'/>"), 0).isValid());
    }

    void shippingDates()
    {
        QDomDocument document;
        const RkAPMShippingDate range(
            parse(document, "<shipping_time min='2026-03-02T00:00:00' max='2026-03-04T12:00:00' express='3'/>"));
        QVERIFY(range.isValid());
        QVERIFY(range.varies());
        const QString hint = range.createShippingDateHint(false);
        QVERIFY(hint.startsWith(QStringLiteral("Voraussichtliches Lieferdatum:  <nobr><b>")));
        QVERIFY(hint.endsWith(QStringLiteral("</b></nobr>")));
        QVERIFY(hint.contains(QLocale().toString(QDate(2026, 3, 4), QLocale::LongFormat)));
        QVERIFY(range.createShippingDateHint(true).contains(QStringLiteral(":<br> <nobr>")));

        const RkAPMShippingDate onlyMin(parse(document, "<shipping_time min='2026-03-02T08:00:00'/>"));
        QVERIFY(onlyMin.isValid());
        QVERIFY(!onlyMin.varies());
        QVERIFY(!RkAPMShippingDate(parse(document, "<shipping_time max='2026-03-02T08:00:00'/>")).isValid());
        QCOMPARE(RkAPMShippingDate(parse(document, "<shipping_time max='2026-03-02'/>")).createShippingDateHint(true),
                 QString());
        QVERIFY(!RkAPMShippingDate(parse(document, "<other min='2026-03-02T08:00:00'/>")).isValid());
    }
};

RK_REGISTER_TEST(TestRkAPMShippingGroups)
#include "TestRkAPMShippingGroups.moc"
