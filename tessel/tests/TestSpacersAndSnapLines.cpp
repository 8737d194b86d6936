#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/data/NoAreaReferenceException.h"
#include "layout/composition/data/NoSuitableLayoutAreaException.h"
#include "layout/composition/data/Placeholder.h"
#include "layout/composition/data/SnapLine.h"
#include "layout/composition/data/TranslateSpacerResult.h"
#include "layout/composition/data/Spacer.h"

using namespace tessel::layout::composition::data;
using namespace tesseltest;

namespace {
Spacer spacer(const std::string& id, Axis axis, float x, bool constraintsComplied = true)
{
    return Spacer(id, axis, {{"left", "a1"}}, x, 0.0f, 10.0f, 100.0f, 0.0f, 0, false, constraintsComplied, false);
}
} // namespace

class TestSpacersAndSnapLines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spacers()
    {
        QVERIFY(spacer("a", Axis::VERTICAL, 5) == spacer("b", Axis::VERTICAL, 5));
        QVERIFY(!(spacer("a", Axis::VERTICAL, 5) == spacer("a", Axis::HORIZONTAL, 5)));
        // equal spacers hash alike: -0 is +0, and the compliance flag is in neither
        QVERIFY(spacer("a", Axis::VERTICAL, 0.0f) == spacer("a", Axis::VERTICAL, -0.0f, false));
        QCOMPARE(spacer("a", Axis::VERTICAL, 0.0f).hashCode(), spacer("a", Axis::VERTICAL, -0.0f, false).hashCode());
        QCOMPARE(*spacer("a", Axis::VERTICAL, 1).connection("left"), std::string("a1"));
        QVERIFY(!spacer("a", Axis::VERTICAL, 1).connection("right"));
        QVERIFY(q(spacer("a", Axis::VERTICAL, 1).toString()).startsWith("Spacer(id=a, x=1.0, y=0.0, width=10.0"));
    }

    void placeholders()
    {
        Placeholder a("a", 0.0f, 1, 2, 3, 0, 1, true), b("b", -0.0f, 1, 2, 3, 45, 1, true);
        QVERIFY(a == b);
        QCOMPARE(a.hashCode(), b.hashCode());
        QVERIFY(!(a == Placeholder("a", 0.0f, 1, 2, 3, 0, 1, false)));
        QCOMPARE(a.aspectRatio(), 2.0f / 3.0f);
        QCOMPARE(q(a.toString()), QString("Placeholder(id=a, x=0.0, y=1.0 width=2.0, height=3.0)"));
    }

    void snapLines()
    {
        SnapLine line(Axis::HORIZONTAL, {EdgePosition::TOP, EdgePosition::BOTTOM}, {}, 12.5f);
        QVERIFY(line.isSnappingAllowed(EdgePosition::TOP) && line.isSnappingAllowed(EdgePosition::BOTTOM));
        QVERIFY(!line.isSnappingAllowed(EdgePosition::LEFT));
        QVERIFY(!SnapLine(Axis::HORIZONTAL, {}, {}, 1).isSnappingAllowed(EdgePosition::TOP));
        // equal by the coordinate, whatever the axis, and hashed alike
        SnapLine other(Axis::VERTICAL, {}, {}, 12.5f);
        QVERIFY(line == other);
        QCOMPARE(line.hashCode(), other.hashCode());
        QVERIFY(SnapLine(Axis::VERTICAL, {}, {}, 0.0f) == SnapLine(Axis::HORIZONTAL, {}, {}, -0.0f));
        QCOMPARE(SnapLine(Axis::VERTICAL, {}, {}, 0.0f).hashCode(), SnapLine(Axis::HORIZONTAL, {}, {}, -0.0f).hashCode());
    }

    void changeEvents()
    {
        auto before = std::make_shared<Spacer>(spacer("s", Axis::VERTICAL, 5));
        auto after = std::make_shared<Spacer>(spacer("s", Axis::VERTICAL, 9));
        LayoutChangedEvent changed(before, after, LayoutAreaType::SPACER, LayoutAreaState::CHANGED);
        LayoutChangedEvent same(std::make_shared<Spacer>(spacer("other id", Axis::VERTICAL, 5)), after,
                                LayoutAreaType::SPACER, LayoutAreaState::CHANGED);
        QVERIFY(changed == same);
        QCOMPARE(changed.hashCode(), same.hashCode());
        LayoutChangedEvent added(nullptr, after, LayoutAreaType::SPACER, LayoutAreaState::ADDED);
        QVERIFY(!(added == changed));
        QVERIFY(q(added.toString()).startsWith("LayoutChangedEvent(state=ADDED, from=null, to=Spacer(id=s"));
        // a placeholder never equals a spacer of the same frame
        auto placeholder = std::make_shared<Placeholder>("s", 9.0f, 0.0f, 10.0f, 100.0f, 0.0f, 0, true);
        QVERIFY(!placeholder->equals(*after) && !after->equals(*placeholder));
        TranslateSpacerResult a({changed}, {SnapLine(Axis::VERTICAL, {}, {}, 4)});
        TranslateSpacerResult b({same}, {SnapLine(Axis::HORIZONTAL, {}, {}, 4)});
        QVERIFY(a == b);
        QCOMPARE(a.hashCode(), b.hashCode());
    }

    void errors()
    {
        QCOMPARE(q(*NoAreaReferenceException("a1").message()), QString("Can not find a reference area with id a1. "));
        QCOMPARE(q(NoSuitableLayoutAreaException(100, 50).toString()),
                 QString("NoSuitableLayoutAreaException: Cannot add the desired text box because no sufficiently "
                         "large space was found for textWidth=100.0 and textHeight=50.0"));
    }
};

RK_REGISTER_TEST(TestSpacersAndSnapLines)
#include "TestSpacersAndSnapLines.moc"
