#include <QDomDocument>
#include <QSet>
#include <QTest>
#include <QtConcurrent>

#include "RkMultiColorConfig.h"
#include "RkTestRegistry.h"

class TestRkMultiColorConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromElement_data()
    {
        QTest::addColumn<QString>("hue");
        QTest::addColumn<QString>("fading");
        QTest::addColumn<int>("expectedHue");
        QTest::addColumn<int>("expectedFading");
        QTest::addColumn<bool>("valid");
        QTest::newRow("both missing") << QString() << QString() << -1 << -1 << false;
        QTest::newRow("hue not a number") << "blue" << "2" << 0 << 2 << true;
        QTest::newRow("plain") << "330" << "5" << 330 << 5 << true;
        QTest::newRow("beyond 32 bits") << "4294967296" << "1" << 0 << 1 << true;
        QTest::newRow("wildcard") << "-3" << "-3" << -3 << -3 << false;
        QTest::newRow("fading missing") << "30" << QString() << 30 << -1 << false;
    }
    void fromElement()
    {
        QFETCH(QString, hue);
        QFETCH(QString, fading);
        QFETCH(int, expectedHue);
        QFETCH(int, expectedFading);
        QFETCH(bool, valid);
        QDomDocument document;
        QDomElement element = document.createElement("background");
        if (!hue.isNull())
            element.setAttribute("hue", hue);
        if (!fading.isNull())
            element.setAttribute("fading", fading);
        const RkMultiColorConfig config(element);
        QCOMPARE(config.hue(), expectedHue);
        QCOMPARE(config.fading(), expectedFading);
        QCOMPARE(config.isValid(), valid);
    }

    void xmlRoundTrip()
    {
        QDomDocument document;
        QDomElement element = document.createElement("background");
        RkMultiColorConfig(210, 4).toXML(element);
        QCOMPARE(element.attribute("hue"), QString("210"));
        QCOMPARE(element.attribute("fading"), QString("4"));
        QCOMPARE(RkMultiColorConfig(element), RkMultiColorConfig(210, 4));
    }

    void compatibility_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("fading");
        QTest::addColumn<int>("otherHue");
        QTest::addColumn<int>("otherFading");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("valid with wildcard") << 30 << 1 << -3 << -3 << true;
        QTest::newRow("invalid with wildcard") << -1 << -1 << -3 << -3 << false;
        QTest::newRow("equal") << 30 << 1 << 30 << 1 << true;
        QTest::newRow("other hue") << 30 << 1 << 60 << 1 << false;
        QTest::newRow("two invalid") << -1 << -1 << -5 << 2 << true;
        QTest::newRow("invalid with valid") << -1 << -1 << 30 << 1 << false;
    }
    void compatibility()
    {
        QFETCH(int, hue);
        QFETCH(int, fading);
        QFETCH(int, otherHue);
        QFETCH(int, otherFading);
        QFETCH(bool, compatible);
        QCOMPARE(RkMultiColorConfig(hue, fading).isCompatibleTo(RkMultiColorConfig(otherHue, otherFading)), compatible);
    }

    void wildcard()
    {
        const RkMultiColorConfig any = RkMultiColorConfig::anyMultiColorConfig();
        QCOMPARE(any.hue(), -3);
        QCOMPARE(any.fading(), -3);
        QVERIFY(any.isAnyMultiColorConfig());
        QVERIFY(!RkMultiColorConfig(-3, 2).isValid());
        QVERIFY(RkMultiColorConfig(-3, 2).isAnyMultiColorConfig());
        QVERIFY(RkMultiColorConfig(30, 1) != RkMultiColorConfig(30, 2));
    }

    void dampingFactor()
    {
        QCOMPARE(RkMultiColorConfig(0, 3).calcluateDampingFactor(0), 180.0 / 255);
        QCOMPARE(RkMultiColorConfig(0, 0).calcluateDampingFactor(90), 16.0);
        QCOMPARE(RkMultiColorConfig(0, 5).calcluateDampingFactor(180), 0.25);
    }

    void maxSaturation()
    {
        QImage grey(4, 3, QImage::Format_ARGB32);
        grey.fill(QColor(128, 128, 128));
        const RkMultiColorConfig config(0, 0);
        QCOMPARE(config.measureMaxSaturation(grey), 0);
        grey.setPixelColor(2, 2, QColor(255, 155, 155)); // saturation 100
        QCOMPARE(config.measureMaxSaturation(grey), 100);
        // Alpha plays no part: a transparent pure red is fully saturated.
        grey.setPixel(0, 1, qRgba(255, 0, 0, 0));
        QCOMPARE(config.measureMaxSaturation(grey), 255);
        QCOMPARE(config.measureMaxSaturation(QImage()), 0);
        // A narrower format is read correctly, not as 32-bit rows.
        QImage narrow(5, 2, QImage::Format_Grayscale8);
        narrow.fill(200);
        QCOMPARE(config.measureMaxSaturation(narrow), 0);
    }

    void hashing()
    {
        QCOMPARE(qHash(RkMultiColorConfig(30, 2), 0), size_t(30002));
        QCOMPARE(qHash(RkMultiColorConfig(30, 2), 1), size_t(30003));
        const QSet<RkMultiColorConfig> set{RkMultiColorConfig(30, 2), RkMultiColorConfig(30, 2),
                                           RkMultiColorConfig(0, 1)};
        QCOMPARE(set.size(), 2);
    }

    void allConfigurations()
    {
        const QList<RkMultiColorConfig*>& all = RkMultiColorConfig::allConfigurations();
        QCOMPARE(all.size(), 72);
        QCOMPARE(*all.first(), RkMultiColorConfig(0, 0));
        QCOMPARE(*all.at(6), RkMultiColorConfig(30, 0));
        QCOMPARE(*all.last(), RkMultiColorConfig(330, 5));
        QCOMPARE(&RkMultiColorConfig::allConfigurations(), &all);
        // Other threads see the same list.
        const QList<const void*> seen = QtConcurrent::blockingMapped(QList<int>{1, 2, 3, 4}, [](int) {
            return static_cast<const void*>(&RkMultiColorConfig::allConfigurations());
        });
        for (const void* address : seen)
            QCOMPARE(address, static_cast<const void*>(&all));
    }
};

RK_REGISTER_TEST(TestRkMultiColorConfig)
#include "TestRkMultiColorConfig.moc"
