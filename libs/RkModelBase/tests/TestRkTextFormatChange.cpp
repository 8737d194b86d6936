#include <QTest>

#include "RkTestRegistry.h"
#include "RkTextFormatChange.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkDistance units(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

// A format that differs from the default in every field a mask can name.
RkTextFormat everythingSet()
{
    RkTextFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Serif"));
    format.setFontPointSize(31);
    format.setFGColor(Qt::red);
    format.setBGColor(Qt::green);
    format.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    format.setLineHeight(140);
    format.setLetterSpacing(units(8));
    format.setFontBold(true);
    format.setFontItalic(true);
    format.setFontUnderline(true);
    format.setIndentMargin(units(11));
    format.setVerticalIndentMargin(units(22));
    format.setOutlineConfig(RkOutlineConfig(Qt::blue, units(3)));
    format.setHyphenationEnabled(true);
    format.setAlternativFonts({QStringLiteral("Other")});
    return format;
}
} // namespace

class TestRkTextFormatChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maskTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("two keys, any case") << "TEXT_FORMAT_CHANGE_BOLD, text_format_change_italic" << 0x60
                                            << "TEXT_FORMAT_CHANGE_BOLD, TEXT_FORMAT_CHANGE_ITALIC";
        QTest::newRow("headline") << "TEXT_FORMAT_CHANGE_HEADLINE" << 0x815
                                  << "TEXT_FORMAT_CHANGE_FONT_FAMILY, TEXT_FORMAT_CHANGE_FOREGROUND_COLOR, "
                                     "TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT, TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT";
        QTest::newRow("unknown part") << "NOTHING_KNOWN, TEXT_FORMAT_CHANGE_H_INDENT" << 0x100
                                      << "TEXT_FORMAT_CHANGE_H_INDENT";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void maskTexts()
    {
        QFETCH(QString, text);
        const RkTextFormatMask mask(text);
        QTEST(int(mask.value()), "value");
        QTEST(mask.encodeCSV(), "written");
    }

    void mergeAll()
    {
        const RkTextFormat source = everythingSet();
        RkTextFormat target;
        target.merge(source, RkTextFormatMask(TEXT_FORMAT_CHANGE_ALL));
        QVERIFY(target.isValid());
        QCOMPARE(int(target.changingFields(source).value()), int(TEXT_FORMAT_CHANGE_HYPHENATION));
        QVERIFY(target.alternativFonts().isEmpty());
        target.merge(source, RkTextFormatMask(TEXT_FORMAT_CHANGE_HYPHENATION));
        QVERIFY(target.hyphenationEnabled());
        QCOMPARE(int(target.changingFields(source).value()), 0);
    }

    void mergeEmptyMaskOnlyValidates()
    {
        RkTextFormat target;
        target.merge(everythingSet(), RkTextFormatMask());
        QVERIFY(target.isValid());
        QCOMPARE(int(target.changingFields(RkTextFormat()).value()), 0);
    }

    void mergePartialFields()
    {
        RkTextFormat pixels;
        QFont font = pixels.font();
        font.setPixelSize(40);
        pixels.setFont(font);
        RkTextFormat target;
        target.setFontPointSize(12);
        target.merge(pixels, RkTextFormatMask(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE));
        QCOMPARE(target.font().pointSize(), 12);

        RkTextFormat outlined;
        outlined.setOutlineConfig(RkOutlineConfig(Qt::green, units(9)));
        target.merge(everythingSet(), RkTextFormatMask(TEXT_FORMAT_CHANGE_OUTLINE_COLOR));
        QCOMPARE(target.outlineColor(), QColor(Qt::blue));
        QCOMPARE(target.outlineWidth(), units(0));

        RkTextFormat leftTop;
        leftTop.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        leftTop.merge(everythingSet(), RkTextFormatMask(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT));
        QCOMPARE(leftTop.alignment(), Qt::AlignRight | Qt::AlignTop);
    }

    void changingFields()
    {
        RkTextFormat a;
        RkTextFormat b;
        b.setAlternativFonts({QStringLiteral("X")});
        QCOMPARE(int(a.changingFields(b).value()), 0);
        b.setVerticalIndentMargin(units(7));
        QCOMPARE(a.changingFields(b).encodeCSV(), QStringLiteral("TEXT_FORMAT_CHANGE_V_INDENT"));

        const RkTextFormatChange change = RkTextFormatChange::createVPaddingChange(units(7));
        QVERIFY(change.wouldChangeFormat(a));
        QVERIFY(!change.wouldChangeFormat(b));
        QVERIFY(change.wouldChangeFields(RkTextFormatMask(TEXT_FORMAT_CHANGE_INDENT)));
        QVERIFY(!change.wouldChangeFields(RkTextFormatMask(TEXT_FORMAT_CHANGE_H_INDENT)));
    }

    void centering()
    {
        QVERIFY(RkTextFormatChange::createHAlignmentChange(RkAlignment(Qt::AlignCenter))
                    .merged(RkTextFormatChange::createVAlignmentChange(RkAlignment(Qt::AlignVCenter)))
                    .isCentered());
        QVERIFY(!RkTextFormatChange::createHAlignmentChange(RkAlignment(Qt::AlignHCenter)).isCentered());
    }

    void qtFormats()
    {
        RkTextFormat format = everythingSet();
        const QTextCharFormat width = format.textCharFormat(RkTextFormatMask(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH));
        const QPen pen = width.textOutline();
        QCOMPARE(pen.color(), QColor(Qt::black));
        QCOMPARE(pen.style(), Qt::NoPen);
        QCOMPARE(pen.width(), 3);
        QVERIFY(!width.hasProperty(QTextFormat::FontPointSize));

        const QTextCharFormat chars = format.textCharFormat(RkTextFormatMask(
            TEXT_FORMAT_CHANGE_FONT | TEXT_FORMAT_CHANGE_HIGHLIGHT | TEXT_FORMAT_CHANGE_FOREGROUND_COLOR));
        QCOMPARE(chars.fontFamilies().toStringList(), QStringList({"DejaVu Serif"}));
        QCOMPARE(chars.fontPointSize(), 31.0);
        QCOMPARE(chars.fontWeight(), 700);
        QVERIFY(chars.fontItalic());
        QCOMPARE(chars.underlineStyle(), QTextCharFormat::SingleUnderline);
        QCOMPARE(chars.foreground().color(), QColor(Qt::red));

        const QTextBlockFormat block = format.blockFormat(
            RkTextFormatMask(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT | TEXT_FORMAT_CHANGE_LINE_HEIGHT));
        QCOMPARE(block.alignment(), Qt::AlignRight | Qt::AlignBottom);
        QCOMPARE(block.lineHeight(), 140.0);
        QCOMPARE(block.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QVERIFY(!format.blockFormat(RkTextFormatMask()).hasProperty(QTextFormat::BlockAlignment));
    }

    void mergingChanges()
    {
        RkTextFormatChange first = RkTextFormatChange::createFontSizeChange(20);
        first.merge(RkTextFormatChange::createFontColorChange(Qt::red));
        first.merge(RkTextFormatChange::createFontSizeChange(25));
        QCOMPARE(int(first.relevantFields().value()),
                 int(TEXT_FORMAT_CHANGE_FONT_POINT_SIZE | TEXT_FORMAT_CHANGE_FOREGROUND_COLOR));
        QCOMPARE(first.targetFormat().font().pointSize(), 25);
        QCOMPARE(first.targetFormat().fgColor(), QColor(Qt::red));

        RkTextFormat area;
        area.setFGColor(Qt::blue);
        area.setLineHeight(90);
        area.merge(first);
        QCOMPARE(area.fgColor(), QColor(Qt::red));
        QCOMPARE(area.font().pointSize(), 25);
        QCOMPARE(area.lineHeight(), 90);
    }

    void layoutsXml()
    {
        QDomDocument document;
        const RkTextFormatChange none =
            RkTextFormatChange::fromLayoutsXML(parse(document, QStringLiteral("<text lineHeight='120'/>")));
        QCOMPARE(int(none.relevantFields().value()), 0);
        QVERIFY(none.targetFormat().isValid());
        QCOMPARE(none.targetFormat().lineHeight(), 120);

        const RkTextFormatChange change(everythingSet(), RkTextFormatMask(TEXT_FORMAT_CHANGE_HEADLINE));
        QDomElement element = document.createElement(QStringLiteral("text"));
        change.toLayoutsXML(element);
        QVERIFY(element.attribute(QStringLiteral("textFormatChanges")).startsWith(QLatin1String("TEXT_FORMAT_CHANGE_FONT_FAMILY, ")));
        const RkTextFormatChange back = RkTextFormatChange::fromLayoutsXML(element);
        QCOMPARE(back.relevantFields(), change.relevantFields());
        QCOMPARE(back.targetFormat().font().family(), QStringLiteral("DejaVu Serif"));

        QDomElement empty = document.createElement(QStringLiteral("text"));
        RkTextFormatChange(RkTextFormat(), RkTextFormatMask()).toLayoutsXML(empty);
        QCOMPARE(empty.attribute(QStringLiteral("textFormatChanges"), QStringLiteral("<absent>")), QString());
    }

    void factoriesSetOneField_data()
    {
        QTest::addColumn<RkTextFormatChange>("change");
        QTest::addColumn<int>("mask");
        QTest::newRow("bold") << RkTextFormatChange::createBoldnessChange(true) << int(TEXT_FORMAT_CHANGE_BOLD);
        QTest::newRow("italic") << RkTextFormatChange::createItalicnessChange(true) << int(TEXT_FORMAT_CHANGE_ITALIC);
        QTest::newRow("family") << RkTextFormatChange::createFontFamilyChange(QStringLiteral("DejaVu Serif"))
                                << int(TEXT_FORMAT_CHANGE_FONT_FAMILY);
        QTest::newRow("background") << RkTextFormatChange::createBackgroundColorChange(Qt::green)
                                    << int(TEXT_FORMAT_CHANGE_BACKGROUND_COLOR);
        QTest::newRow("h padding") << RkTextFormatChange::createHPaddingChange(units(11))
                                   << int(TEXT_FORMAT_CHANGE_H_INDENT);
        QTest::newRow("outline") << RkTextFormatChange::createOutlineChange(RkOutlineConfig(Qt::blue, units(3)))
                                 << int(TEXT_FORMAT_CHANGE_OUTLINE);
        QTest::newRow("hyphenation") << RkTextFormatChange::createHyphenationEnabledChange(true)
                                     << int(TEXT_FORMAT_CHANGE_HYPHENATION);
        QTest::newRow("letter spacing") << RkTextFormatChange::createLetterSpacingChange(units(8))
                                        << int(TEXT_FORMAT_CHANGE_LETTER_SPACING);
        QTest::newRow("line height") << RkTextFormatChange::createLineHeightChange(140)
                                     << int(TEXT_FORMAT_CHANGE_LINE_HEIGHT);
    }

    // Each factory's change carries exactly the field of a fully set format.
    void factoriesSetOneField()
    {
        QFETCH(RkTextFormatChange, change);
        QFETCH(int, mask);
        QCOMPARE(int(change.relevantFields().value()), mask);
        RkTextFormat target;
        target.merge(change);
        QCOMPARE(int(target.changingFields(everythingSet()).value()) & mask, 0);
        QCOMPARE(int(target.changingFields(RkTextFormat()).value()) & ~mask, 0);
    }
};

RK_REGISTER_TEST(TestRkTextFormatChange)
#include "TestRkTextFormatChange.moc"
