#include <QTest>

#include "RkTestRegistry.h"
#include "RkTextGrowthStrategy.h"

class TestRkTextGrowthStrategy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAndWrite_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("absent") << QString() << 2 << "<none>";
        QTest::newRow("empty") << "" << 2 << "<none>";
        QTest::newRow("vertical") << "vertical" << 2 << "<none>";
        QTest::newRow("client") << "client" << 2 << "<none>";
        QTest::newRow("clientDefault") << "clientDefault" << 2 << "<none>";
        QTest::newRow("noGrowth any case") << "NOGROWTH" << 4 << "fixed";
        QTest::newRow("shrinkText capitals") << "SHRINKTEXT" << 4 << "fixed";
        QTest::newRow("none") << "none" << 4 << "fixed";
        QTest::newRow("horizontal") << "horizontal" << 1 << "horizontal";
        QTest::newRow("combination") << "horizontal, vertical" << 3 << "";
        QTest::newRow("unknown") << "sideways" << 0 << "<none>";
        QTest::newRow("horizontal and unknown") << "horizontal,sideways" << 1 << "horizontal";
    }

    void readAndWrite()
    {
        QFETCH(QString, attribute);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("area"));
        if (!attribute.isNull())
            element.setAttribute(QStringLiteral("growthStrategy"), attribute);
        const RkTextGrowthStrategy strategy(element);
        QTEST(int(strategy.value()), "value");
        QDomElement out = document.createElement(QStringLiteral("area"));
        strategy.toXml(out);
        QTEST(out.attribute(QStringLiteral("growthStrategy"), QStringLiteral("<none>")), "written");
        // What is written reads back as a default or as the same value.
        const RkTextGrowthStrategy again(out);
        QVERIFY(again.value() == strategy.value() || again.isDefault());
    }
};

RK_REGISTER_TEST(TestRkTextGrowthStrategy)
#include "TestRkTextGrowthStrategy.moc"
