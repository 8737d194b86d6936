#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/composition/node/AutoLayoutMapper.h"
#include "layout/editing/spacer/SingleLayoutSpacerController.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::AutoLayoutMapper;
using tessel::layout::composition::data::Axis;
using tessel::layout::composition::data::LayoutAreaPtr;
using tessel::layout::composition::data::LayoutAreaType;
using tessel::layout::composition::data::LayoutConfiguration;
using tessel::layout::composition::data::LayoutDescription;
using tessel::layout::composition::data::LayoutItems;
using tessel::layout::composition::data::LayoutItemsPtr;
using tessel::layout::composition::data::TranslateSpacerResult;
using tessel::layout::composition::internal::AdaptedTranslation;
using tessel::layout::composition::internal::LayoutNodeController;
using tessel::layout::composition::internal::LayoutSnappingController;
using tessel::layout::composition::internal::SingleLayoutSpacerController;
using tessel::layout::composition::node::LayoutNode;
using tessel::layout::composition::node::LayoutNodePtr;
using tessel::layout::composition::node::NodeType;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

using editingtest::Area;

struct Page
{
    Page(float w, float h, std::initializer_list<Area> areas, float spacing,
         LayoutItemsPtr items = LayoutItems::Builder().build())
        : root(editingtest::pageOfPhotos(w, h, areas))
    {
        nodes = std::make_unique<LayoutNodeController>(
            root, LayoutDescription(items, LayoutConfiguration::Builder(MeasurementUnit::MM, w, h, 300).setSpacing(spacing).build()));
        snapping = std::make_unique<LayoutSnappingController>(*nodes);
        spacers = std::make_unique<SingleLayoutSpacerController>(*nodes, *snapping);
    }

    LayoutNode& area(size_t i) const { return *root->getChildren()[i]; }

    std::vector<std::pair<std::string, LayoutAreaPtr>> areas() const
    {
        std::vector<std::pair<std::string, LayoutAreaPtr>> result;
        for (LayoutNode* n : root->collect(true, true))
            result.emplace_back(n->getId(), AutoLayoutMapper::toLayoutArea(*n));
        return result;
    }

    TranslateSpacerResult drag(const std::string& id, float distance)
    {
        spacers->startTranslation(std::shared_ptr<tessel::layout::composition::internal::node::spacer::SpacerInternal>(
            spacers->getAllSpacers()[index(id)]));
        return spacers->translateSpacer(distance);
    }

    size_t index(const std::string& id) const
    {
        for (size_t i = 0; i < spacers->getAllSpacers().size(); ++i)
            if (spacers->getAllSpacers()[i]->getId() == id)
                return i;
        return 0;
    }

    LayoutNodePtr root;
    std::unique_ptr<LayoutNodeController> nodes;
    std::unique_ptr<LayoutSnappingController> snapping;
    std::unique_ptr<SingleLayoutSpacerController> spacers;
};

// The area events applied to the areas taken before the step.
bool eventsRebuild(std::vector<std::pair<std::string, LayoutAreaPtr>> before, const TranslateSpacerResult& result,
                   const std::vector<std::pair<std::string, LayoutAreaPtr>>& after)
{
    for (const auto& e : result.getChanges()) {
        if (e.getType() == LayoutAreaType::SPACER)
            continue;
        for (auto& entry : before)
            if (entry.first == e.getTo()->id())
                entry.second = e.getTo();
    }
    for (size_t i = 0; i < after.size(); ++i)
        if (!before[i].second->equals(*after[i].second))
            return false;
    return true;
}

} // namespace

