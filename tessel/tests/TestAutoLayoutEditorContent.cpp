#include <QTest>

#include "RkTestRegistry.h"
#include "EditingTestHelpers.h"
#include "TesselTestHelpers.h"
#include "layout/editing/editor/AutoLayoutEditor.h"

using tessel::geometry::MeasurementUnit;
using tessel::layout::composition::AutoLayoutEditor;
using tessel::layout::composition::data::AutoLayoutPtr;
using tessel::layout::composition::data::HeadlinePosition;
using tessel::layout::composition::data::ImageCaptionPosition;
using tessel::layout::composition::data::LayoutAreaState;
using tessel::layout::composition::data::LayoutAreaType;
using tessel::layout::composition::data::LayoutChangedEvent;
using tessel::layout::composition::data::LayoutChangeListener;
using tessel::layout::composition::data::TextPosition;
using tesseltest::failureOf;
using tesseltest::q;

namespace {

using editingtest::Area;
constexpr auto layout = &editingtest::autoLayoutOfPhotos;

struct Counter : LayoutChangeListener
{
    void onLayoutChanged(const std::vector<LayoutChangedEvent>& events) override
    {
        ++calls;
        last = events.size();
    }
    int calls = 0;
    size_t last = 0;
};

QStringList areaEvents(const std::vector<LayoutChangedEvent>& events)
{
    QStringList result;
    for (const auto& e : events)
        if (e.getType() != LayoutAreaType::SPACER) {
            const auto& area = e.getTo() ? e.getTo() : e.getFrom();
            result << q(tessel::layout::composition::data::toString(e.getState()) + " " + area->id());
        }
    return result;
}

} // namespace

class TestAutoLayoutEditorContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsComeAndGo()
    {
        // Two captioned photos side by side with spacing 10.
        auto editor = AutoLayoutEditor::create(layout(310, 200, {{"a", 0, 0, 150, 200}, {"b", 160, 0, 150, 200}}),
                                               MeasurementUnit::TENTH_MM, 72);
        auto listener = std::make_shared<Counter>();
        editor->setLayoutChangeListener(listener);
        const auto added = editor->addImageCaption("a", ImageCaptionPosition::BELOW, 30);
        QCOMPARE(areaEvents(added).mid(0, 2), (QStringList{"CHANGED a", "ADDED a_caption"}));
        QCOMPARE(listener->calls, 1);
        QCOMPARE(listener->last, added.size());
        auto modified = editor->getModfiedLayout();
        QCOMPARE(modified->elements().size(), size_t(3));
        QCOMPARE(modified->elements()[0]->height(), 160.0f);
        QCOMPARE(modified->elements()[1]->y(), 170.0f);
        const auto changed = editor->changeImageCaption("a_caption", ImageCaptionPosition::ABOVE, 30);
        QCOMPARE(areaEvents(changed).mid(0, 2), (QStringList{"CHANGED a", "CHANGED a_caption"}));
        QCOMPARE(editor->getModfiedLayout()->elements()[1]->y(), 0.0f);
        const auto removed = editor->removeImageCaption("a_caption");
        QCOMPARE(areaEvents(removed).mid(0, 2), (QStringList{"CHANGED a", "DELETED a_caption"}));
        modified = editor->getModfiedLayout();
        QCOMPARE(modified->elements().size(), size_t(2));
        QCOMPARE(modified->elements()[1]->height(), 200.0f);
        QCOMPARE(listener->calls, 3);
        QCOMPARE(failureOf([&] { editor->addImageCaption("x", ImageCaptionPosition::BELOW, 30); }),
                 QString("NoSuchElement: the element with id x is not part of this layout."));
        QCOMPARE(failureOf([&] { editor->removeImageCaption("x"); }),
                 QString("NoSuchElement: the text with id x is not part of this layout."));
        QCOMPARE(failureOf([&] { editor->changeImageCaption("a", ImageCaptionPosition::BELOW, 30); }),
                 QString("NoAreaReferenceException: Can not find a reference area with id a. "));
        editor->removeLayoutChangeListener();
        editor->removeArea("nobody");
        QCOMPARE(listener->calls, 3);
    }

    void areasAndTextBoxes()
    {
        auto editor = AutoLayoutEditor::create(layout(800, 400, {{"photo", 300, 0, 500, 400}}), MeasurementUnit::TENTH_MM, 72);
        const auto text = editor->addTextBox(TextPosition::LEFT, 200, 300);
        // The found padding covers the free strip, so the photo is cut.
        QCOMPARE(areaEvents(text), (QStringList{"CHANGED photo", "ADDED textbox_0"}));
        const auto second = editor->addTextBox(TextPosition::RIGHT, 100, 100);
        QVERIFY(areaEvents(second).contains("ADDED textbox_1"));
        const auto added = editor->addArea("free", LayoutAreaType::PLACEHOLDER, 2, 10, 10, 20, 20, 0);
        QVERIFY(areaEvents(added).contains("ADDED free"));
        const auto removed = editor->removeArea("free");
        QVERIFY(!areaEvents(removed).contains("ADDED free"));
        QCOMPARE(failureOf([&] { editor->updateArea("missing", 0, 0, 0, 1, 1, 0); }),
                 QString("InvalidArgument: Required value was null."));
    }

    void headlines()
    {
        auto editor = AutoLayoutEditor::create(layout(400, 300, {{"a", 0, 0, 400, 300}}), MeasurementUnit::TENTH_MM, 72);
        const auto added = editor->addHeadline(HeadlinePosition::ABOVE, 40);
        QVERIFY(areaEvents(added).contains("ADDED headline_0"));
        const auto before = editor->getModfiedLayout();
        QCOMPARE(before->elements()[0]->y(), 40.0f);
        QCOMPARE(before->elements()[0]->height(), 260.0f);
        const auto removed = editor->removeHeadline("headline_0");
        QVERIFY(areaEvents(removed).contains("CHANGED a"));
        const auto after = editor->getModfiedLayout();
        QCOMPARE(after->elements().size(), size_t(1));
        QCOMPARE(after->elements()[0]->y(), 0.0f);
        QCOMPARE(after->elements()[0]->height(), 300.0f);
        QCOMPARE(failureOf([&] { editor->removeHeadline("headline_0"); }),
                 QString("NoSuchElement: the area with  id headline_0 is not part of this layout."));
    }
};

RK_REGISTER_TEST(TestAutoLayoutEditorContent)
#include "TestAutoLayoutEditorContent.moc"
