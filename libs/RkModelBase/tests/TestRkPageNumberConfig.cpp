#include <QTest>

#include "RkFontCreator.h"
#include "RkPageNumberConfig.h"
#include "RkTestRegistry.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

class TestRkPageNumberConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const RkPageNumberConfig config;
        QVERIFY(!config.isVisible());
        QCOMPARE(config.createVisiblePageNumber(7), QStringLiteral("7"));
        QCOMPARE(config.textFormat().font().pointSize(), 24);
        QCOMPARE(config.textFormat().font().family(), RkFontCreator::instance()->defaultFontFamily());
        QCOMPARE(config.textFormat().indentMargin().value(UNIT_PIXEL), 50.0);
    }

    void numbers_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        const QList<std::tuple<int, int, const char*>> rows = {
            {2, 4, "IV"},    {2, 9, "IX"},     {2, 49, "IL"},   {2, 99, "IC"},     {2, 499, "ID"},
            {2, 990, "XM"},  {2, 999, "IM"},   {2, 1000, "M"},  {2, 1999, "MIM"},  {1, 49, "il"},
            {2, 0, ""},      {2, -3, ""},      {3, 1, "a"},     {3, 26, "z"},      {3, 27, "aa"},
            {4, 28, "AB"},   {4, 702, "ZZ"},   {4, 703, "AAA"}, {4, 0, ""},        {6, 1, "01"},
            {6, 10, "0A"},   {6, 15, "0F"},    {6, 16, "10"},   {6, 255, "FF"},    {5, 5, "101"},
            {0, 42, "42"},   {9, 42, "42"},    {0, -2, "-2"},
        };
        for (const auto& [format, n, text] : rows)
            QTest::addRow("format %d, %d", format, n) << format << n << QString::fromUtf8(text);
    }

    void numbers()
    {
        QFETCH(int, format);
        QFETCH(int, n);
        RkPageNumberConfig config;
        config.setPageNumberFormat(format);
        QTEST(config.createNumber(n), "text");
    }

    void templates()
    {
        RkPageNumberConfig config;
        config.setPageNumberFormat(2);
        config.setPageNumberTemplate(QStringLiteral("Seite %"));
        QCOMPARE(config.createVisiblePageNumber(14), QStringLiteral("Seite XIV"));
        config.setPageNumberTemplate(QStringLiteral("- % / % -"));
        QCOMPARE(config.createVisiblePageNumber(3), QStringLiteral("- III / III -"));
        config.setPageNumberTemplate(QStringLiteral("Seite"));
        QCOMPARE(config.createVisiblePageNumber(3), QStringLiteral("Seite"));
    }

    void positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("rightPage");
        QTest::addColumn<int>("leftPage");
        QTest::newRow("none") << 0 << false << int(Qt::AlignCenter) << int(Qt::AlignCenter);
        QTest::newRow("outer top") << 1 << true << int(Qt::AlignRight) << int(Qt::AlignLeft);
        QTest::newRow("centre top") << 2 << true << int(Qt::AlignCenter) << int(Qt::AlignCenter);
        QTest::newRow("outer bottom") << 4 << false << int(Qt::AlignRight) << int(Qt::AlignLeft);
        QTest::newRow("centre bottom") << 5 << false << int(Qt::AlignCenter) << int(Qt::AlignCenter);
    }

    void positions()
    {
        QFETCH(int, position);
        RkPageNumberConfig config;
        config.setPageNumberPosition(position);
        QTEST(config.isTopAligned(), "top");
        QTEST(int(config.textAlignment(true)), "rightPage");
        QTEST(int(config.textAlignment(false)), "leftPage");
        QCOMPARE(config.isVisible(), position != 0);
    }

    void readsDefaultsFromEmptyElement()
    {
        QDomDocument document;
        const QDomElement element = parse(document, QStringLiteral("<pagenumbering/>"));
        const RkPageNumberConfig config(element, false);
        QCOMPARE(config.pageNumberPosition(), 0);
        QCOMPARE(config.pageNumberFormat(), 0);
        QCOMPARE(config.pageNumberTemplate(), QStringLiteral("%"));
        QCOMPARE(config.textFormat().indentMargin().value(UNIT_PIXEL), 100.0);
        QCOMPARE(config.textFormat().verticalIndentMargin().value(UNIT_PIXEL), 100.0);
        QCOMPARE(config.textFormat().font().pointSize(), 24);
        QCOMPARE(config.textFormat().fgColor(), QColor(Qt::black));
        QCOMPARE(config.textFormat().bgColor(), QColor(Qt::transparent));
        QVERIFY(!config.textFormat().outlineConfig().hasOutline());

        const RkPageNumberConfig converted(parse(document, QStringLiteral("<pagenumbering fontsize='85'/>")), true);
        QCOMPARE(converted.textFormat().font().pointSize(), 32);
    }

    void roundTrip()
    {
        RkPageNumberConfig config;
        config.setPageNumberPosition(4);
        config.setPageNumberFormat(3);
        config.setPageNumberTemplate(QStringLiteral("- % -"));
        RkTextFormat format = config.textFormat();
        format.setIndentMargin(RkDistance(70, UNIT_PIXEL));
        format.setVerticalIndentMargin(RkDistance(30, UNIT_PIXEL));
        format.setFontPointSize(18);
        format.setFontBold(true);
        format.setFontItalic(true);
        format.setFGColor(QColor(10, 20, 30, 200));
        format.setBGColor(QColor(Qt::yellow));
        format.setOutlineConfig(RkOutlineConfig(QColor(Qt::red), RkDistance(6, UNIT_PIXEL)));
        format.setAlignment(Qt::AlignRight);
        config.setTextFormat(format);

        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("product"));
        const QDomElement written = config.buildXML(parent);
        QCOMPARE(written.tagName(), QStringLiteral("pagenumbering"));
        QCOMPARE(written.attribute(QStringLiteral("fontbold")), QStringLiteral("1"));
        QCOMPARE(written.attribute(QStringLiteral("textcolor")), QStringLiteral("#c80a141e"));
        const RkPageNumberConfig back(written, false);
        QCOMPARE(back.pageNumberPosition(), 4);
        QCOMPARE(back.pageNumberFormat(), 3);
        QCOMPARE(back.pageNumberTemplate(), QStringLiteral("- % -"));
        const RkTextFormat read = back.textFormat();
        QCOMPARE(read.indentMargin().value(UNIT_PIXEL), 70.0);
        QCOMPARE(read.verticalIndentMargin().value(UNIT_PIXEL), 30.0);
        QCOMPARE(read.font().family(), format.font().family());
        QCOMPARE(read.font().pointSize(), 18);
        QVERIFY(read.font().weight() > 500);
        QCOMPARE(read.font().style(), QFont::StyleItalic);
        QCOMPARE(read.fgColor(), format.fgColor());
        QCOMPARE(read.bgColor(), format.bgColor());
        QCOMPARE(read.outlineConfig(), format.outlineConfig());
        QCOMPARE(read.alignment(), Qt::Alignment(Qt::AlignLeft));
    }

    void exampleTexts()
    {
        QCOMPARE(RkPageNumberConfig::exampleText(1), QStringLiteral("i, ii, iii, iv, \u2026"));
        QCOMPARE(RkPageNumberConfig::exampleText(6), QStringLiteral("Hexadezimal"));
        QCOMPARE(RkPageNumberConfig::exampleText(7), QStringLiteral("Unbekannt"));
    }
};

RK_REGISTER_TEST(TestRkPageNumberConfig)
#include "TestRkPageNumberConfig.moc"
