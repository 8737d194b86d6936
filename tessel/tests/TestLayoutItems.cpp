#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/composition/data/LayoutDescription.h"
#include "layout/composition/data/ImageItem.h"
#include "layout/composition/bric/BricItemFunctions.h"
#include "layout/composition/data/EmptyItem.h"
#include "layout/composition/data/HeadlineItem.h"
#include "layout/composition/data/ImageCaptionItem.h"
#include "layout/composition/data/TextItem.h"

using namespace tessel::layout::composition::data;
using namespace tessel::layout::composition::item;
using tessel::geometry::MeasurementUnit;
using namespace tesseltest;

class TestLayoutItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textboxAndCaption()
    {
        auto items = LayoutItems::Builder()
                         .addTextbox("t", 100, 50)
                         .addImageCaption("c", "i", ImageCaptionPosition::BELOW, 80, 20)
                         .addImage("i", "m", 400, 300)
                         .build();
        QCOMPARE(items->getItems().size(), size_t(3));
        QVERIFY(dynamic_cast<const TextItem*>(items->getItems()[0].get()));
        auto t = items->constraintsOf(LayoutItemId("t"));
        QCOMPARE(*t->getPreferredWidth(), 100.0f);
        QCOMPARE(*t->getMinimumHeight(), 50.0f);
        QVERIFY(!t->getMaximumWidth() && !t->getAspectRatio() && !t->getPriority());
        // the caption's minimum size reached the image before it was added, and stays
        auto i = items->constraintsOf(LayoutItemId("i"));
        QCOMPARE(*i->getMinimumWidth(), 80.0f);
        QCOMPARE(*i->getMinimumHeight(), 20.0f);
        // constraints in the order the identifiers were first used
        QCOMPARE(q(items->getConstraints()[2].first.getValue()), QString("i"));
    }

    void mediaItemIdentifiers()
    {
        LayoutItems::Builder b;
        for (int i = 0; i < 3; ++i)
            b.addMediaItem(photo("m", 0, std::nullopt, 4000, 3000));
        auto items = b.build();
        QCOMPARE(q(items->getItems()[0]->getId().getValue()), QString("m"));
        QCOMPARE(q(items->getItems()[1]->getId().getValue()), QString("m_1"));
        QCOMPARE(q(items->getItems()[2]->getId().getValue()), QString("m_2"));
        auto* image = dynamic_cast<const ImageItem*>(items->getItems()[0].get());
        QCOMPARE(image->getAspectRatio(), 4000.0f / 3000.0f);
    }

    // The id of a media item added without one: its own id when free, else the first free suffix.
    void mediaItemIdentifiersTakeFirstFree_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("adds");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three times") << QStringList{} << 3 << QStringList{"m", "m_1", "m_2"};
        QTest::newRow("suffix already used") << QStringList{"m_1"} << 2 << QStringList{"m_1", "m", "m_2"};
        QTest::newRow("gap filled") << QStringList{"m", "m_2"} << 2 << QStringList{"m", "m_2", "m_1", "m_3"};
        QTest::newRow("id only contains m") << QStringList{"mm"} << 1 << QStringList{"mm", "m"};
    }
    void mediaItemIdentifiersTakeFirstFree()
    {
        QFETCH(QStringList, present);
        QFETCH(int, adds);
        QFETCH(QStringList, expected);
        LayoutItems::Builder b;
        for (const QString& id : present)
            b.addImage(id.toStdString(), "other", 10, 10);
        for (int i = 0; i < adds; ++i)
            b.addMediaItem(photo("m", 0, std::nullopt, 4000, 3000));
        QStringList ids;
        const auto items = b.build();
        for (const auto& item : items->getItems())
            ids << q(item->getId().getValue());
        QCOMPARE(ids, expected);
    }

    void constraintEditing()
    {
        LayoutItems::Builder b;
        b.addImage("a", "m", 10, 10).setAspectRatio("a", 1.5f, false).setAspectRatioAsFixed("a", true);
        auto c = b.build()->constraintsOf(LayoutItemId("a"));
        QCOMPARE(*c->getAspectRatio(), 1.5f);
        QVERIFY(c->isFixedAspectRatio());
        // setConstraints replaces everything, keeping the given constraints' own identifier
        b.setConstraints("a", *LayoutItemConstraintBuilder(LayoutItemId("other")).priority(3).build());
        auto replaced = b.build()->constraintsOf(LayoutItemId("a"));
        QCOMPARE(q(replaced->getLayoutItemId().getValue()), QString("other"));
        QVERIFY(!replaced->getAspectRatio() && *replaced->getPriority() == 3);
        QVERIFY(q(replaced->toString()).contains(", position=null,fixedPosition=null, isFixedAspectRatio=false)"));
    }

    void exclusionZonesStayShared()
    {
        LayoutItems::Builder b;
        auto items = b.build();
        b.addExclusionZone(1, 2, 3, 4).addImage("late", "m", 10, 10);
        QCOMPARE(items->getExclusionZones().size(), size_t(1));
        QVERIFY(items->getItems().empty());
    }

    void invalidInput_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("mediaId");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QString>("failure");
        const QString blank = "InvalidArgument: Requires a non blank String as identifier";
        QTest::newRow("empty id") << "" << "m" << 10.0f << 10.0f << blank;
        QTest::newRow("blank id") << " " << "m" << 10.0f << 10.0f << blank;
        QTest::newRow("blank media id") << "a" << "\t" << 10.0f << 10.0f << blank;
        QTest::newRow("zero height") << "a" << "m" << 10.0f << 0.0f
                                     << "InvalidArgument: The image size must be positive and finite but was 10.0 x 0.0.";
        QTest::newRow("negative width") << "a" << "m" << -4.0f << 3.0f
                                        << "InvalidArgument: The image size must be positive and finite but was -4.0 x 3.0.";
        QTest::newRow("NaN") << "a" << "m" << float(NAN) << 3.0f
                             << "InvalidArgument: The image size must be positive and finite but was NaN x 3.0.";
        QTest::newRow("infinite") << "a" << "m" << float(INFINITY) << 3.0f
                                  << "InvalidArgument: The image size must be positive and finite but was Infinity x 3.0.";
    }

    void invalidInput()
    {
        QFETCH(QString, id);
        QFETCH(QString, mediaId);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QString, failure);
        LayoutItems::Builder b;
        QCOMPARE(failureOf([&] { b.addImage(id.toStdString(), mediaId.toStdString(), width, height); }), failure);
        // the failing call changed nothing
        auto items = b.build();
        QVERIFY(items->getItems().empty() && items->getConstraints().empty());
    }

    void itemValues()
    {
        ImageItem photo(LayoutItemId("a"), tessel::data::MediaId("m"), nullptr, 4000, 3000);
        QCOMPARE(photo.getAspectRatio(), 1.3333334f);
        QVERIFY(!photo.getSalientRegion());
        QVERIFY(q(photo.toString()).endsWith(",originalWidth=4000.0, originalHeight=3000.0, visionDescriptors=null)"));
        QVERIFY(photo.equals(ImageItem(LayoutItemId("a"), tessel::data::MediaId("m"), nullptr, 4000, 3000)));
        ImageCaptionItem c1(LayoutItemId("c"), LayoutItemId("a"), ImageCaptionPosition::BELOW, 10);
        ImageCaptionItem c2(LayoutItemId("c"), LayoutItemId("a"), ImageCaptionPosition::BELOW, 20);
        QVERIFY(c1.equals(c2));
        QCOMPARE(c1.hashCode(), c2.hashCode());
        HeadlineItem h1(LayoutItemId("h"), HeadlinePosition::ABOVE, 10), h2(LayoutItemId("h"), HeadlinePosition::ABOVE, 20);
        QVERIFY(!h1.equals(h2));
        QCOMPARE(q(EmptyItem(LayoutItemId("e"), false).toString()),
                 QString("EmptyItem(id=LayoutItemId(value=e), isVisible =false)"));
        TextItem text(LayoutItemId("t"));
        QVERIFY(tessel::layout::composition::bric::hasFacesOrText(&text));
        QVERIFY(!tessel::layout::composition::bric::hasFacesOrText(&photo));
        QVERIFY(!tessel::layout::composition::bric::hasFacesOrText(nullptr));
    }

    void description()
    {
        auto configure = [](LayoutConfiguration::Builder& b) { b.setVerticalSpacing(5); };
        LayoutDescription d = LayoutDescription::Builder()
                                  .layoutConfiguration(MeasurementUnit::TENTH_MM, 200, 300, 72, configure)
                                  .layoutItems([](LayoutItems::Builder& b) {
                                      b.addHeadline("h1", HeadlinePosition::ABOVE, 20)
                                          .addHeadline("h2", HeadlinePosition::BELOW, 30)
                                          .addImage("i", "m", 10, 10);
                                  })
                                  .build();
        QCOMPARE(d.getInnerSize(), tessel::geometry::Size(200.0f, 240.0f));

        QCOMPARE(failureOf([] { LayoutDescription::Builder().build(); }).left(13), QString("InvalidState:"));
        QCOMPARE(failureOf([&] { LayoutDescription::Builder(d).build(); }).left(13), QString("InvalidState:"));
        QCOMPARE(failureOf([] {
                     LayoutDescription::Builder().layoutConfiguration(MeasurementUnit::MM, 0, 10, 72, [](auto&) {}).build();
                 }),
                 QString("InvalidArgument: The size of the layout is zero"));
        QCOMPARE(failureOf([] {
                     LayoutDescription::Builder().layoutConfiguration(MeasurementUnit::MM, -5, 10, 72, [](auto&) {}).build();
                 }),
                 QString("no failure"));
        // headlines that take exactly the whole height leave nothing
        LayoutDescription full = LayoutDescription::Builder()
                                     .layoutConfiguration(MeasurementUnit::MM, 100, 50, 72, [](auto&) {})
                                     .layoutItems([](LayoutItems::Builder& b) { b.addHeadline("h", HeadlinePosition::ABOVE, 50); })
                                     .build();
        QVERIFY(failureOf([&] { full.getInnerSize(); }).startsWith("InvalidArgument: The inner size of the layout is empty!: Size(width=100.0, height=0.0), LayoutConfiguration("));
        // modifying the configuration keeps the items
        LayoutDescription wider = d.modifyConfiguration([](LayoutConfiguration::Builder& b) { b.setSeed(3); });
        QVERIFY(wider.getItems() == d.getItems());
        QCOMPARE(wider.getConfiguration().getSeed(), int64_t(3));
        QVERIFY(!(wider == d));
    }
};

RK_REGISTER_TEST(TestLayoutItems)
#include "TestLayoutItems.moc"
