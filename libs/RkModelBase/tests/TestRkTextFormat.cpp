#include <QTest>

#include "RkFontCreator.h"
#include "RkTestRegistry.h"
#include "RkTextFormat.h"
#include "RkXmlTestHelpers.h"

using RkXmlTestHelpers::parse;

namespace {
RkDistance units(double value)
{
    return RkDistance(value, UNIT_PIXEL);
}

RkTextFormat read(const QString& xml)
{
    QDomDocument document;
    return RkTextFormat(parse(document, xml), QString());
}
} // namespace

class TestRkTextFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validity()
    {
        RkTextFormat format;
        QVERIFY(!format.isValid());
        QVERIFY(format.isNull());
        QVERIFY(!format.setLineHeight(100));
        QVERIFY(format.isValid());
        QVERIFY(!format.isNull());
        format.invalidate();
        QVERIFY(!format.isValid());

        RkTextFormat sized;
        const int size = sized.font().pointSize();
        QVERIFY(!sized.setFontPointSize(0));
        QVERIFY(!sized.setFontPointSize(-3));
        QCOMPARE(sized.font().pointSize(), size);
        QVERIFY(sized.isValid());

        RkTextFormat spaced;
        QVERIFY(spaced.setLetterSpacing(units(20)));
        QVERIFY(!spaced.isValid());
        QCOMPARE(spaced.font().letterSpacing(), RkTextFormat::toBrokenQtPoints(units(20)));
        QCOMPARE(spaced.font().letterSpacingType(), QFont::AbsoluteSpacing);
    }

    void invalidColourIsTransparent()
    {
        RkTextFormat format;
        QVERIFY(format.setFGColor(QColor()));
        QCOMPARE(format.fgColor(), QColor(Qt::transparent));
        QVERIFY(!format.setFGColor(QColor()));
        const RkTextFormat explicitValues(QFont(), QColor(), QColor(), Qt::AlignLeft, QSizeF(1, 2), RkOutlineConfig());
        QVERIFY(!explicitValues.fgColor().isValid());
        QCOMPARE(explicitValues.bgColor(), QColor(Qt::transparent));
        QVERIFY(explicitValues.isValid());
    }

    void alignmentParts()
    {
        RkTextFormat format;
        format.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QVERIFY(format.setHAlignment(Qt::AlignRight | Qt::AlignTop));
        QCOMPARE(format.alignment(), Qt::AlignRight | Qt::AlignBottom);
        QVERIFY(format.setVAlignment(Qt::AlignVCenter | Qt::AlignJustify));
        QCOMPARE(format.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    void fontProperties()
    {
        RkTextFormat format;
        QVERIFY(format.setFontBold(true));
        QCOMPARE(format.font().weight(), QFont::Bold);
        QVERIFY(!format.setFontBold(true));
        QVERIFY(format.setFontItalic(true));
        QVERIFY(format.setFontUnderline(true));
        QVERIFY(format.font().underline());
        QVERIFY(format.setFontFamily(QStringLiteral("DejaVu Serif")));
        QVERIFY(!format.setFontFamily(QStringLiteral("DejaVu Serif")));
    }

    void scaling()
    {
        RkTextFormat format;
        format.setFontPointSize(10);
        format.setOutlineConfig(RkOutlineConfig(Qt::red, units(4)));
        format.setLetterSpacing(units(6));
        RkTextFormat up = format;
        up.scale(1.05);
        QCOMPARE(up.font().pointSize(), 11);
        RkTextFormat down = format;
        down.scale(0.95);
        QCOMPARE(down.font().pointSize(), 10);
        RkTextFormat twice = format;
        twice.scale(2);
        QCOMPARE(twice.indentMargin(), units(10));
        QCOMPARE(twice.verticalIndentMargin(), units(100));
        QCOMPARE(twice.letterSpacing(), units(6));
        QCOMPARE(twice.outlineWidth(), units(4));
        QCOMPARE(format.font().pointSize(), 10); // the copy was not touched
    }

    void letterSpacingConversion()
    {
        // The test platform reports 96 dpi: two tenths of a millimetre per pixel.
        QCOMPARE(RkTextFormat::letterSpacingFactor(), 2);
        QCOMPARE(RkTextFormat::toBrokenQtPoints(units(20)), 10.0);
        QCOMPARE(RkTextFormat::fromBrokenQtPoints(10.0), units(20));
    }

    void equality()
    {
        RkTextFormat a;
        a.setFGColor(Qt::red);
        RkTextFormat b = a;
        b.setFontFamilyDefined(false);
        b.setFontSizeDefined(false);
        QVERIFY(a == b);
        RkTextFormat c = a;
        c.invalidate();
        QVERIFY(a != c);
        RkTextFormat d = a;
        d.setAlternativFonts({QStringLiteral("X")});
        QVERIFY(a != d);
    }

    void readingEmptyElement()
    {
        const RkTextFormat format = read(QStringLiteral("<text/>"));
        QVERIFY(format.isValid());
        QCOMPARE(format.font().family(), RkFontCreator::instance()->defaultFontFamily());
        QCOMPARE(format.fgColor(), QColor(Qt::transparent));
        QCOMPARE(format.bgColor(), QColor(Qt::transparent));
        QCOMPARE(format.lineHeight(), 100);
        QCOMPARE(format.letterSpacing(), units(0));
        QCOMPARE(format.alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(format.indentMargin(), units(5));
        QCOMPARE(format.verticalIndentMargin(), units(50));
        QCOMPARE(format.outlineConfig(), RkOutlineConfig(QColor(Qt::transparent), units(0)));
        QVERIFY(!format.hyphenationEnabled());

        QDomDocument document;
        const QDomElement parent = parse(document, QStringLiteral("<area/>"));
        QVERIFY(!RkTextFormat(parent, QStringLiteral("textformat")).isValid());
    }

    void readingAttributes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QStringList>("alternatives");
        QTest::newRow("line height 0") << "<t lineHeight='0'/>" << 100 << 1 << QStringList();
        QTest::newRow("line height text") << "<t lineHeight='high'/>" << 100 << 1 << QStringList();
        QTest::newRow("line height 120") << "<t lineHeight='120'/>" << 120 << 1 << QStringList();
        QTest::newRow("alignment number") << "<t Alignment='132'/>" << 100 << int(Qt::AlignCenter) << QStringList();
        QTest::newRow("alignment words") << "<t Alignment='ALIGNRIGHT, ALIGNBOTTOM'/>" << 100
                                         << int(Qt::AlignRight | Qt::AlignBottom) << QStringList();
        QTest::newRow("older alignment") << "<t textAlignement='alignhcenter'/>" << 100 << int(Qt::AlignHCenter)
                                         << QStringList();
        QTest::newRow("older alignment only when new one empty")
            << "<t Alignment='alignright' textAlignement='alignhcenter'/>" << 100 << int(Qt::AlignRight)
            << QStringList();
        QTest::newRow("alternatives two commas") << "<t alternativeFonts='A,,B'/>" << 100 << 1
                                                 << QStringList({"A", "B"});
        QTest::newRow("alternatives comma blank") << "<t alternativeFonts='A, B'/>" << 100 << 1
                                                  << QStringList({"A", " B"});
    }

    void readingAttributes()
    {
        QFETCH(QString, xml);
        const RkTextFormat format = read(xml);
        QTEST(format.lineHeight(), "lineHeight");
        QTEST(int(format.alignment()), "alignment");
        QTEST(format.alternativFonts(), "alternatives");
    }

    void readingOutline()
    {
        const RkTextFormat off = read(QStringLiteral("<t hasOutline='0' outlineWidth='8' outlineColor='red'/>"));
        QCOMPARE(off.outlineConfig(), RkOutlineConfig());
        const RkTextFormat on = read(QStringLiteral("<t fontOutlineWidth='8' fontOutlineColor='red'/>"));
        QCOMPARE(on.outlineConfig(), RkOutlineConfig(Qt::red, units(8)));
    }

    void olderFontForm()
    {
        const RkTextFormat format =
            read(QStringLiteral("<t fontFamily='NoSuchFamilyAnywhere' fontSize='17' isBold='1' isItalic='true'/>"));
        QCOMPARE(format.font().family(), RkFontCreator::instance()->defaultFontFamily());
        QCOMPARE(format.font().pointSize(), 17);
        QVERIFY(format.font().weight() > 500);
        QCOMPARE(format.font().style(), QFont::StyleItalic);
        QVERIFY(!format.font().underline());
    }

    void writing()
    {
        RkTextFormat format;
        format.setFontPointSize(15);
        format.setFGColor(QColor(1, 2, 3, 4));
        format.setAlignment(Qt::AlignRight | Qt::AlignBaseline);
        format.setLineHeight(130);
        format.setLetterSpacing(units(12.5));
        format.setHyphenationEnabled(true);
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("area"));
        format.buildXML(parent, QStringLiteral("textformat"));
        const QDomElement element = parent.firstChildElement(QStringLiteral("textformat"));
        QCOMPARE(element.attribute(QStringLiteral("foregroundColor")), QStringLiteral("#04010203"));
        QCOMPARE(element.attribute(QStringLiteral("Alignment")).toLower(), QStringLiteral("alignright"));
        QCOMPARE(element.attribute(QStringLiteral("hasOutline")), QStringLiteral("0"));
        QCOMPARE(element.attribute(QStringLiteral("hyphenation")), QStringLiteral("1"));
        QVERIFY(!element.hasAttribute(QStringLiteral("outlineWidth")));
        QVERIFY(!element.hasAttribute(QStringLiteral("alternativeFonts")));

        const RkTextFormat back(parent, QStringLiteral("textformat"));
        QCOMPARE(back.font().pointSize(), 15);
        QCOMPARE(back.fgColor(), QColor(1, 2, 3, 4));
        QCOMPARE(back.alignment(), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(back.lineHeight(), 130);
        QCOMPARE(back.letterSpacing(), units(12.5));
        QVERIFY(back.hyphenationEnabled());

        format.setOutlineConfig(RkOutlineConfig(Qt::blue, units(3)));
        format.setAlternativFonts({QStringLiteral("A"), QStringLiteral("B")});
        format.setAlignment(Qt::AlignRight);
        QDomElement again = document.createElement(QStringLiteral("t"));
        format.buildXML(again, QString());
        QCOMPARE(again.attribute(QStringLiteral("outlineWidth")), QStringLiteral("3"));
        QCOMPARE(again.attribute(QStringLiteral("alternativeFonts")), QStringLiteral("A,B"));
        const RkTextFormat readAgain(again, QString());
        QCOMPARE(readAgain.outlineConfig(), format.outlineConfig());
        QCOMPARE(readAgain.alternativFonts(), format.alternativFonts());
        QCOMPARE(int(readAgain.changingFields(format).value()), 0);
    }

    void grey()
    {
        RkTextFormat format;
        format.setFGColor(QColor(255, 0, 0));
        format.setBGColor(QColor(0, 0, 255, 100));
        format.setOutlineConfig(RkOutlineConfig(QColor(0, 255, 0), units(2)));
        const RkTextFormat grey = format.toGray();
        QCOMPARE(grey.fgColor(), QColor(87, 87, 87));
        QCOMPARE(grey.bgColor(), QColor(39, 39, 39, 100));
        QCOMPARE(grey.outlineColor(), QColor(127, 127, 127));
        QCOMPARE(format.fgColor(), QColor(255, 0, 0));
    }

    void variant()
    {
        RkTextFormat format;
        format.setLineHeight(150);
        const QVariant a = QVariant::fromValue(format);
        const QVariant b = QVariant::fromValue(format);
        QCOMPARE(a, b);
        QCOMPARE(a.value<RkTextFormat>().lineHeight(), 150);
    }
};

RK_REGISTER_TEST(TestRkTextFormat)
#include "TestRkTextFormat.moc"
