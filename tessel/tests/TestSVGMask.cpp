#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "layout/editing/svg/NodeTransformations.h"
#include "layout/editing/svg/SVGMaskBuilder.h"
#include "layout/editing/svg/SVGPathBuilder.h"

using namespace tessel;
using namespace tessel::layout::composition;
using namespace tessel::layout::composition::svg;
using namespace tesseltest;
using tessel::layout::composition::data::EdgePosition;

namespace {

node::LayoutNodePtr area(const std::string& id, float x, float y, float w, float h)
{
    return std::make_shared<node::LayoutNode>(id, node::NodeType::IMAGE, w, h, x, y, 0, 0.0f, std::nullopt, true);
}

SVGElementPtr roundedPath(float w, float h, float r)
{
    return std::make_shared<SVGPath>(SVGPathBuilder()
                                         .moveTo(r, 0)
                                         .lineTo(w - r, 0)
                                         .ellipticalArc(r, r, 0, false, true, w, r)
                                         .lineTo(w, h - r)
                                         .ellipticalArc(r, r, 0, false, true, w - r, h)
                                         .horizontalLineTo(r)
                                         .cubicBezierTo(0.5f, h, 0, h - 0.5f, 0, h - r)
                                         .closePath()
                                         .setFill("white")
                                         .build());
}

QString maskFailure(const std::string& text)
{
    return failureOf([&] { SVGMask::fromString(std::string_view(text)); });
}

} // namespace

