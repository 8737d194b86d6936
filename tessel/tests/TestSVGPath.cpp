#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/svg/SVGPathBuilder.h"
#include "layout/editing/svg/SVGPathParser.h"
#include "layout/editing/util/FloatReading.h"

using namespace tessel::layout::composition::svg;
using namespace tesseltest;

namespace {

QString commandsOf(const SVGPath& path)
{
    QStringList texts;
    for (const auto& command : path.getSvgCommands())
        texts << q(command->toSvgString());
    return texts.join(QStringLiteral(" | "));
}

QString parseFailure(const std::string& text)
{
    return failureOf([&] { SVGPath::fromString(text); });
}

} // namespace

class TestSVGPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTagsAndDebugTexts()
    {
        SVGPath path = SVGPathBuilder().moveTo(0, 0).lineTo(10, 0).closePath().setFill("white").build();
        QCOMPARE(q(path.toSvgTagString()), QString("<path d=\"M 0.0 0.0 L 10.0 0.0 Z\" fill=\"white\" />"));
        SVGPath unfilled = SVGPathBuilder().moveTo(0, 0).lineTo(10, 0).closePath().build();
        QCOMPARE(q(unfilled.toSvgTagString()), QString("<path d=\"M 0.0 0.0 L 10.0 0.0 Z\" />"));
        QCOMPARE(q(SVGPathBuilder().setFill("white").build().toSvgTagString()), QString("<path d=\"\" fill=\"white\" />"));
        QCOMPARE(q(SVGPathBuilder().moveTo(1, 2).lineTo(3, 4).build().toString()),
                 QString("SVGPath(svgCommands=MoveTo(x: 1.0, y:2.0),LineTo(x: 3.0, y:4.0))"));
        QCOMPARE(q(SVGPathBuilder().build().toString()), QString("SVGPath(svgCommands=)"));

        SVGPath all = SVGPathBuilder()
                          .horizontalLineTo(1)
                          .verticalLineTo(2)
                          .cubicBezierTo(1, 2, 3, 4, 5, 6)
                          .smoothCubicBezierTo(7, 8, 9, 10)
                          .quadraticBezierTo(1, 2, 3, 4)
                          .smoothQuadraticBezierTo(5, 6)
                          .ellipticalArc(5, 5, 0, false, true, 10, 10)
                          .build();
        QCOMPARE(commandsOf(all), QString("H 1.0 | V 2.0 | C 1.0 2.0, 3.0 4.0, 5.0 6.0 | S 7.0 8.0, 9.0 10.0 | "
                                          "Q 1.0 2.0, 3.0 4.0 | T 5.0 6.0 | A 5.0 5.0 0.0 0 1 10.0 10.0"));
        QCOMPARE(q(all.getSvgCommands()[2]->toString()),
                 QString("CubicBezierTo(x1:1.0, y1:2.0, x2:3.0, y2:4.0,x:5.0,y:6.0)"));
        QCOMPARE(q(all.getSvgCommands()[3]->toString()), QString("SmoothCubicBezierTo(x:9.0,y:10.0,x2:7.0,y2:8.0)"));
        QVERIFY(q(all.getSvgCommands()[6]->toString()).startsWith("EllipticalArc"));
        // Close-path is one shared value; other commands equal only themselves.
        QVERIFY(ClosePath::instance()->equals(ClosePath()));
        QVERIFY(!MoveTo(1, 2).equals(MoveTo(1, 2)));
    }

    void scalesEveryAxisField()
    {
        SVGPath path = SVGPathBuilder()
                           .ellipticalArc(1, 1, 45, true, false, 1, 1)
                           .cubicBezierTo(1, 1, 2, 2, 3, 3)
                           .closePath()
                           .setFill("black")
                           .build();
        SVGPath scaled = path.scale(2, 3);
        QVERIFY(!scaled.getFill());
        const auto* arc = dynamic_cast<const EllipticalArc*>(scaled.getSvgCommands()[0].get());
        QVERIFY(arc);
        QCOMPARE(arc->getRx(), 2.0f);
        QCOMPARE(arc->getRy(), 3.0f);
        QCOMPARE(arc->getXAxisRotation(), 45.0f);
        QVERIFY(arc->getLargeArcFlag() && !arc->getSweepFlag());
        QCOMPARE(arc->getX(), 2.0f);
        QCOMPARE(arc->getY(), 3.0f);
        QCOMPARE(commandsOf(scaled).section(" | ", 1, 1), QString("C 2.0 3.0, 4.0 6.0, 6.0 9.0"));
        QVERIFY(scaled.getSvgCommands()[2] == ClosePath::instance());
    }

    void parses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("fill");
        QTest::newRow("compact") << "<path d=\"M10,20L30,40Z\" fill=\"white\"/>" << "M 10.0 20.0 | L 30.0 40.0 | Z"
                                 << "white";
        QTest::newRow("other attributes between")
            << "x <path d=\"M 1 2\" stroke=\"red\" fill=\"black\" id=\"p\" /> <path d=\"M 3 4\" fill=\"white\" />"
            << "M 1.0 2.0" << "black";
        QTest::newRow("arc flags") << "<path d=\"A 5.0 5.0 0.0 0 1 10.0 10.0\" fill=\"w\" />"
                                   << "A 5.0 5.0 0.0 0 1 10.0 10.0" << "w";
        QTest::newRow("flag other than 1") << "<path d=\"A 5 5 0 2 1 10 10\" fill=\"w\" />"
                                           << "A 5.0 5.0 0.0 0 1 10.0 10.0" << "w";
        // The full number syntax: exponents as the writer makes them, bare fractions, signs.
        QTest::newRow("exponent form") << "<path d=\"M 1.0E-4 1.0E7 L -2.5e+3 .5\" fill=\"w\" />"
                                       << "M 1.0E-4 1.0E7 | L -2500.0 0.5" << "w";
        QTest::newRow("signs without blanks") << "<path d=\"M+2-3L-.5-.25\" fill=\"w\" />"
                                              << "M 2.0 -3.0 | L -0.5 -0.25" << "w";
        QTest::newRow("not a number") << "<path d=\"M NaN -Infinity\" fill=\"w\" />" << "M NaN -Infinity" << "w";
        QTest::newRow("multi-line data") << "<path d=\"M 1 2\nL 3 4\"\n fill=\"w\" />" << "M 1.0 2.0 | L 3.0 4.0"
                                         << "w";
    }

    void parses()
    {
        QFETCH(QString, text);
        QFETCH(QString, commands);
        QFETCH(QString, fill);
        SVGPath path = SVGPath::fromString(text.toStdString());
        QCOMPARE(commandsOf(path), commands);
        QCOMPARE(q(*path.getFill()), fill);
    }

    void rejects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failure");
        const QString missing = "InvalidArgument: Invalid SVG: Missing <path> tag or fill attribute.";
        QTest::newRow("empty d") << "<path d=\"\" fill=\"white\" />" << missing;
        QTest::newRow("no fill") << "<path d=\"M 1 2\" />" << missing;
        QTest::newRow("fill first") << "<path fill=\"white\" d=\"M 1 2\" />" << missing;
        QTest::newRow("no close on the line") << "<path d=\"M 1 2\" fill=\"white\"\n/>" << missing;
        QTest::newRow("relative") << "<path d=\"m 1 2\" fill=\"w\" />" << "InvalidArgument: Unknown command: m";
        QTest::newRow("no implicit repeat") << "<path d=\"M 1 2 3 4\" fill=\"w\" />"
                                            << "InvalidArgument: Unknown command: 3";
        QTest::newRow("letter as number") << "<path d=\"M 1 L\" fill=\"w\" />"
                                          << "InvalidNumberFormat: For input string: \"L\"";
        QTest::newRow("fractional flag") << "<path d=\"A 5 5 0 1.0 1 10 10\" fill=\"w\" />"
                                         << "InvalidNumberFormat: For input string: \"1.0\"";
    }

    void rejects()
    {
        QFETCH(QString, text);
        QFETCH(QString, failure);
        QCOMPARE(parseFailure(text.toStdString()), failure);
    }

    void runsOutOfParameters()
    {
        QVERIFY(parseFailure("<path d=\"C 1 2 3\" fill=\"w\" />").startsWith("IndexOutOfRange:"));
    }

    void roundTripsExtremeCoordinates()
    {
        const float values[] = {0.0001f, -3.5e-9f, 1.0e7f, 123456789.0f, 0.001f, 9999999.0f, -0.0f, 1.17549435e-38f};
        SVGPathBuilder builder;
        for (float v : values)
            builder.lineTo(v, -v);
        SVGPath path = builder.setFill("white").build();
        SVGPath read = SVGPath::fromString(path.toSvgTagString());
        QCOMPARE(read.getSvgCommands().size(), std::size(values));
        for (size_t i = 0; i < std::size(values); ++i) {
            const auto* line = dynamic_cast<const LineTo*>(read.getSvgCommands()[i].get());
            QCOMPARE(line->getX(), values[i]);
            QCOMPARE(line->getY(), -values[i]);
            QCOMPARE(std::signbit(line->getX()), std::signbit(values[i]));
        }
    }

    void parsesMegabytePath()
    {
        SVGPathBuilder builder;
        builder.moveTo(0, 0);
        for (int i = 0; i < 40000; ++i)
            builder.cubicBezierTo(i * 0.5f, i * 0.25f, 1.0e-4f * i, 7.5f, i, -i);
        builder.closePath().setFill("white");
        const std::string tag = builder.build().toSvgTagString();
        QVERIFY(tag.size() > 1000000);
        const std::string document = "<svg><metadata>" + std::string(200000, ' ') + "</metadata>" + tag + "</svg>";
        SVGPath read = SVGPath::fromString(document);
        QCOMPARE(read.getSvgCommands().size(), size_t(40002));
        QCOMPARE(q(read.getSvgCommands()[2]->toSvgString()), QString("C 0.5 0.25, 1.0E-4 7.5, 1.0 -1.0"));
        QCOMPARE(q(read.toSvgTagString()), q(tag));
    }

    void readsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value");
        QTest::newRow("plain") << "12.5" << 12.5f;
        QTest::newRow("exponent") << "1.0E-4" << 1.0e-4f;
        QTest::newRow("bare fraction") << ".5" << 0.5f;
        QTest::newRow("trailing point") << "5." << 5.0f;
        QTest::newRow("plus") << "+2" << 2.0f;
        QTest::newRow("blanks") << " 3.0 " << 3.0f;
        QTest::newRow("huge") << "1e39" << INFINITY;
        QTest::newRow("negative infinity") << "-Infinity" << -INFINITY;
    }

    void readsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        QCOMPARE(tessel::layout::composition::internal::util::readFloat(text.toStdString()), value);
    }

    void rejectsNumbers()
    {
        using tessel::layout::composition::internal::util::readFloat;
        using tessel::layout::composition::internal::util::readInt;
        for (const char* bad : {"", "a", "1.0.0", "0x10", "1e", "--1", "nan", "inf", "1 2"})
            QVERIFY2(failureOf([&] { readFloat(bad); }).startsWith("InvalidNumberFormat"), bad);
        for (const char* bad : {"", "1.0", "+-1", "99999999999", "-"})
            QVERIFY2(failureOf([&] { readInt(bad); }).startsWith("InvalidNumberFormat"), bad);
        QCOMPARE(readInt("-7"), -7);
    }
};

RK_REGISTER_TEST(TestSVGPath)
#include "TestSVGPath.moc"
