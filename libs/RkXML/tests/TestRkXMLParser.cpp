#include <QDomDocument>
#include <QTest>
#include <cfloat>

#include "RkFontCreator.h"
#include "RkTestRegistry.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
QDomElement element(const QString& xml)
{
    static QList<QDomDocument> keep;
    QDomDocument document;
    document.setContent(xml);
    keep.append(document);
    return document.documentElement();
}
} // namespace

class TestRkXMLParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fastDecodeInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("blanks around") << " 42 " << 42 << true;
        QTest::newRow("negative") << "-7" << -7 << true;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("blanks only") << "   " << 0 << true;
        QTest::newRow("minus only") << "-" << 0 << true;
        QTest::newRow("minus blanks") << "- " << 0 << true;
        QTest::newRow("inner blank") << "4 2" << 0 << false;
        QTest::newRow("unit") << "12px" << 0 << false;
        QTest::newRow("plus") << "+5" << 0 << false;
        QTest::newRow("double minus") << "--5" << 0 << false;
        QTest::newRow("hex") << "0x1F" << 0 << false;
        QTest::newRow("wraps") << "4294967297" << 1 << true;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663\u0664") << 34 << true;
    }
    void fastDecodeInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, ok);
        bool success = !ok;
        QCOMPARE(RkXMLParser::fastDecodeInt(text, &success), value);
        QCOMPARE(success, ok);
        QCOMPARE(RkXMLParser::fastDecodeInt(text), value);
    }

    void safeDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "3.5" << 3.5;
        QTest::newRow("comma") << "12,5" << 12.5;
        QTest::newRow("unit") << "12.5mm" << 12.5;
        QTest::newRow("comma unit") << "1,5cm" << 1.5;
        QTest::newRow("exponent unit") << "1e5px" << 15.0;
        QTest::newRow("words") << "abc" << 0.0;
    }
    void safeDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(RkXMLParser::safeDouble(text), value);
    }

    void intAttribute()
    {
        const QDomElement e = element("<e a='abc' b='' c='  ' d=' 17 '/>");
        QCOMPARE(RkXMLParser::intAttribute(e, "a", 5), 0);
        QCOMPARE(RkXMLParser::intAttribute(e, "b", 5), 5);
        QCOMPARE(RkXMLParser::intAttribute(e, "c", 5), 5);
        QCOMPARE(RkXMLParser::intAttribute(e, "d", 5), 17);
        QCOMPARE(RkXMLParser::intAttribute(e, "missing", 5), 5);
        const QDomNamedNodeMap map = e.attributes();
        int value = 99;
        QVERIFY(!RkXMLParser::intAttribute(map, QStringList{"b", "missing"}, &value));
        QCOMPARE(value, 99);
        QVERIFY(RkXMLParser::intAttribute(map, QStringList{"c", "d"}, &value));
        QCOMPARE(value, 17);
    }

    void intValue()
    {
        QDomDocument document;
        QDomElement blanks = document.createElement("e");
        blanks.appendChild(document.createTextNode("   "));
        QCOMPARE(RkXMLParser::intValue(blanks, 5), 0);
        QCOMPARE(RkXMLParser::intValue(element("<e/>"), 5), 5);
        QCOMPARE(RkXMLParser::intValue(element("<e>x1</e>"), 5), 5);
    }

    void booleans()
    {
        const QDomElement e = element("<e a=' Yes ' b='maybe'><t> Yes </t><u>OFF</u></e>");
        QVERIFY(RkXMLParser::boolAttribute(e, "a", false));
        QVERIFY(RkXMLParser::boolAttribute(e, "b", true));
        QVERIFY(!RkXMLParser::boolAttribute(e, "b", false));
        QVERIFY(RkXMLParser::boolAttribute(e.attributes(), "a", false));
        QVERIFY(!RkXMLParser::boolText(e, "t", false));
        QVERIFY(!RkXMLParser::boolText(e, "u", true));
        QVERIFY(RkXMLParser::boolAttribute(e, "missing", true));
    }

    void doubles()
    {
        const QDomElement e = element("<e a='3,25' b='10.5pt' c=' '/>");
        QCOMPARE(RkXMLParser::doubleAttribute(e, "a", 1.0), 3.25);
        QCOMPARE(RkXMLParser::doubleAttribute(e, "b", 1.0), 10.5);
        QCOMPARE(RkXMLParser::doubleAttribute(e, "c", 1.0), 1.0);
        QCOMPARE(RkXMLParser::doubleAttribute(e.attributes(), QStringList{"c", "b"}, 1.0), 10.5);
    }

    void colors_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QColor>("defaultColor");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("empty present") << "<e c=''/>" << QColor(Qt::red) << QColor(0, 0, 0, 0);
        QTest::newRow("absent invalid default") << "<e/>" << QColor() << QColor(Qt::transparent);
        QTest::newRow("absent valid default") << "<e/>" << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("argb hash") << "<e c='#80ff0000'/>" << QColor() << QColor(255, 0, 0, 128);
        QTest::newRow("packed green") << "<e c='4278255360'/>" << QColor() << QColor(0, 255, 0, 255);
        QTest::newRow("packed red alpha 0") << "<e c='16711680'/>" << QColor() << QColor(255, 0, 0, 0);
        QTest::newRow("keyword") << "<e c='green'/>" << QColor() << QColor(0, 128, 0);
    }
    void colors()
    {
        QFETCH(QString, xml);
        QFETCH(QColor, defaultColor);
        QFETCH(QColor, expected);
        const QDomElement e = element(xml);
        QCOMPARE(RkXMLParser::colorAttribute(e, "c", defaultColor).rgba(), expected.rgba());
        QCOMPARE(RkXMLParser::colorAttribute(e.attributes(), "c", defaultColor).rgba(), expected.rgba());
    }

    void extendedColors()
    {
        const QDomElement e = element("<e a='#00ff00,FF' b='#00ff00,zz' c='green' d='#ff0000,80' f='#ff0000,1FF'/>");
        const QColor fallback(1, 2, 3);
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "a", fallback).rgba(), QColor(0, 255, 0).rgba());
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "b", fallback).rgba(), QColor(0, 255, 0).rgba());
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "c", fallback), fallback);
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "missing", fallback), fallback);
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "d", fallback).rgba(), QColor(255, 0, 0, 128).rgba());
        // An alpha beyond one byte is ignored like one that is no number.
        QCOMPARE(RkXMLParser::colorAttributeEx(e, "f", fallback).rgba(), QColor(255, 0, 0).rgba());
    }

    void angles_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("degrees");
        QTest::newRow("-90") << "-90" << 270;
        QTest::newRow("359.5") << "359.5" << 0;
        QTest::newRow("-0.4") << "-0.4" << 0;
        QTest::newRow("44.5") << "44.5" << 45;
        QTest::newRow("-44.5") << "-44.5" << 315;
        QTest::newRow("huge") << "1e300" << RkAngle(int(std::fmod(1e300, 360.0))).degrees();
    }
    void angles()
    {
        QFETCH(QString, value);
        QFETCH(int, degrees);
        QDomDocument document;
        QDomElement e = document.createElement("e");
        e.setAttribute("r", value);
        QCOMPARE(RkXMLParser::readAngle(e, "r", 0).degrees(), degrees);
        QCOMPARE(RkXMLParser::readAngle(e, "missing", -30).degrees(), 330);
    }

    void distance()
    {
        const QDomElement e = element("<e d='12,5mm'/>");
        QCOMPARE(RkXMLParser::readDistance(e, "d", 0, RkDistanceUnit(UNIT_MM)).value(RkDistanceUnit(UNIT_PIXEL)),
                 125.0);
        QCOMPARE(RkXMLParser::readDistance(e, "x", 2, RkDistanceUnit(UNIT_INCH)).value(RkDistanceUnit(UNIT_PIXEL)),
                 508.0);
    }

    void rects_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("left right only") << "<e left='10' right='20'/>" << QRect();
        QTest::newRow("center width") << "<e centerx='50' width='20' top='5' height='10'/>" << QRect(40, 5, 20, 10);
        QTest::newRow("left right top bottom") << "<e left='10' right='20' y='1' bottom='4'/>" << QRect(10, 1, 10, 3);
        QTest::newRow("start and end win over length")
            << "<e x='10' right='30' width='5' y='0' height='1'/>" << QRect(10, 0, 20, 1);
        QTest::newRow("length and end") << "<e right='30' width='5' y='0' height='1'/>" << QRect(25, 0, 5, 1);
        QTest::newRow("centre and start") << "<e lleft='10' centerX='15' top='0' height='1'/>" << QRect(10, 0, 10, 1);
        QTest::newRow("centre and end") << "<e right='20' centerX='15' top='0' height='1'/>" << QRect(10, 0, 10, 1);
        QTest::newRow("negative width normalised") << "<e left='20' right='10' top='0' height='2'/>"
                                                   << QRect(10, 0, 10, 2);
    }
    void rects()
    {
        QFETCH(QString, xml);
        QFETCH(QRect, rect);
        const QDomNamedNodeMap map = element(xml).attributes();
        QCOMPARE(RkXMLParser::readRect(map), rect);
        const QRectF f = RkXMLParser::readRectF(map);
        QCOMPARE(f, rect.isNull() ? QRectF(0, 0, 0, 0) : QRectF(rect));
    }

    // Values from a file span the whole int range; what does not fit into an int is
    // as unreadable as a missing value, and nothing overflows on the way.
    void segmentsOutsideTheIntRange_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("horizontalRead");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("whole range") << "<e left='-2147483648' right='2147483647' top='0' height='1'/>" << false
                                     << QRect();
        QTest::newRow("length before the smallest end")
            << "<e right='-2147483648' width='2147483647' top='0' height='1'/>" << false << QRect();
        QTest::newRow("doubled distance start to centre")
            << "<e lleft='-2147483648' centerX='2147483647' top='0' height='1'/>" << false << QRect();
        QTest::newRow("doubled distance centre to end")
            << "<e right='2147483647' centerX='-2147483648' top='0' height='1'/>" << false << QRect();
        QTest::newRow("half length before the centre")
            << "<e centerX='-2147483648' width='2147483647' top='0' height='1'/>" << false << QRect();
        QTest::newRow("far edge beyond the range")
            << "<e left='2147483000' width='1000' top='0' height='1'/>" << true << QRect();
        QTest::newRow("vertical far edge beyond the range")
            << "<e left='0' width='1' top='-2147483648' height='0'/>" << true << QRect();
        QTest::newRow("far edge at the largest int")
            << "<e left='2147483000' width='648' top='0' height='1'/>" << true << QRect();
        QTest::newRow("top at the smallest int") << "<e left='0' width='1' top='-2147483648' height='1'/>" << true
                                                 << QRect();
        QTest::newRow("largest that fits") << "<e left='2147483000' width='647' top='-2147483647' height='1'/>"
                                           << true << QRect(2147483000, -2147483647, 647, 1);
        QTest::newRow("smallest width") << "<e left='5' width='-2147483647' top='0' height='1'/>" << true
                                        << QRect(5, 0, -2147483647, 1).normalized();
    }
    void segmentsOutsideTheIntRange()
    {
        QFETCH(QString, xml);
        QFETCH(bool, horizontalRead);
        QFETCH(QRect, rect);
        const QDomNamedNodeMap map = element(xml).attributes();
        int start = 0, length = 0;
        QCOMPARE(RkXMLParser::readSegment(map, RkXMLParser::myLeftNames, RkXMLParser::myCenterXNames,
                                          RkXMLParser::myRightNames, RkXMLParser::myWidthNames, start, length),
                 horizontalRead);
        if (!horizontalRead) {
            QCOMPARE(start, 2147483647);
            QCOMPARE(length, 0);
        }
        QCOMPARE(RkXMLParser::readRect(map), rect);
    }

    void segmentFailure()
    {
        const QDomNamedNodeMap map = element("<e left='3'/>").attributes();
        int start = 0, length = 7;
        QVERIFY(!RkXMLParser::readSegment(map, {"left"}, {"c"}, {"right"}, {"width"}, start, length));
        QCOMPARE(start, 2147483647);
        QCOMPARE(length, 0);
        double startF = 0, lengthF = 7;
        QVERIFY(!RkXMLParser::readSegmentF(map, {"left"}, {"c"}, {"right"}, {"width"}, startF, lengthF));
        QCOMPARE(startF, DBL_MAX);
        QCOMPARE(lengthF, 0.0);
        QVERIFY(RkXMLParser::readSegmentF(element("<e c='2.5' width='3'/>").attributes(), {"left"}, {"c"},
                                          {"right"}, {"width"}, startF, lengthF));
        QCOMPARE(startF, 1.0);
        QVERIFY(RkXMLParser::readSegment(element("<e c='2' width='3'/>").attributes(), {"left"}, {"c"}, {"right"},
                                         {"width"}, start, length));
        QCOMPARE(start, 1);
    }

    void margins()
    {
        const QMarginsF m = RkXMLParser::readMargins(element("<e x='4'/>").attributes());
        QCOMPARE(m.left(), 4.0);
        QCOMPARE(m.top(), DBL_MAX);
        QCOMPARE(m.right(), DBL_MAX);
        QCOMPARE(m.bottom(), DBL_MAX);
    }

    void sizes()
    {
        const QDomElement e = element("<e width=' 12' height='x'/>");
        QCOMPARE(RkXMLParser::readSize(e), QSize(12, 0));
        QCOMPARE(RkXMLParser::readSize(e.attributes()), QSize(12, 0));
        QCOMPARE(RkXMLParser::readSizeF(element("<e width='1,5' height='2'/>")), QSizeF(1.5, 2));
    }

    void font()
    {
        const QFont sized = RkXMLParser::readFont(element("<e size='0' fontsize='14' bold='yes' italic='1' face='Serif'/>"));
        const QFont defaultFont = RkFontCreator::instance()->createDefaultFont();
        QCOMPARE(sized.pointSize(), defaultFont.pointSize());
        QCOMPARE(sized.weight(), QFont::Bold);
        QCOMPARE(sized.style(), QFont::StyleItalic);
        QCOMPARE(sized.family(), QStringLiteral("Serif"));
        const QFont plain = RkXMLParser::readFont(element("<e/>"));
        QCOMPARE(plain.pointSize(), 12);
        QCOMPARE(plain.weight(), QFont::Normal);
        QCOMPARE(plain.family(), RkFontCreator::instance()->defaultFontFamily());
        QCOMPARE(RkXMLParser::readFont(element("<e fontsize='14'/>")).pointSize(), 14);
    }

    void imageRoundTrip()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30, 40));
        image.setPixelColor(1, 1, QColor(200, 100, 0, 255));
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "root");
        const QDomElement e = RkXMLBuilder::buildDomElement(root, "image", image);
        const QImage read = RkXMLParser::readImage(e);
        QCOMPARE(read.format(), QImage::Format_ARGB32);
        QCOMPARE(read, image);

        QDomElement noFormat = e.cloneNode().toElement();
        noFormat.removeAttribute("format");
        QVERIFY(RkXMLParser::readImage(noFormat).isNull());
    }

    void imageFormatOutOfRange_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("negative") << "-3";
        QTest::newRow("beyond the last") << QString::number(int(QImage::NImageFormats));
        QTest::newRow("huge") << "99999";
    }
    void imageFormatOutOfRange()
    {
        QFETCH(QString, format);
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "root");
        QDomElement e = RkXMLBuilder::buildDomElement(root, "image", image);
        e.setAttribute("format", format);
        QVERIFY(RkXMLParser::readImage(e).isNull());
    }

    void texts()
    {
        const QDomElement e = element("<e><a> x </a><b>7</b><c><a>inner</a></c><d>2,5</d></e>");
        QCOMPARE(RkXMLParser::text(e, "a", "def"), QStringLiteral(" x "));
        QCOMPARE(RkXMLParser::text(e, "missing", "def"), QStringLiteral("def"));
        QCOMPARE(RkXMLParser::text(e, "c", "a", "def"), QStringLiteral("inner"));
        QCOMPARE(RkXMLParser::text(e, "nochild", "a", "def"), QStringLiteral("def"));
        QCOMPARE(RkXMLParser::intText(e, "b", 1), 7);
        QCOMPARE(RkXMLParser::intText(e, "missing", 1), 1);
        QCOMPARE(RkXMLParser::doubleText(e, "d", 1), 2.5);
    }

    void stringAttributes()
    {
        const QDomElement e = element("<e a=' X ' referenceid=' AbC ' empty=''/>");
        QCOMPARE(RkXMLParser::attribute(e, "a"), QStringLiteral("X"));
        QCOMPARE(RkXMLParser::attribute(e, "a", QString(), false), QStringLiteral(" X "));
        QCOMPARE(RkXMLParser::attribute(e, "missing", " D "), QStringLiteral(" D "));
        QCOMPARE(RkXMLParser::referenceID(e), QStringLiteral("abc"));
        QCOMPARE(RkXMLParser::lowerAttribute(e, "missing", "DEF"), QStringLiteral("def"));
        QCOMPARE(RkXMLParser::attribute(e.attributes(), QStringList{"empty", "a"}, "d"), QStringLiteral("X"));
        QCOMPARE(RkXMLParser::attribute(e.attributes(), QStringList{"empty"}, "d"), QStringLiteral("d"));
    }

    void dateTimes()
    {
        const QDomElement e = element("<e t='202401021530' iso='2024-01-02T03:04:05' bad='x'><d>2024-05-06T00:00:00</d></e>");
        QCOMPARE(RkXMLParser::dateTimeAttribute(e, "t"), QDateTime(QDate(2024, 1, 2), QTime(15, 30)));
        QVERIFY(!RkXMLParser::dateTimeAttribute(e, "missing").isValid());
        QCOMPARE(RkXMLParser::dateTimeAttribute(e, "missing", "199912312359"),
                 QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
        const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
        QCOMPARE(RkXMLParser::dateTimeAttribute(e, "iso", Qt::ISODate, fallback),
                 QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(RkXMLParser::dateTimeAttribute(e, "bad", Qt::ISODate, fallback), fallback);
        QCOMPARE(RkXMLParser::dateTimeText(e, "d", Qt::ISODate, fallback), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
    }

    void findChild()
    {
        const QDomElement e = element("<e><a id='1'/><b/><c id='2'/></e>");
        QCOMPARE(RkXMLParser::findChildWithAttribute(e, "id", "2").tagName(), QStringLiteral("c"));
        QCOMPARE(RkXMLParser::findChildWithAttribute(e, "id", "").tagName(), QStringLiteral("b"));
        QVERIFY(RkXMLParser::findChildWithAttribute(e, "id", "3").isNull());
    }

    void nextElementWalk()
    {
        const QDomElement r = element("<R><B><C/></B><D/></R>");
        const QDomElement b = r.firstChildElement("B");
        QDomElement step = RkXMLParser::nextElement(b, r);
        QCOMPARE(step.tagName(), QStringLiteral("C"));
        step = RkXMLParser::nextElement(step, r);
        QCOMPARE(step.tagName(), QStringLiteral("D"));
        QVERIFY(RkXMLParser::nextElement(step, r).isNull());
        const QDomElement top = element("<T><S/><U/></T>");
        const QDomElement s = top.firstChildElement("S");
        QCOMPARE(RkXMLParser::nextElement(s, s).tagName(), QStringLiteral("U"));
    }

    void intRangeAndVectors()
    {
        const QDomElement e = element("<e min='2' x='1' y='2' z='3'/>");
        const RkIntRange range = RkXMLParser::intRange(e, "min", "max", 0, 9);
        QCOMPARE(range.minimum(), 2);
        QCOMPARE(range.maximum(), 9);
        QCOMPARE(RkXMLParser::readVector3D(e.attributes(), "x", "y", "z", 0, 0, 0), QVector3D(1, 2, 3));
        QCOMPARE(RkXMLParser::readRectF(e.attributes(), "x", "y", "w", "h"), QRectF(1, 2, 1, 1));
        QCOMPARE(RkXMLParser::readPointF(e.attributes(), "x", "q", 0, 5), QPointF(1, 5));
    }
};

RK_REGISTER_TEST(TestRkXMLParser)
#include "TestRkXMLParser.moc"
