#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/svg/SVGBorderEngine.h"
#include "layout/editing/svg/SVGMaskEngine.h"
#include "layout/editing/svg/SVGPathEngine.h"

using namespace tessel;
using namespace tessel::layout::composition::svg;
using tessel::geometry::Rect;
using tesseltest::q;

namespace {

QString d(const SVGElementPtr& element)
{
    const QString tag = q(element->toSvgTagString());
    return tag.section('"', 1, 1);
}

QString fill(const SVGElementPtr& element)
{
    return q(*dynamic_cast<const SVGPath&>(*element).getFill());
}

std::vector<float> pointsOf(const SVGPath& path)
{
    std::vector<float> values;
    for (const auto& command : path.getSvgCommands()) {
        if (const auto* m = dynamic_cast<const MoveTo*>(command.get()))
            values.insert(values.end(), {m->getX(), m->getY()});
        else if (const auto* l = dynamic_cast<const LineTo*>(command.get()))
            values.insert(values.end(), {l->getX(), l->getY()});
    }
    return values;
}

} // namespace

class TestSVGMaskEngine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundedRectangles()
    {
        const SVGPathEngine engine;
        // Radii beyond half the shorter side are reduced to it.
        SVGPath path = engine.createRoundedRectangle(Rect(0, 0, 100, 60), "white", 50, 50, 50, 50);
        QCOMPARE(q(path.toSvgTagString()),
                 QString("<path d=\"M 30.0 0.0 L 70.0 0.0 A 30.0 30.0 0.0 0 1 100.0 30.0 L 100.0 30.0 "
                         "A 30.0 30.0 0.0 0 1 70.0 60.0 L 30.0 60.0 A 30.0 30.0 0.0 0 1 0.0 30.0 L 0.0 30.0 "
                         "A 30.0 30.0 0.0 0 1 30.0 0.0 Z\" fill=\"white\" />"));
        SVGPath square = engine.createRoundedRectangle(Rect(5, 5, 10, 10), std::nullopt, 0, 0, 0, 0);
        QVERIFY(!square.getFill());
        QCOMPARE(q(square.toSvgTagString()).count(" A 0.0 0.0 "), 4);
        SVGPath nan = engine.createRoundedRectangle(Rect(0, 0, NAN, 10), "white", 1, 1, 1, 1);
        QVERIFY(std::isnan(dynamic_cast<const MoveTo&>(*nan.getSvgCommands()[0]).getX()));
        SVGPath cut = engine.createChamferedRectangle(Rect(0, 0, 100, 40), 30);
        QVERIFY(!cut.getFill());
        QCOMPARE(pointsOf(cut), (std::vector<float>{20, 0, 80, 0, 100, 20, 100, 20, 80, 40, 20, 40, 0, 20, 0, 20}));
    }

    void skewedQuadrilaterals()
    {
        const SVGPathEngine engine;
        QCOMPARE(pointsOf(engine.createSkewedRectangle("white", 100, 50, 0, 0, 0, 0)),
                 (std::vector<float>{0, 0, 100, 0, 100, 50, 0, 50}));
        // Only ever inwards: +10 on top moves the top-right corner down, -10 the top-left one.
        const std::vector<float> plus = pointsOf(engine.createSkewedRectangle("white", 100, 50, 10, 0, 0, 0));
        QCOMPARE(plus[0], 0.0f);
        QCOMPARE(plus[1], 0.0f);
        QVERIFY(std::fabs(plus[3] - 17.6327f) < 1e-3f);
        const std::vector<float> minus = pointsOf(engine.createSkewedRectangle("white", 100, 50, -10, 0, 0, 0));
        QVERIFY(std::fabs(minus[1] - 17.6327f) < 1e-3f);
        QCOMPARE(minus[3], 0.0f);
        // A tilted right edge moves the top-right corner left; a negative one the bottom-right corner.
        const std::vector<float> right = pointsOf(engine.createSkewedRectangle(std::nullopt, 100, 50, 0, 5, 0, -5));
        QVERIFY(std::fabs(right[2] - (100 - std::tan(5 * 0.017453292f) * 50)) < 1e-4f);
        QCOMPARE(right[4], 100.0f);
        QVERIFY(std::fabs(right[6] - std::tan(5 * 0.017453292f) * 50) < 1e-4f);
    }

    void masks()
    {
        const SVGMaskEngine engine;
        SVGMask rounded = engine.createRoundedCornersMask(Rect(10, 20, 200, 100), 10, 10, 10, 10);
        QCOMPARE(rounded.getWidth(), 200.0f);
        QCOMPARE(q(rounded.getMaskType()->toSVGTagString()),
                 QString("<maskType type=\"roundedCorners\" d=\"10.0 10.0 10.0 10.0\" />"));
        QVERIFY(d(rounded.getSvgElements()[0]).startsWith("M 20.0 20.0 L 200.0 20.0"));

        AreaTransformation room({std::make_shared<AreaTranslate>(-3, -4), std::make_shared<AreaAdjustSize>(6, 8)});
        SVGMask skewed = engine.createSkewedEdgesMask(room, 106, 58, 1, 2, 3, 4);
        // The mask type keeps the angles as top, left, bottom, right.
        QCOMPARE(q(skewed.getMaskType()->toSVGTagString()),
                 QString("<maskType type=\"skewedEdges\" d=\"1.0 4.0 3.0 2.0\" />"));
        QCOMPARE(skewAngle(skewed.getMaskType().get(), layout::composition::data::EdgePosition::RIGHT), 2.0f);
        QCOMPARE(q(skewed.getTransformation()->toSVGTagString()), QString("<transformation d=\"T -3.0 -4.0 D 6.0 8.0\" />"));
        // Written and read back as a document.
        const auto read = SVGMask::fromString(std::string_view(skewed.toSVGString()));
        QCOMPARE(q(read->toSVGString()), q(skewed.toSVGString()));

        SVGMask frame = engine.createDecorativeFrameMask(200, 100, 8, 8, 8, 8, 10, 2);
        QCOMPARE(frame.getSvgElements().size(), size_t(3));
        QCOMPARE(fill(frame.getSvgElements()[0]) + fill(frame.getSvgElements()[1]) + fill(frame.getSvgElements()[2]),
                 QString("whiteblackwhite"));
        QVERIFY(d(frame.getSvgElements()[0]).startsWith("M 8.0 0.0 L 192.0 0.0"));
        QVERIFY(d(frame.getSvgElements()[1]).startsWith("M 18.0 10.0 L 182.0 10.0"));
        QVERIFY(d(frame.getSvgElements()[2]).startsWith("M 20.0 12.0 L 180.0 12.0"));
        QVERIFY(d(frame.getSvgElements()[2]).contains("L 188.0 80.0 A 8.0 8.0"));
    }

    void borders()
    {
        const SVGBorderEngine engine;
        SVGMask border = engine.createRoundedCornersBorder(Rect(0, 0, 100, 50), 5, 5, 5, 5, 8);
        QCOMPARE(border.getSvgElements().size(), size_t(2));
        QCOMPARE(fill(border.getSvgElements()[1]), QString("black"));
        QVERIFY(d(border.getSvgElements()[1]).startsWith("M 8.0 8.0 L 92.0 8.0 A 0.0 0.0"));
        SVGMask frame = engine.createDecorativeFrameBorder(200, 100, 20, 20, 20, 20, 10, 2);
        QVERIFY(d(frame.getSvgElements()[1]).startsWith("M 20.0 10.0 L 180.0 10.0 A 10.0 10.0"));
        QVERIFY(d(frame.getSvgElements()[2]).startsWith("M 20.0 12.0 L 180.0 12.0 A 8.0 8.0"));
        QCOMPARE(q(frame.getMaskType()->toSVGTagString()),
                 QString("<maskType type=\"decorativeFrame\" d=\"20.0 20.0 20.0 20.0 10.0 2.0\" />"));
    }
};

RK_REGISTER_TEST(TestSVGMaskEngine)
#include "TestSVGMaskEngine.moc"
