#include <QDomDocument>
#include <QTest>

#include "RkOrderSource.h"
#include "RkTestRegistry.h"

class TestRkOrderSource : public QObject
{
    Q_OBJECT

    static RkOrderSource fromXml(const QString& attributes)
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<order_source %1/>").arg(attributes));
        return RkOrderSource(document.documentElement());
    }

private Q_SLOTS:
    void readFromElement_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("pointOfSale");
        QTest::addColumn<bool>("mailOrder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("log");
        QTest::newRow("online shop") << "input_source='0' delivery_type='0'" << true << true << false << "0_0" << "FC";
        QTest::newRow("online mail") << "input_source='0' delivery_type='1'" << true << false << true << "0_1" << "FM";
        QTest::newRow("disc shop") << "input_source='1' delivery_type='0'" << true << true << false << "1_0" << "CC";
        QTest::newRow("disc by mail") << "input_source='1' delivery_type='1'" << false << false << true << "1_1"
                                      << "UNKNOWN";
        QTest::newRow("no attributes") << "" << false << false << false << "_" << "UNKNOWN";
        QTest::newRow("unknown delivery") << "input_source='0' delivery_type='7'" << false << false << false << "0_"
                                          << "UNKNOWN";
    }
    void readFromElement()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, valid);
        QFETCH(bool, pointOfSale);
        QFETCH(bool, mailOrder);
        QFETCH(QString, text);
        QFETCH(QString, log);
        const RkOrderSource source = fromXml(attributes);
        QCOMPARE(source.isValid(), valid);
        QCOMPARE(source.isPointOfSale(), pointOfSale);
        QCOMPARE(source.isMailOrder(), mailOrder);
        QCOMPARE(source.toString(), text);
        QCOMPARE(source.toLogString(), log);
    }

    void namedCombinationsAreExact()
    {
        QVERIFY(RkOrderSource::onlinePointOfSale().isOnlinePointOfSale());
        QVERIFY(!RkOrderSource::onlinePointOfSale().isCDPointOfSale());
        QVERIFY(RkOrderSource::cdPointOfSale().isCDPointOfSale());
        QVERIFY(RkOrderSource::cdPointOfSale().isPointOfSale());
        QVERIFY(RkOrderSource::onlineMailOrder().isOnlineMailOrder());
        QCOMPARE(fromXml(QStringLiteral("input_source='1' delivery_type='0'")), RkOrderSource::cdPointOfSale());
        QVERIFY(fromXml(QStringLiteral("input_source='1' delivery_type='1'")) != RkOrderSource::cdPointOfSale());
    }

    void orderingIsByInputThenDelivery()
    {
        QList<RkOrderSource> sources{RkOrderSource::cdPointOfSale(), RkOrderSource::onlineMailOrder(),
                                     RkOrderSource::onlinePointOfSale()};
        std::sort(sources.begin(), sources.end());
        const QList<RkOrderSource> expected{RkOrderSource::onlinePointOfSale(), RkOrderSource::onlineMailOrder(),
                                            RkOrderSource::cdPointOfSale()};
        QCOMPARE(sources, expected);
        QVERIFY(!(RkOrderSource::onlineMailOrder() < RkOrderSource::onlineMailOrder()));
        // An invalid source (input -1) sorts before every valid one.
        QVERIFY(fromXml(QString()) < RkOrderSource::onlinePointOfSale());
    }

    void orderSourcesPerInputSource()
    {
        const QList<RkOrderSource> online{RkOrderSource::onlinePointOfSale(), RkOrderSource::onlineMailOrder()};
        QCOMPARE(RkOrderSource::orderSources(RkInputSource(QStringLiteral("0"))), online);
        QCOMPARE(RkOrderSource::orderSources(RkInputSource(QStringLiteral("1"))),
                 QList<RkOrderSource>{RkOrderSource::cdPointOfSale()});
        QVERIFY(RkOrderSource::orderSources(fromXml(QString()).inputSource()).isEmpty());
    }

    void usableAsHashKey()
    {
        QHash<RkOrderSource, int> hash;
        hash.insert(RkOrderSource::onlineMailOrder(), 1);
        hash.insert(fromXml(QStringLiteral("input_source='0' delivery_type='1'")), 2);
        QCOMPARE(hash.size(), 1);
        QCOMPARE(hash.value(RkOrderSource::onlineMailOrder()), 2);
    }
};

RK_REGISTER_TEST(TestRkOrderSource)
#include "TestRkOrderSource.moc"