class TestSVGMask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesDocument()
    {
        SVGMask mask = SVGMaskBuilder()
                           .setWidth(200)
                           .setHeight(100)
                           .setMaskType(std::make_shared<SVGMaskType::RoundedCorners>(10, 10, 10, 10))
                           .addElement(roundedPath(200, 100, 10))
                           .build();
        const QString text = q(mask.toSVGString());
        QVERIFY(text.startsWith("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200.0\" height=\"100.0\">"
                                "<metadata><maskType type=\"roundedCorners\" d=\"10.0 10.0 10.0 10.0\" /></metadata>"
                                "<path d=\"M 10.0 0.0 L 190.0 0.0 A 10.0 10.0 0.0 0 1 200.0 10.0 "));
        QVERIFY(text.endsWith("Z\" fill=\"white\" /></svg>"));
        QVERIFY(!text.contains('\n'));
        SVGMask bare({}, nullptr, std::nullopt, 5, 5);
        QVERIFY(q(bare.toSVGString()).contains("<metadata></metadata></svg>"));
        QCOMPARE(maskFailure(bare.toSVGString()), QString("InvalidArgument: Invalid or missing <maskType> tag in SVG."));
        QCOMPARE(failureOf([] { SVGMaskBuilder().setHeight(1).build(); }),
                 QString("InvalidArgument: Required value was null."));
        QCOMPARE(failureOf([] { SVGMaskBuilder().setWidth(1).build(); }),
                 QString("InvalidArgument: Required value was null."));
    }

    void roundTrips_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<float>("width");
        QTest::newRow("rounded corners") << 0 << 200.0f;
        QTest::newRow("decorative frame") << 1 << 12345678.0f;
        QTest::newRow("skewed edges, tiny size") << 2 << 0.0005f;
    }

    void roundTrips()
    {
        QFETCH(int, kind);
        QFETCH(float, width);
        SVGMaskTypePtr type;
        if (kind == 0)
            type = std::make_shared<SVGMaskType::RoundedCorners>(1, 2, 3, 4);
        else if (kind == 1)
            type = std::make_shared<SVGMaskType::DecorativeFrame>(1, 2, 3, 4, 5, 1.0e-5f);
        else
            type = std::make_shared<SVGMaskType::SkewedEdges>(2.5f, -1, 0, 3);
        AreaTransformation transformation({std::make_shared<AreaTranslate>(-12.5f, 3),
                                           std::make_shared<AreaAdjustSize>(25, 1.0e8f)});
        SVGMask mask = SVGMaskBuilder()
                           .setWidth(width)
                           .setHeight(100)
                           .setMaskType(type)
                           .setTransformation(transformation)
                           .addElement(roundedPath(200, 100, 10))
                           .addElement(roundedPath(180, 80, 4))
                           .build();
        const std::string text = mask.toSVGString();
        const auto read = SVGMask::fromString(std::string_view(text));
        QVERIFY(read);
        QCOMPARE(read->getWidth(), width);
        QCOMPARE(read->getHeight(), 100.0f);
        QCOMPARE(q(read->getMaskType()->toSVGTagString()), q(type->toSVGTagString()));
        QCOMPARE(q(read->getTransformation()->toSVGTagString()), q(transformation.toSVGTagString()));
        QCOMPARE(read->getSvgElements().size(), size_t(2));
        QCOMPARE(q(read->toSVGString()), q(text));
    }

    void readsDocuments()
    {
        QVERIFY(!SVGMask::fromString(std::nullopt));
        const std::string type = "<maskType type=\"skewedEdges\" d=\"1.0 2.0 3.0 4.0\" />";
        const std::string document =
            "<svg stroke-width=\"3\" width=\"50\"\n height=\"40\" version=\"1.1\"><metadata>" + type +
            "<transformation d=\"\" /><path d=\"M 9 9\" fill=\"red\" /></metadata>"
            "<circle r=\"3\" /><rect x=\"1\"></rect><PATH d=\"M 8 8\" fill=\"x\" />"
            "<path d=\"M 1 2 L 3 4\" fill=\"white\" /><line x1=\"0\" /><path d=\"V 7\" fill=\"black\" /></svg>";
        const auto mask = SVGMask::fromString(std::string_view(document));
        QCOMPARE(mask->getWidth(), 50.0f);
        QCOMPARE(mask->getHeight(), 40.0f);
        QVERIFY(!mask->getTransformation());
        QCOMPARE(skewAngle(mask->getMaskType().get(), EdgePosition::LEFT), 2.0f);
        QCOMPARE(skewAngle(mask->getMaskType().get(), EdgePosition::RIGHT), 4.0f);
        QCOMPARE(mask->getSvgElements().size(), size_t(2));
        QCOMPARE(q(mask->getSvgElements()[0]->toSvgTagString()), QString("<path d=\"M 1.0 2.0 L 3.0 4.0\" fill=\"white\" />"));
        QCOMPARE(q(mask->getSvgElements()[1]->toSvgTagString()), QString("<path d=\"V 7.0\" fill=\"black\" />"));
        const SVGMaskType::RoundedCorners rounded(1, 1, 1, 1);
        for (auto edge : {EdgePosition::TOP, EdgePosition::BOTTOM}) {
            QCOMPARE(skewAngle(&rounded, edge), 0.0f);
            QCOMPARE(skewAngle(nullptr, edge), 0.0f);
        }
    }

    void rejectsDocuments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("failure");
        const QString rc = "<maskType type=\"roundedCorners\" d=\"1 2 3 4\" />";
        QTest::newRow("height first") << "<svg height=\"1\" width=\"2\">" + rc
                                      << "InvalidArgument: Invalid SVG: Missing width and height attributes.";
        QTest::newRow("three radii") << "<svg width=\"1\" height=\"2\"><maskType type=\"roundedCorners\" d=\"1.0 2.0 3.0\" />"
                                     << "InvalidArgument: Invalid data for roundedCorners.";
        QTest::newRow("numbers before keyword")
            << "<svg width=\"1\" height=\"2\"><maskType type=\"oval\" d=\"1.0 a\" />"
            << "InvalidNumberFormat: For input string: \"a\"";
        QTest::newRow("unknown keyword") << "<svg width=\"1\" height=\"2\"><maskType type=\"oval\" d=\"1.0\" />"
                                         << "InvalidArgument: Unsupported mask type: oval";
        QTest::newRow("frame needs six") << "<svg width=\"1\" height=\"2\"><maskType type=\"decorativeFrame\" d=\"1 2 3 4\" />"
                                         << "InvalidArgument: Invalid data for decorativeFrame.";
        QTest::newRow("bad width") << "<svg width=\"x\" height=\"2\">" + rc
                                   << "InvalidNumberFormat: For input string: \"x\"";
        QTest::newRow("bad path") << "<svg width=\"1\" height=\"2\">" + rc + "<path d=\"m 1 2\" fill=\"w\" />"
                                  << "InvalidArgument: Unknown command: m";
        QTest::newRow("unknown transformation") << "<svg width=\"1\" height=\"2\">" + rc + "<transformation d=\"X 1.0 2.0\" />"
                                                << "InvalidArgument: Unknown transformation command: X";
    }

    void rejectsDocuments()
    {
        QFETCH(QString, text);
        QFETCH(QString, failure);
        QCOMPARE(maskFailure(text.toStdString()), failure);
    }

    void readsTransformations()
    {
        AreaTransformation t = AreaTransformation::fromString("T 1.0 2.0 R 90.0 D 3.0 4.0");
        QCOMPARE(t.getCommands().size(), size_t(3));
        QVERIFY(dynamic_cast<const AreaRotate*>(t.getCommands()[1].get()));
        QCOMPARE(q(t.toSVGTagString()), QString("<transformation d=\"T 1.0 2.0 R 90.0 D 3.0 4.0\" />"));
        QCOMPARE(q(AreaTransformation({}).toSVGTagString()), QString("<transformation d=\"\" />"));
        QVERIFY(failureOf([] { AreaTransformation::fromString("T 1.0"); }).startsWith("IndexOutOfRange"));
        QCOMPARE(failureOf([] { AreaTransformation::fromString("T 1.0  2.0"); }),
                 QString("InvalidNumberFormat: For input string: \"\""));
        QCOMPARE(q(AreaTransformation::fromString("S 1.0E-4 2e3").toSVGTagString()),
                 QString("<transformation d=\"S 1.0E-4 2000.0\" />"));
    }

    void appliesAndRevertsOnTrees()
    {
        auto root = area("page", 0, 0, 400, 300);
        auto a = area("a", 10, 20, 100, 50);
        auto b = area("b", 200, 20, 100, 50);
        root->insert(a);
        root->insert(b);
        AreaTransformation skew({std::make_shared<AreaTranslate>(-5, -3), std::make_shared<AreaAdjustSize>(10, 6),
                                 std::make_shared<AreaRotate>(2)});
        a->setMask(std::make_shared<SVGMask>(std::vector<SVGElementPtr>{}, nullptr, skew, 110, 56));
        revertTransformations(*root);
        QCOMPARE(a->toRect().getLeft(), 15.0f);
        QCOMPARE(a->getWidth(), 90.0f);
        QCOMPARE(a->getHeight(), 44.0f);
        QCOMPARE(a->getRotation(), -2.0f);
        QVERIFY(!root->isTransformationsApplied() && !a->isTransformationsApplied() && !b->isTransformationsApplied());
        // A second revert changes nothing; apply restores.
        revertTransformations(*root);
        QCOMPARE(a->getX(), 15.0f);
        applyTransformations(*root);
        QCOMPARE(a->getX(), 10.0f);
        QCOMPARE(a->getY(), 20.0f);
        QCOMPARE(a->getWidth(), 100.0f);
        QCOMPARE(a->getRotation(), 0.0f);
        QCOMPARE(b->getX(), 200.0f);
        QVERIFY(a->isTransformationsApplied());

        auto scaled = area("s", 3, 5, 7, 11);
        AreaScale scale(2, 4);
        scale.apply(*scaled);
        QCOMPARE(scaled->getY(), 20.0f);
        QCOMPARE(scaled->getHeight(), 44.0f);
        scale.revert(*scaled);
        QCOMPARE(scaled->toRect().getLeft(), 3.0f);
        QCOMPARE(scaled->getWidth(), 7.0f);
        QCOMPARE(scaled->getHeight(), 11.0f);
    }

    void skipsMegabyteMetadata()
    {
        const std::string type = "<maskType type=\"roundedCorners\" d=\"1 2 3 4\" />";
        const std::string filler(1 << 20, 'x');
        const std::string document = "<svg width=\"10\" height=\"20\"><metadata>" + type + filler +
                                     "<path d=\"M 5 5\" fill=\"w\" /></metadata><path d=\"M 1 1\" fill=\"white\" /></svg>";
        const auto mask = SVGMask::fromString(std::string_view(document));
        QCOMPARE(mask->getSvgElements().size(), size_t(1));
        QCOMPARE(q(mask->getSvgElements()[0]->toSvgTagString()), QString("<path d=\"M 1.0 1.0\" fill=\"white\" />"));
    }
};

RK_REGISTER_TEST(TestSVGMask)
#include "TestSVGMask.moc"