class TestSpacerDragging : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void limits()
    {
        Page page(430, 100, {{"a", 0, 0, 300, 100}, {"b", 310, 0, 120, 100}}, 10);
        page.nodes->setMinimumAreaWidth(100);
        auto& gap = *page.spacers->getAllSpacers()[page.index("v_spacer_0")];
        AdaptedTranslation step(50, {});
        page.spacers->adaptTranslation(gap, step);
        QCOMPARE(step.getTranslation(), 20.0f);
        AdaptedTranslation none(0, {});
        page.spacers->adaptTranslation(gap, none);
        QCOMPARE(none.getTranslation(), 0.0f);
        page.spacers->resetMovedFlags();
        // Pushed past the far end of the layout: stopped on it.
        auto right = page.spacers->getSpacerOfLayoutArea(std::string("b"), tessel::layout::composition::data::EdgePosition::RIGHT);
        QVERIFY(right);
        AdaptedTranslation out(5, {});
        page.spacers->adaptTranslation(*right, out);
        QCOMPARE(out.getTranslation(), 0.0f);
        // With a minimum of 0 the shrinking node may reach size 0.
        page.nodes->setMinimumAreaWidth(0);
        AdaptedTranslation far(500, {});
        page.spacers->resetMovedFlags();
        page.spacers->adaptTranslation(gap, far);
        QCOMPARE(far.getTranslation(), 120.0f);
    }

    void stepsLockOnALineAndRelease()
    {
        // Three columns with spacing 10: the first gap starts on a snap line.
        Page page(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}, {"c", 220, 0, 100, 100}}, 10);
        QCOMPARE(failureOf([&] { page.spacers->translateSpacer(1); }),
                 QString("InvalidArgument: Please initialize the translation"));
        auto result = page.drag("v_spacer_0", 3);
        QVERIFY(result.getChanges().empty());
        QCOMPARE(result.getSnappingLines().size(), size_t(1));
        QCOMPARE(result.getSnappingLines()[0].getValue(), 100.0f);
        for (int i = 0; i < 2; ++i) {
            result = page.spacers->translateSpacer(3);
            QVERIFY(result.getChanges().empty());
            QCOMPARE(page.area(0).getWidth(), 100.0f);
        }
        // The fourth step leaves the window: the held-back 9 and this 3 are applied.
        const auto before = page.areas();
        result = page.spacers->translateSpacer(3);
        QVERIFY(result.getSnappingLines().empty());
        QCOMPARE(page.area(0).getWidth(), 112.0f);
        QCOMPARE(page.area(1).getX(), 122.0f);
        QCOMPARE(page.area(1).getWidth(), 88.0f);
        const auto& changes = result.getChanges();
        QVERIFY(changes.size() >= 3);
        QVERIFY(changes[0].getType() != LayoutAreaType::SPACER && changes[1].getType() != LayoutAreaType::SPACER);
        bool spacerSeen = false;
        for (const auto& e : changes) {
            if (e.getType() == LayoutAreaType::SPACER)
                spacerSeen = true;
            else
                QVERIFY2(!spacerSeen, "area events come first");
        }
        QVERIFY(eventsRebuild(before, result, page.areas()));
        const auto ended = page.spacers->detectSpacers();
        QVERIFY(page.spacers->getSpacers(false).size() == 2);
        Q_UNUSED(ended);
    }

    void snappingDoesNotBreakTheMinimum()
    {
        Page page(320, 100, {{"a", 0, 0, 100, 100}, {"b", 110, 0, 100, 100}, {"c", 220, 0, 100, 100}}, 10);
        page.spacers->setSnappingRadius(120);
        const float minimum = page.nodes->getMinimumAreaWidth();
        QCOMPARE(minimum, 16.0f);
        // The first line in reach lies at 100, which would leave b 10 below nothing; the move stops at the minimum.
        const auto result = page.drag("v_spacer_1", -1);
        QCOMPARE(page.area(1).getWidth(), minimum);
        QVERIFY(result.getSnappingLines().empty());
        QCOMPARE(page.area(2).getX(), 220.0f - 84.0f);
    }

    void fixedRatiosHold()
    {
        LayoutItems::Builder items;
        items.addImage("x", "m", 2000, 1000).setAspectRatioAsFixed("x", true);
        Page page(310, 210, {{"l", 0, 0, 100, 100}, {"x", 110, 0, 200, 100}, {"below", 110, 110, 200, 100}}, 10, items.build());
        page.spacers->setSnappingRadius(0);
        const auto before = page.areas();
        const auto result = page.drag("v_spacer_0", 20);
        const auto& x = page.area(1);
        QVERIFY(std::fabs(x.getWidth() / x.getHeight() - 2.0f) < 1e-3f);
        QCOMPARE(x.getWidth(), 180.0f);
        for (const auto& [id, area] : page.areas())
            QVERIFY2(area->width() >= page.nodes->getMinimumAreaWidth() && area->height() >= page.nodes->getMinimumAreaHeight(),
                     id.c_str());
        QVERIFY(eventsRebuild(before, result, page.areas()));
    }

    void twelvePhotoPageKeepsMinimums()
    {
        // Four columns of three photos; drag every inner bar back and forth.
        static const char* names[] = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11"};
        Page page(430, 320, {}, 10);
        for (int i = 0; i < 12; ++i)
            page.root->insert(std::make_shared<LayoutNode>(names[i], NodeType::IMAGE, 100, 100, (i % 4) * 110.0f,
                                                           (i / 4) * 110.0f, 0, 0.0f, std::nullopt, true));
        page.nodes->update();
        page.spacers->detectSpacers();
        const float minW = page.nodes->getMinimumAreaWidth();
        const float minH = page.nodes->getMinimumAreaHeight();
        const auto bars = page.spacers->getSpacers(false);
        QCOMPARE(bars.size(), size_t(17)); // every piece between two crossings
        for (const auto& spacer : bars) {
            const std::string id = spacer->getId();
            for (float distance : {-300.0f, 45.0f, 300.0f, -7.5f}) {
                page.spacers->startTranslation(page.spacers->getAllSpacers()[page.index(id)]);
                page.spacers->translateSpacer(distance);
                for (LayoutNode* n : page.root->collect(true, true))
                    QVERIFY2(n->getWidth() >= minW - 1e-3f && n->getHeight() >= minH - 1e-3f, n->getId().c_str());
            }
            page.spacers->detectSpacers();
        }
    }
};

RK_REGISTER_TEST(TestSpacerDragging)
#include "TestSpacerDragging.moc"
