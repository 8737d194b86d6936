#include <QTest>

#include "RkTestRegistry.h"
#include "RkTextFormatParserSVG.h"

namespace {
RkTextFormatChange style(const QString& text, double dpi = 96)
{
    return RkTextFormatParserSVG::instance()->parseTextStyle(text, dpi);
}
int mask(const RkTextFormatChange& change)
{
    return int(change.relevantFields().value());
}
} // namespace

class TestRkTextFormatParserSVG : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyStyleSetsOnlyPadding()
    {
        const RkTextFormatChange change = style(QString());
        QCOMPARE(mask(change), int(TEXT_FORMAT_CHANGE_H_INDENT));
        QCOMPARE(change.targetFormat().indentMargin(), RkDistance(0, UNIT_PIXEL));
        const RkTextFormatChange css = RkTextFormatParserSVG::instance()->parseCSS(
            QStringLiteral(".a {\nfill:red;\n}\n"), QStringLiteral(".missing"), 96);
        QCOMPARE(mask(css), int(TEXT_FORMAT_CHANGE_H_INDENT));
    }

    void boldness_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("bold");
        QTest::newRow("300") << "300" << true;
        QTest::newRow("299") << "299" << false;
        QTest::newRow("bold") << "bold" << true;
        QTest::newRow("Bold") << "Bold" << false;
        QTest::newRow("bolder") << "bolder" << false;
    }

    void boldness()
    {
        QFETCH(QString, value);
        const RkTextFormatChange change = style(QStringLiteral("font-weight:") + value);
        QTEST(change.targetFormat().font().weight() > 500, "bold");
        QVERIFY(mask(change) & TEXT_FORMAT_CHANGE_BOLD);
    }

    void fontSizes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("points");
        QTest::newRow("24px at 96") << "24px" << 96.0 << 18.0;
        QTest::newRow("13.9PX at 72") << "13.9PX" << 72.0 << 13.9;
        QTest::newRow("bare") << "12" << 96.0 << 12.0;
        QTest::newRow("pt") << "12pt" << 96.0 << 12.0;
        QTest::newRow("em") << "2em" << 96.0 << 0.0;
    }

    void fontSizes()
    {
        QFETCH(QString, value);
        QFETCH(double, dpi);
        QFETCH(double, points);
        QVERIFY(qAbs(RkTextFormatParserSVG::decodeFontSize(value, dpi) - points) < 1e-4);
        const RkTextFormatChange change = style(QStringLiteral("font-size:") + value, dpi);
        QVERIFY(mask(change) & TEXT_FORMAT_CHANGE_FONT_POINT_SIZE);
        if (points >= 1)
            QCOMPARE(change.targetFormat().font().pointSize(), int(points));
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("mask");
        const int h = TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT | TEXT_FORMAT_CHANGE_H_INDENT;
        const int v = TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT | TEXT_FORMAT_CHANGE_H_INDENT;
        QTest::newRow("align beats anchor") << "text-align:center;text-anchor:end" << int(Qt::AlignHCenter) << h;
        QTest::newRow("anchor middle") << "text-anchor: middle" << int(Qt::AlignHCenter) << h;
        QTest::newRow("unknown word") << "text-align:centre" << int(Qt::AlignLeft) << h;
        QTest::newRow("vertical alone") << "vertical-align:bottom" << int(Qt::AlignLeft | Qt::AlignBottom) << v;
        QTest::newRow("both") << "text-anchor:end;vertical-align:middle" << int(Qt::AlignRight | Qt::AlignVCenter)
                              << (h | v);
    }

    void alignment()
    {
        QFETCH(QString, text);
        const RkTextFormatChange change = style(text);
        QTEST(int(change.targetFormat().alignment()), "alignment");
        QTEST(mask(change), "mask");
    }

    void colours_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("rgb percent") << "rgb(50%, 0, 100%)" << QColor(127, 0, 255, 255);
        QTest::newRow("rgba half") << "rgba(10, 20, 30, 0.5)" << QColor(10, 20, 30, 127);
        QTest::newRow("rgba one") << "rgba(10, 20, 30, 1)" << QColor(10, 20, 30, 1);
        QTest::newRow("hex") << "#00ff00" << QColor(0, 255, 0);
        QTest::newRow("keyword") << "navy" << QColor(0, 0, 128);
        QTest::newRow("hsl") << "hsl(120, 255, 128)" << QColor::fromHsl(120, 255, 128);
    }

    void colours()
    {
        QFETCH(QString, value);
        QTEST(RkTextFormatParserSVG::decodeColor(value), "color");
    }

    void declarations()
    {
        const RkTextFormatChange quoted = style(QStringLiteral("font-family:'DejaVu Serif'"));
        QCOMPARE(quoted.targetFormat().font().family(), QStringLiteral("DejaVu Serif"));
        const RkTextFormatChange doubleQuoted = style(QStringLiteral("font-family:\"DejaVu Sans\""));
        QCOMPARE(doubleQuoted.targetFormat().font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(mask(style(QStringLiteral("font-family:url(a:b)"))), int(TEXT_FORMAT_CHANGE_H_INDENT));
        QCOMPARE(mask(style(QStringLiteral("Font-size:12"))), int(TEXT_FORMAT_CHANGE_H_INDENT));
        QVERIFY(mask(style(QStringLiteral("font-style:oblique italic"))) & TEXT_FORMAT_CHANGE_ITALIC);

        const RkTextFormatChange spacing = style(QStringLiteral("letter-spacing:2pt"));
        QVERIFY(qAbs(spacing.targetFormat().letterSpacing().value(UNIT_PIXEL) - 2 * 254.0 / 72.0) < 1e-9);
    }

    void styleSheets()
    {
        const QString sheet = QStringLiteral(".title {\nfill:red;\nfont-size:20pt;\n}\n.body {\nfill:blue;\n}\n");
        const RkTextFormatChange title = RkTextFormatParserSVG::instance()->parseCSS(sheet, QStringLiteral(".title"), 96);
        QCOMPARE(title.targetFormat().fgColor(), QColor(Qt::red));
        QCOMPARE(title.targetFormat().font().pointSize(), 20);

        // A rule on one line gives the following lines, not its own.
        const QString oneLine = QStringLiteral(".a { fill:red; }\nfont-size:30;\n}\n");
        const RkTextFormatChange a = RkTextFormatParserSVG::instance()->parseCSS(oneLine, QStringLiteral(".a"), 96);
        QCOMPARE(mask(a), int(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE | TEXT_FORMAT_CHANGE_H_INDENT));

        // Declarations run together without ";" form one dropped piece.
        const QString joined = QStringLiteral(".b {\nfill:red\nfont-size:30;\n}\n");
        QCOMPARE(mask(RkTextFormatParserSVG::instance()->parseCSS(joined, QStringLiteral(".b"), 96)),
                 int(TEXT_FORMAT_CHANGE_H_INDENT));
    }

    void elements()
    {
        QDomDocument document;
        QDomElement text = document.createElement(QStringLiteral("text"));
        text.setAttribute(QStringLiteral("style"), QStringLiteral("fill:#ff0000"));
        text.setAttribute(QStringLiteral("font-size"), QStringLiteral("40"));
        const RkTextFormatChange change = RkTextFormatChange::fromSVG(text, 96);
        QCOMPARE(mask(change), int(TEXT_FORMAT_CHANGE_FOREGROUND_COLOR | TEXT_FORMAT_CHANGE_H_INDENT));
    }
};

RK_REGISTER_TEST(TestRkTextFormatParserSVG)
#include "TestRkTextFormatParserSVG.moc"
