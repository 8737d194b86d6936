#include <QTest>

#include <cmath>

#include "CurationTestHelpers.h"
#include "LayoutTestHelpers.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/autolayout/AutoBookLayoutBuilder.h"
#include "layout/composition/autolayout/ProductLayoutCreator.h"
#include "layout/composition/modifier/NearbyBarSnapModifier.h"

using namespace tessel::layout::composition;
using tessel::geometry::Rect;
using tessel::geometry::Size;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

data::LayoutDescription area(float left, float top, float width, float height, int photos, unsigned seed,
                             float safety = 0.0f)
{
    const auto set = layouttest::randomPhotos(photos, seed);
    return data::LayoutDescription::Builder()
        .layoutConfiguration(tessel::geometry::MeasurementUnit::TENTH_MM, left, top, width, height, 72.0f,
                             [&](data::LayoutConfiguration::Builder& b) {
                                 b.setSpacing(10.0f).setSafetyPadding(safety).setId("area" + std::to_string(seed));
                             })
        .layoutItems([&](data::LayoutItems::Builder& b) {
            for (int i = 0; i < photos; ++i)
                b.addImage("s" + std::to_string(seed) + "p" + std::to_string(i), "m" + std::to_string(i),
                           float(set.sizes[size_t(i)].first), float(set.sizes[size_t(i)].second));
        })
        .build();
}

float rootHeight(const data::AutoLayout& layout)
{
    float top = INFINITY, bottom = -INFINITY;
    for (const auto& a : layout.elements()) {
        top = std::min(top, a->y());
        bottom = std::max(bottom, a->y() + a->height());
    }
    return bottom - top;
}

tessel::curation::CuratedMediaItemList photos(int count)
{
    tessel::curation::CuratedMediaItemList list;
    for (int i = 0; i < count; ++i)
        list.push_back(curationtest::curated("photo" + std::to_string(100 + i),
                                             curationtest::baseTime + i * curationtest::minute));
    return list;
}

} // namespace

class TestProductAndBookLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void productDescriptionBuild()
    {
        // a single page: one snapping modifier from the first area's spacings
        data::ProductLayoutDescription::Builder single;
        single.configuration(400.0f, 300.0f, [](data::ProductLayoutConfiguration::Builder& b) { b.setIsDoublePage(false); });
        single.addLayoutArea(area(0, 0, 200, 300, 2, 1)).addLayoutArea(area(200, 0, 200, 300, 2, 2));
        auto built = single.build();
        QCOMPARE(built.getModifier().size(), size_t(1));
        QVERIFY(built.getModifier().front()->equals(modifier::NearbyBarSnapModifier(10.0f, 10.0f)));
        QVERIFY(q(built.toString()).startsWith("ProductLayoutDescriptor[layoutAreas=["));

        // a double page without safety paddings: the fold is 0.1 % of the width on each side
        data::ProductLayoutDescription::Builder dbl;
        dbl.configuration(400.0f, 300.0f, [](data::ProductLayoutConfiguration::Builder&) {});
        dbl.addLayoutArea(area(0, 0, 199, 300, 2, 1)).addLayoutArea(area(200, 0, 200, 300, 2, 2));
        auto folded = dbl.build();
        QVERIFY(folded.getLayoutAreas()[0].getConfiguration().getRestrictedAreas().empty()); // left of the fold
        const auto& restricted = folded.getLayoutAreas()[1].getConfiguration().getRestrictedAreas();
        QCOMPARE(restricted.size(), size_t(1));
        QCOMPARE(restricted[0].getLeft(), 199.6f);
        QCOMPARE(restricted[0].getTop(), 150.0f);
        QCOMPARE(restricted[0].getWidth(), 0.8f);
        QCOMPARE(restricted[0].getHeight(), 300.0f);

        data::ProductLayoutDescription::Builder padded;
        padded.configuration(400.0f, 300.0f, [](data::ProductLayoutConfiguration::Builder&) {});
        padded.addLayoutArea(area(0, 0, 200, 300, 2, 1, 10)).addLayoutArea(area(200, 0, 200, 300, 2, 2, 20));
        QCOMPARE(padded.build().getLayoutAreas()[0].getConfiguration().getRestrictedAreas()[0].getLeft(), 180.0f);

        data::ProductLayoutDescription::Builder none;
        QCOMPARE(failureOf([&] { none.build(); }), QString("InvalidState: Property configuration has not been initialized."));
        none.configuration(400.0f, 300.0f, [](data::ProductLayoutConfiguration::Builder&) {});
        QVERIFY(failureOf([&] { none.build(); }).startsWith("NoSuchElement"));

        const data::ProductLayoutConfiguration c = data::ProductLayoutConfiguration::Builder(10.0f, 20.0f).build();
        QVERIFY(!(data::ProductLayoutConfiguration::Builder(c).build() == c));
        QCOMPARE(q(c.getId()).left(13), QString("productlayout"));
    }

    void productLayouts()
    {
        const auto& creator = ProductLayoutCreator::instance();
        // (the builder always adds a snapping modifier, which needs an area to work with)
        auto empty = creator.createProductLayout(data::ProductLayoutDescription(
            data::ProductLayoutConfiguration("p", Size(400.0f, 300.0f), false), {}, {}));
        QVERIFY(empty->layouts().empty());
        QCOMPARE(empty->width(), 400.0f);
        QCOMPARE(empty->x(), 0.0f);

        // two areas side by side in one band come out at one height, in their order
        auto spread = creator.createProductLayout([](data::ProductLayoutDescription::Builder& b) {
            b.configuration(4000.0f, 2000.0f, [](data::ProductLayoutConfiguration::Builder& c) { c.setIsDoublePage(false); });
            b.addLayoutArea(area(0, 0, 2000, 2000, 3, 5)).addLayoutArea(area(2000, 0, 2000, 2000, 2, 6));
        });
        QCOMPARE(spread->layouts().size(), size_t(2));
        QCOMPARE(q(spread->layouts()[0]->id() + spread->layouts()[1]->id()), QString("area5area6"));
        // no part grows beyond the tallest one of its band
        QVERIFY(rootHeight(*spread->layouts()[0]) <= 2001.0f && rootHeight(*spread->layouts()[1]) <= 2001.0f);
        for (const auto& layout : spread->layouts())
            for (const auto& a : layout->elements())
                QVERIFY(a->x() >= layout->x() - 1.0f && a->x() + a->width() <= layout->x() + layout->width() + 1.0f);

        // a product modifier without areas has no description to work with
        QCOMPARE(failureOf([&] {
                     creator.createProductLayout(data::ProductLayoutDescription(
                         data::ProductLayoutConfiguration("p", Size(10.0f, 10.0f), false), {},
                         {modifier::Modifier::nearbySnapping(1, 1)}));
                 }),
                 QString("NoSuchElement: List is empty."));
    }

    void bookPages_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("startLeft");
        QTest::addColumn<QString>("shape"); // S single page, D spread (by width)
        QTest::newRow("1 page") << 1 << false << "S";
        QTest::newRow("2 pages") << 2 << false << "SS";
        QTest::newRow("5 pages") << 5 << false << "SDD";
        QTest::newRow("6 pages") << 6 << false << "SDDS";
        QTest::newRow("4 pages from the left") << 4 << true << "DD";
        QTest::newRow("5 pages from the left") << 5 << true << "DDS";
    }

    void bookPages()
    {
        QFETCH(int, pages);
        QFETCH(bool, startLeft);
        QFETCH(QString, shape);
        for (bool combine : {false, true}) {
            AutoBookLayoutBuilder builder(tessel::geometry::MeasurementUnit::TENTH_MM, photos(pages * 2), {}, pages,
                                          2000.0f, 2000.0f, 72.0f);
            builder.withStartOnLeftPage(startLeft).withCombineDoublePages(combine);
            auto book = builder.build();
            QString actual;
            for (const auto& page : book.pages())
                actual += page->width() > 2000.0f ? "D" : "S";
            QCOMPARE(actual, shape);
            size_t placed = 0;
            for (const auto& page : book.pages()) {
                QVERIFY(page->constraintsComplied() || page->width() <= 2000.0f);
                for (const auto& a : page->elements())
                    placed += dynamic_cast<const data::AutoLayout*>(a.get())
                                  ? static_cast<const data::AutoLayout&>(*a).elements().size()
                                  : 1;
            }
            QCOMPARE(placed, size_t(pages * 2));
        }
    }

    void bookConfigurations()
    {
        auto configuration = data::LayoutConfiguration::Builder(tessel::geometry::MeasurementUnit::TENTH_MM, 200.0f,
                                                                300.0f, 72.0f)
                                 .setPadding(10, 5, 20, 5)
                                 .setSpacing(7)
                                 .build();
        AutoBookLayoutBuilder builder(0, configuration, {}, {});
        const auto right = builder.rightPageConfiguration();
        QCOMPARE(right.getCanvas().getLeft(), 200.0f);
        QCOMPARE(right.getPadding().getLeft(), 20.0f);
        QCOMPARE(right.getPadding().getRight(), 10.0f);
        const auto spread = builder.spreadConfiguration();
        QCOMPARE(spread.getCanvas().getWidth(), 400.0f);
        QCOMPARE(spread.getPadding().getRight(), 10.0f);

        // start on the left with no pages: an empty book; on the right there is no first page
        QVERIFY(builder.withStartOnLeftPage(true).build().pages().empty());
        QCOMPARE(builder.getModifiers().size(), size_t(1));
        QVERIFY(builder.getModifiers().front()->equals(modifier::NearbyBarSnapModifier(7.0f, 7.0f)));
        QCOMPARE(failureOf([&] { builder.withStartOnLeftPage(false).build(); }), QString("NoSuchElement: List is empty."));
        QCOMPARE(builder.getModifiers().size(), size_t(2));
    }
};

RK_REGISTER_TEST(TestProductAndBookLayouts)
#include "TestProductAndBookLayouts.moc"
