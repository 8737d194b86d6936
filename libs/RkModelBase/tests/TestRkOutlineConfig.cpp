#include <QTest>

#include "RkOutlineConfig.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkDistance units(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}
} // namespace

class TestRkOutlineConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultIsNoOutline()
    {
        const RkOutlineConfig config;
        QVERIFY(config.isNull());
        QVERIFY(!config.enabled());
        const QPen pen = config.createPen();
        QCOMPARE(pen.style(), Qt::NoPen);
        QCOMPARE(pen.width(), 0);
    }

    void pens_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("penStyle");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("red, no width") << QColor(Qt::red) << 0.0 << false << int(Qt::NoPen) << 0;
        QTest::newRow("transparent, width 10") << QColor(Qt::transparent) << 10.0 << true << int(Qt::NoPen) << 0;
        QTest::newRow("invalid colour") << QColor() << 10.0 << true << int(Qt::NoPen) << 0;
        QTest::newRow("red 2.5 rounds up") << QColor(Qt::red) << 2.5 << true << int(Qt::SolidLine) << 3;
        QTest::newRow("red 2.4 rounds down") << QColor(Qt::red) << 2.4 << true << int(Qt::SolidLine) << 2;
    }

    void pens()
    {
        QFETCH(QColor, color);
        QFETCH(double, width);
        const RkOutlineConfig config(color, units(width));
        QTEST(config.enabled(), "enabled");
        QCOMPARE(config.hasOutline(), config.enabled());
        const QPen pen = config.createPen();
        QTEST(int(pen.style()), "penStyle");
        QTEST(pen.width(), "penWidth");
        if (pen.style() == Qt::SolidLine)
            QCOMPARE(pen.color(), color);
    }

    void writesColourOnlyWhenVisible()
    {
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("text"));
        RkOutlineConfig(QColor(Qt::transparent), units(12)).buildXML(parent);
        const QDomElement outline = parent.firstChildElement(QStringLiteral("outline"));
        QCOMPARE(outline.attribute(QStringLiteral("width")), QStringLiteral("12"));
        QVERIFY(!outline.hasAttribute(QStringLiteral("color")));
        const RkOutlineConfig back(parent);
        QCOMPARE(back.width(), units(12));
        QCOMPARE(back.color(), QColor(Qt::transparent));

        QDomElement second = document.createElement(QStringLiteral("text"));
        const RkOutlineConfig red(QColor(255, 0, 0, 128), units(7.5));
        red.buildXML(second);
        QCOMPARE(second.firstChildElement().attribute(QStringLiteral("color")), QStringLiteral("#80ff0000"));
        QCOMPARE(RkOutlineConfig(second), red);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<double>("width");
        QTest::addColumn<QColor>("color");
        QTest::newRow("disabled outline element keeps colour")
            << "<outline enabled='false' width='12' color='#ff00ff00'/>" << 0.0 << QColor(Qt::green);
        QTest::newRow("outline element") << "<outline width='4' color='red'/>" << 4.0 << QColor(Qt::red);
        QTest::newRow("older form, hasOutline false")
            << "<text outlineactive='1' hasOutline='0' outlinewidth='12' outlinecolor='#ff0000ff'/>" << 0.0
            << QColor(Qt::blue);
        QTest::newRow("older form, inactive") << "<text outlineactive='0' outlinewidth='12'/>" << 0.0
                                              << QColor(Qt::transparent);
        QTest::newRow("older form, active") << "<text outlinewidth='12' outlinecolor='4294901760'/>" << 12.0
                                            << QColor(Qt::red);
    }

    void reading()
    {
        QFETCH(QString, xml);
        QDomDocument document;
        const RkOutlineConfig config(parse(document, xml));
        QTEST(config.width().value(UNIT_PIXEL), "width");
        QTEST(config.color(), "color");
    }

    void nullElementReadsAsNoOutline()
    {
        const RkOutlineConfig config{QDomElement()};
        QCOMPARE(config, RkOutlineConfig::NoOutline);
    }

    void copiesDetachOnChange()
    {
        RkOutlineConfig a(QColor(Qt::red), units(3));
        RkOutlineConfig b = a;
        b.setWidth(units(5));
        QCOMPARE(a.width(), units(3));
        QVERIFY(a != b);
        RkOutlineConfig none;
        none.setColor(Qt::red);
        QVERIFY(RkOutlineConfig::NoOutline.color() == QColor(Qt::transparent));
    }

    void grey()
    {
        const RkOutlineConfig config(QColor(200, 100, 50, 90), units(4));
        const RkOutlineConfig grey = config.toGray();
        QCOMPARE(grey.width(), units(4));
        const int expected = (11 * 200 + 16 * 100 + 5 * 50) / 32;
        QCOMPARE(grey.color(), QColor(expected, expected, expected, 90));
    }
};

RK_REGISTER_TEST(TestRkOutlineConfig)
#include "TestRkOutlineConfig.moc"
