#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "RkSVGNormalizer.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"
#include "RkXMLParser.h"

namespace {
const QByteArray SVG_HEAD = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                            "xmlns:vebo=\"http://www.vebo.example/svg\" width=\"400\" height=\"300\">";

QDomDocument parse(const QByteArray& text)
{
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(text, &message, &line))
        qWarning() << "test document does not parse:" << message << line;
    return document;
}

QList<QDomElement> childElements(const QDomNode& node, const QString& name = QString())
{
    QList<QDomElement> list;
    for (QDomElement e = node.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        list.append(e);
    return list;
}

QStringList ids(const QList<QDomElement>& elements)
{
    QStringList list;
    for (const QDomElement& e : elements)
        list.append(e.attribute("id"));
    return list;
}

QImage render(const QDomDocument& document)
{
    QSvgRenderer renderer(document.toByteArray());
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}
} // namespace

class TestRkSVGNormalizer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;

    // Writes the template into a file of the test folder and prepares it as
    // the template reader does: from the parsed file and its location.
    QDomDocument prepareFile(const QString& name, const QByteArray& content,
                             const QDomDocument& logo = QDomDocument())
    {
        const QString path = myDir.filePath(name);
        if (!RkXMLTestHelpers::writeFile(path, content))
            return QDomDocument();
        return RkSVGNormalizer::prepareDomDocument(RkXMLTestHelpers::readDocument(path), QFileInfo(path), logo);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(myDir.isValid()); }

    void useBecomesGroupWithCopies()
    {
        const QDomDocument result = prepareFile(
            "use.svg", SVG_HEAD + "<defs><g id=\"shape\"><path d=\"M0 0L1 1\"/><!-- c --><path d=\"M2 2L3 3\"/></g></defs>"
                                  "<g vebo:layertype=\"render\" id=\"layer\">"
                                  "<use xlink:href=\"#shape\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" "
                                  "transform=\"translate(5,5)\" class=\"c\" style=\"opacity:0.5\"/>"
                                  "<use xlink:href=\"#missing\" x=\"1\"/></g></svg>");
        const QDomElement root = result.documentElement();
        QVERIFY(root.firstChildElement("defs").isNull());
        const QList<QDomElement> layers = childElements(root, "g");
        QCOMPARE(layers.size(), 1);
        const QList<QDomElement> inner = childElements(layers[0]);
        QCOMPARE(inner.size(), 1); // the empty group of the unknown reference is gone
        const QDomElement group = inner[0];
        QCOMPARE(group.tagName(), QString("g"));
        QCOMPARE(group.attribute("transform"), QString("translate(5,5)"));
        QCOMPARE(group.attribute("class"), QString("c"));
        QCOMPARE(group.attribute("style"), QString("opacity:0.5"));
        for (const char* gone : {"x", "y", "width", "height", "xlink:href"})
            QVERIFY2(!group.hasAttribute(gone), gone);
        const QList<QDomElement> paths = childElements(group);
        QCOMPARE(paths.size(), 2);
        QCOMPARE(paths[0].attribute("d"), QString("M0 0L1 1"));
        QCOMPARE(paths[1].attribute("d"), QString("M2 2L3 3"));
    }

    void useOutsideGroupsAndNestedUseStay()
    {
        QDomDocument document = parse(SVG_HEAD + "<defs><g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><rect/></g></defs>"
                                                 "<use xlink:href=\"#a\"/><g><use xlink:href=\"#a\"/></g></svg>");
        RkSVGNormalizer::expandUseTags(document);
        const QDomElement root = document.documentElement();
        QCOMPARE(root.firstChildElement().tagName(), QString("use")); // direct child of the root: not expanded
        const QDomElement expanded = root.firstChildElement("g").firstChildElement();
        QCOMPARE(expanded.tagName(), QString("g"));
        // The copied content is not expanded again.
        QCOMPARE(expanded.firstChildElement().tagName(), QString("use"));
        QVERIFY(root.firstChildElement("defs").isNull());
    }

    // Dropping "defs" as a whole would lose every gradient, pattern, clip path
    // and filter the drawing refers to: only the inlined groups go.
    void defsKeepsPaintServersAndClipPaths()
    {
        const QByteArray svg = SVG_HEAD +
                               "<defs>"
                               "<linearGradient id=\"base\"><stop offset=\"0\" stop-color=\"#ff0000\"/>"
                               "<stop offset=\"1\" stop-color=\"#ff0000\"/></linearGradient>"
                               "<linearGradient id=\"chained\" xlink:href=\"#base\" x1=\"0\" x2=\"1\"/>"
                               "<clipPath id=\"left\"><rect x=\"0\" y=\"0\" width=\"200\" height=\"300\"/></clipPath>"
                               "<g id=\"unused\"><rect/></g>"
                               "</defs>"
                               "<g vebo:layertype=\"render\"><rect x=\"0\" y=\"0\" width=\"400\" height=\"300\" "
                               "fill=\"url(#chained)\" clip-path=\"url(#left)\"/></g></svg>";
        const QDomDocument result = prepareFile("gradient.svg", svg);
        const QDomElement defs = result.documentElement().firstChildElement("defs");
        QVERIFY(!defs.isNull());
        QVERIFY(defs.firstChildElement("g").isNull());
        QCOMPARE(childElements(defs, "linearGradient").size(), 2);
        QCOMPARE(childElements(defs, "linearGradient")[1].attribute("xlink:href"), QString("#base"));

        const QImage image = render(result);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(100, 150), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(300, 150), QColor(255, 0, 0));
        QCOMPARE(childElements(defs, "clipPath").size(), 1);
    }

    void hrefs_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("expected"); // relative to the template folder; "-" dropped; "=" unchanged
        QTest::newRow("plain name") << "image" << "pic.png" << "pic.png";
        QTest::newRow("sub folder") << "image" << "sub/pic.png" << "sub/pic.png";
        QTest::newRow("dots and doubled slashes") << "image" << "./sub//x/../pic.png" << "sub/pic.png";
        QTest::newRow("parent folder") << "image" << "../pic.png" << "-";
        QTest::newRow("down and out") << "image" << "sub/../../pic.png" << "-";
        QTest::newRow("absolute elsewhere") << "image" << "/etc/passwd" << "-";
        QTest::newRow("fragment on image") << "image" << "#frag" << "=";
        QTest::newRow("fragment on use") << "use" << "#frag" << "=";
        QTest::newRow("embedded data") << "image" << "data:image/png;base64,iVBORw0KGgo=" << "=";
        QTest::newRow("file on use") << "use" << "other.svg#a" << "other.svg#a";
    }
    void hrefs()
    {
        QFETCH(QString, element);
        QFETCH(QString, reference);
        QFETCH(QString, expected);
        const QString folder = myDir.filePath("templates/t1");
        QVERIFY(QDir().mkpath(folder));
        QDomDocument document = parse(SVG_HEAD + "<g><" + element.toUtf8() + " xlink:href=\"" +
                                      reference.toUtf8() + "\"/></g></svg>");
        if (expected == "-")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the template folder"));
        RkSVGNormalizer::makeAbsoluteHRefs(document, QDir(folder));
        const QDomElement target = document.documentElement().firstChildElement("g").firstChildElement();
        if (expected == "-")
            QVERIFY(!target.hasAttribute("xlink:href"));
        else if (expected == "=")
            QCOMPARE(target.attribute("xlink:href"), reference);
        else
            QCOMPARE(target.attribute("xlink:href"), QDir(folder).absolutePath() + "/" + expected);
    }

    void hrefsAbsoluteInsideStayAndLinksOutAreDropped()
    {
        const QString folder = myDir.filePath("templates/t2");
        QVERIFY(QDir().mkpath(folder));
        const QString outside = myDir.filePath("secret.png");
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("x");
        secret.close();
        QVERIFY(QFile::link(outside, folder + "/link.png"));
        const QString inside = QDir(folder).absolutePath() + "/pic.png";

        QDomDocument document = parse(SVG_HEAD + "<image id=\"a\" xlink:href=\"" + inside.toUtf8() +
                                      "\"/><image id=\"b\" xlink:href=\"link.png\"/>"
                                      "<image id=\"c\" class=\"k\" fill-rule=\"evenodd\"/>"
                                      "<image id=\"d\" fill-rule=\"evenodd\"/></svg>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the template folder.*link.png"));
        RkSVGNormalizer::makeAbsoluteHRefs(document, QDir(folder));
        const QList<QDomElement> images = childElements(document.documentElement());
        QCOMPARE(images[0].attribute("xlink:href"), inside);
        QVERIFY(!images[1].hasAttribute("xlink:href"));
        // "class" removes "fill-rule".
        QVERIFY(!images[2].hasAttribute("fill-rule"));
        QCOMPARE(images[3].attribute("fill-rule"), QString("evenodd"));
    }

    void removeComments()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray("<!-- before --><svg><!-- a --><g><text> x </text><!-- b --></g>"
                                               "</svg>")));
        QDomElement group = document.documentElement().firstChildElement("g");
        group.insertBefore(document.createTextNode("  \n "), group.firstChild());
        QCOMPARE(group.childNodes().size(), 3);
        RkSVGNormalizer::removeComments(document.documentElement());
        QVERIFY(document.firstChild().isComment()); // outside the root: not visited
        const QDomElement g = document.documentElement().firstChildElement("g");
        QCOMPARE(document.documentElement().childNodes().size(), 1);
        QCOMPARE(g.childNodes().size(), 1);
        QCOMPARE(g.firstChild().toElement().text(), QString(" x "));
    }

    void layersAreLiftedWithTheirTransforms()
    {
        const QDomDocument result = prepareFile(
            "lift.svg", SVG_HEAD + "<g id=\"outer\" transform=\"translate(1,2)\" class=\"x\">"
                                   "<g id=\"mid\"><g id=\"layer\" vebo:layertype=\"transfer\" transform=\"scale(2)\">"
                                   "<rect/><g id=\"nested\" vebo:layertype=\"render\"><rect/></g></g></g></g>"
                                   "<g id=\"top\" vebo:layertype=\"transfer\" transform=\"rotate(5)\"><rect/></g></svg>");
        const QList<QDomElement> layers = childElements(result.documentElement(), "g");
        QCOMPARE(ids(layers), QStringList({"layer", "top"}));
        // Outermost first, the layer's own last; a group without one gives an empty piece.
        QCOMPARE(layers[0].attribute("transform"), QString("translate(1,2)  scale(2)"));
        QVERIFY(!layers[0].hasAttribute("class"));
        QCOMPARE(layers[1].attribute("transform"), QString("rotate(5)"));
        // A layer inside a layer stays inside it.
        QCOMPARE(layers[0].firstChildElement("g").attribute("id"), QString("nested"));
    }

    void liftedLayerKeepsGroupContentThatStays()
    {
        QDomDocument document = parse(SVG_HEAD + "<g id=\"outer\" transform=\"A\"><circle id=\"keep\"/>"
                                                 "<g id=\"layer\" vebo:layertype=\"render\" transform=\"B\"/></g></svg>");
        RkSVGNormalizer::removeGsWithoutLayerType(document);
        const QList<QDomElement> top = childElements(document.documentElement());
        QCOMPARE(ids(top), QStringList({"layer", "outer"}));
        QCOMPARE(top[0].attribute("transform"), QString("A B"));
        QCOMPARE(top[1].firstChildElement().attribute("id"), QString("keep"));
    }

    void calendarEmbedSplitsTheLayer()
    {
        const QDomDocument result = prepareFile(
            "cal.svg", SVG_HEAD + "<g id=\"L\" vebo:layertype=\"render\"><rect id=\"X\"/>"
                                  "<g id=\"E\" vebo:cal_embed=\"yes\"><rect/></g><rect id=\"Y\"/></g></svg>");
        const QList<QDomElement> layers = childElements(result.documentElement(), "g");
        QCOMPARE(layers.size(), 3);
        QCOMPARE(ids(layers), QStringList({"L", "L", "L"}));
        QCOMPARE(layers[0].firstChildElement().attribute("id"), QString("X"));
        QCOMPARE(layers[0].childNodes().size(), 1);
        QCOMPARE(layers[1].firstChildElement().attribute("id"), QString("E"));
        QCOMPARE(layers[1].childNodes().size(), 1);
        QCOMPARE(layers[1].attribute("vebo:mark_cal_embed"), QString("true"));
        QCOMPARE(layers[2].firstChildElement().attribute("id"), QString("Y"));
        QVERIFY(!layers[0].hasAttribute("vebo:mark_cal_embed"));
        QVERIFY(!layers[2].hasAttribute("vebo:mark_cal_embed"));
    }

    void splitPiecesMergeWithNeighboursButNotTheEmbed()
    {
        const QDomDocument result = prepareFile(
            "calmerge.svg", SVG_HEAD + "<g id=\"A\" vebo:layertype=\"render\"><rect/></g>"
                                       "<g id=\"L\" vebo:layertype=\"render\"><rect id=\"X\"/>"
                                       "<g id=\"E\" vebo:cal_embed=\"true\"><rect/></g><rect id=\"Y\"/></g>"
                                       "<g id=\"B\" vebo:layertype=\"render\"><rect/></g>"
                                       "<g id=\"F\" vebo:layertype=\"render\" vebo:cal_embed=\"false\"><rect/></g></svg>");
        const QList<QDomElement> layers = childElements(result.documentElement(), "g");
        QCOMPARE(layers.size(), 3);
        QCOMPARE(layers[0].attribute("vebo:merged"), QString("2"));
        QCOMPARE(ids(childElements(layers[0])), QStringList({"A", "L"}));
        QCOMPARE(layers[1].attribute("id"), QString("L"));
        QCOMPARE(layers[1].attribute("vebo:mark_cal_embed"), QString("true"));
        QCOMPARE(layers[1].attribute("vebo:layertype"), QString("render"));
        QCOMPARE(layers[2].attribute("vebo:merged"), QString("3"));
        QCOMPARE(ids(childElements(layers[2])), QStringList({"L", "B", "F"}));
    }

    void calendarEmbedDeepInsideCopiesTheBranch()
    {
        const QDomDocument source =
            parse(SVG_HEAD + "<g id=\"L\" vebo:layertype=\"render\"><g id=\"inner\" transform=\"T\"><rect id=\"X\"/>"
                             "<text id=\"E\" vebo:cal_embed=\"true\"/><rect id=\"Y\"/></g><rect id=\"Z\"/></g></svg>");
        const QDomDocument result = RkSVGNormalizer::normalize(source);
        const QList<QDomElement> layers = childElements(result.documentElement(), "g");
        QCOMPARE(layers.size(), 3);
        // The embed sits in copies of both groups; only the render layer is marked.
        const QDomElement embedInner = layers[1].firstChildElement("g");
        QCOMPARE(embedInner.attribute("transform"), QString("T"));
        QVERIFY(!embedInner.hasAttribute("vebo:mark_cal_embed"));
        QCOMPARE(embedInner.firstChildElement().attribute("id"), QString("E"));
        // After the embed: Y in a third copy of "inner", Z after it in the third layer.
        const QList<QDomElement> third = childElements(layers[2]);
        QCOMPARE(ids(third), QStringList({"inner", "Z"}));
        QCOMPARE(third[0].firstChildElement().attribute("id"), QString("Y"));
        // The source is left as it was.
        QCOMPARE(childElements(source.documentElement(), "g").size(), 1);
    }

    void normalizeKeepsPrologAndDropsTrailingNodes()
    {
        const QDomDocument source = parse(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n<?keep this?><svg width=\"5\"><g/></svg>"
            "<!-- after -->");
        const QDomDocument result = RkSVGNormalizer::normalize(source);
        QCOMPARE(result.doctype().name(), QString("svg"));
        QCOMPARE(result.doctype().systemId(), source.doctype().systemId());
        QVERIFY(result.toString().contains("<!DOCTYPE svg"));
        const QString text = result.toString();
        QVERIFY(text.contains("<?keep this?>"));
        QVERIFY(!text.contains("after"));
        QCOMPARE(result.documentElement().attribute("width"), QString("5"));
        QVERIFY(result.lastChild().isElement());
        // A new document: changing it leaves the source alone.
        result.documentElement().setAttribute("width", "6");
        QCOMPARE(source.documentElement().attribute("width"), QString("5"));
    }

    void emptyGroupsDisappear()
    {
        QDomDocument document = parse(SVG_HEAD + "<g id=\"a\"/><g id=\"b\"/><g id=\"c\"><g><g/></g></g>"
                                                 "<g id=\"d\"><rect/></g><rect id=\"e\"/></svg>");
        RkSVGNormalizer::removeElementsWithoutChilds(document, {"g"});
        QCOMPARE(ids(childElements(document.documentElement())), QStringList({"d", "e"}));
    }

    void renderLayersAreMerged()
    {
        const QDomDocument result = prepareFile(
            "merge.svg", SVG_HEAD + "<g id=\"1\" vebo:layertype=\"render\"><rect/></g>"
                                    "<g id=\"2\" vebo:layertype=\"render\"><rect/></g>"
                                    "<rect id=\"between\"/>"
                                    "<g id=\"3\" vebo:layertype=\"render\"><rect/></g>"
                                    "<g id=\"t\" vebo:layertype=\"transfer\"><rect/></g>"
                                    "<g id=\"4\" vebo:layertype=\"render\"><rect/></g>"
                                    "<g id=\"5\" vebo:layertype=\"render\"><g><vebo:textarea/></g></g>"
                                    "<g id=\"6\" vebo:layertype=\"render\"><rect/></g>"
                                    "<g id=\"7\" vebo:layertype=\"Render\"><rect/></g></svg>");
        const QList<QDomElement> top = childElements(result.documentElement());
        QCOMPARE(ids(top), QStringList({"", "between", "t", "4", "5", "6", "7"}));
        const QDomElement merged = top[0];
        QCOMPARE(merged.attribute("vebo:layertype"), QString("render"));
        QCOMPARE(merged.attribute("vebo:merged"), QString("3"));
        const QList<QDomElement> members = childElements(merged);
        QCOMPARE(ids(members), QStringList({"1", "2", "3"}));
        for (const QDomElement& member : members)
            QVERIFY(!member.hasAttribute("vebo:layertype"));
        QCOMPARE(top[3].attribute("vebo:layertype"), QString("render")); // a single one stays
    }

    void logo_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("logoSize");
        QTest::addColumn<QString>("scale");
        QTest::newRow("height ratio") << "width=\"100\" height=\"50\"" << "width=\"200\" height=\"200\"" << "scale(0.25)";
        QTest::newRow("width ratio") << "width=\"50\" height=\"100\"" << "width=\"200\" height=\"200\"" << "scale(0.25)";
        QTest::newRow("same aspect") << "width=\"300\" height=\"150\"" << "width=\"200\" height=\"100\"" << "scale(1.5)";
        QTest::newRow("units ignored") << "width=\"100mm\" height=\"100mm\"" << "width=\"50px\" height=\"50px\""
                                       << "scale(2)";
        QTest::newRow("large") << "width=\"2000000\" height=\"2000000\"" << "width=\"2\" height=\"2\""
                               << "scale(1e+06)";
        // Without a width and height the view box gives the logo's size.
        QTest::newRow("view box only") << "width=\"100\" height=\"100\"" << "viewBox=\"0 0 50 25\"" << "scale(2)";
        QTest::newRow("view box with commas") << "width=\"200\" height=\"200\"" << "viewBox=\"0,0,400,100\""
                                              << "scale(0.5)";
        QTest::newRow("view box off the origin") << "width=\"100\" height=\"100\"" << "viewBox=\"10 -20 50 50\""
                                                 << "scale(2) translate(-10 20)";
        QTest::newRow("percentages and view box") << "width=\"100\" height=\"100\""
                                                  << "width=\"100%\" height=\"100%\" viewBox=\"0 0 25 25\""
                                                  << "scale(4)";
        // No size known at all: the logo is placed as it is.
        QTest::newRow("no size") << "width=\"100\" height=\"100\"" << "" << "scale(1)";
        QTest::newRow("zero width") << "width=\"100\" height=\"100\"" << "width=\"0\" height=\"10\"" << "scale(1)";
        QTest::newRow("broken view box") << "width=\"100\" height=\"100\"" << "viewBox=\"0 0 0 10\""
                                         << "scale(1)";
        QTest::newRow("short view box") << "width=\"100\" height=\"100\"" << "viewBox=\"0 0 10\"" << "scale(1)";
    }
    void logo()
    {
        QFETCH(QString, box);
        QFETCH(QString, logoSize);
        QFETCH(QString, scale);
        QDomDocument document = parse(SVG_HEAD + "<metadata><vebo:template><vebo:logo " + box.toUtf8() +
                                      " transform=\"translate(10,20)\" class=\"fg\" fill=\"#112233\" "
                                      "vebo:background_class=\"bg\"/></vebo:template></metadata>"
                                      "<g vebo:layertype=\"render\"><rect/></g></svg>");
        const QDomDocument logo = parse("<svg " + logoSize.toUtf8() +
                                        "><rect class=\"logo_background\" fill=\"#ffffff\"/>"
                                        "<g><path class=\"logo_foreground\" d=\"M0 0z\"/></g><circle class=\"x\"/></svg>");
        RkSVGNormalizer::replaceLogo(document, logo);
        const QDomElement root = document.documentElement();
        QVERIFY(!root.elementsByTagName("vebo:logo").isEmpty()); // the box stays
        const QDomElement layer = root.lastChildElement();
        QCOMPARE(layer.tagName(), QString("g"));
        QCOMPARE(layer.attribute("vebo:layertype"), QString("render"));
        const QDomElement outer = layer.firstChildElement();
        QCOMPARE(outer.attribute("transform"), QString("translate(10,20)"));
        const QDomElement background = outer.firstChildElement("rect");
        QCOMPARE(background.attribute("class"), QString("bg"));
        QVERIFY(!background.hasAttribute("fill")); // no background fill on the box
        QVERIFY(!background.hasAttribute("x"));
        const QDomElement inner = background.nextSiblingElement("g");
        QCOMPARE(inner.attribute("transform"), scale);
        const QList<QDomElement> parts = childElements(inner);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].attribute("class"), QString("bg"));
        QVERIFY(!parts[0].hasAttribute("fill")); // empty value removes
        const QDomElement foreground = parts[1].firstChildElement("path");
        QCOMPARE(foreground.attribute("class"), QString("fg"));
        QCOMPARE(foreground.attribute("fill"), QString("#112233"));
        QCOMPARE(parts[2].attribute("class"), QString("x"));
        QVERIFY(foreground.ownerDocument() == document);
    }

    void logoNeedsLogoAndBox()
    {
        QDomDocument withoutBox = parse(SVG_HEAD + "<g id=\"a\"/></svg>");
        RkSVGNormalizer::replaceLogo(withoutBox, parse("<svg width=\"1\" height=\"1\"><rect/></svg>"));
        QCOMPARE(childElements(withoutBox.documentElement()).size(), 1);

        QDomDocument withBox = parse(SVG_HEAD + "<vebo:logo width=\"1\" height=\"1\"/></svg>");
        RkSVGNormalizer::replaceLogo(withBox, QDomDocument());
        QCOMPARE(childElements(withBox.documentElement()).size(), 1);
    }

    void lastLogoBoxWins()
    {
        QDomDocument document = parse(SVG_HEAD + "<vebo:logo width=\"10\" height=\"10\" transform=\"first\"/>"
                                                 "<g><vebo:logo width=\"10\" height=\"10\" transform=\"last\"/></g></svg>");
        RkSVGNormalizer::replaceLogo(document, parse("<svg width=\"10\" height=\"10\"><rect/></svg>"));
        QCOMPARE(document.documentElement().lastChildElement().firstChildElement().attribute("transform"),
                 QString("last"));
    }

    void productionRotation()
    {
        QDomDocument document = parse(SVG_HEAD + "<rect id=\"before\"/><metadata><vebo:template>"
                                                 "<vebo:rotation vebo:production=\"90\"/></vebo:template></metadata>"
                                                 "<g id=\"a\"/><g id=\"b\" transform=\"translate(1,2)\"/></svg>");
        RkSVGNormalizer::applyProductionRotation(document);
        const QDomElement root = document.documentElement();
        QVERIFY(!root.firstChildElement("rect").hasAttribute("transform"));
        QVERIFY(!root.hasAttribute("transform"));
        const QList<QDomElement> groups = childElements(root, "g");
        QCOMPARE(groups[0].attribute("transform"), QString("rotate(90 200 150)"));
        QCOMPARE(groups[1].attribute("transform"), QString("rotate(90 200 150) translate(1,2)"));
    }

    void productionRotationNeedsAnAngle()
    {
        QDomDocument noRotation = parse(SVG_HEAD + "<metadata><vebo:template/></metadata><g/></svg>");
        RkSVGNormalizer::applyProductionRotation(noRotation);
        QVERIFY(!noRotation.documentElement().firstChildElement("g").hasAttribute("transform"));

        QDomDocument zero = parse(SVG_HEAD + "<metadata><vebo:template><vebo:rotation vebo:production=\"0\"/>"
                                             "</vebo:template></metadata><g/></svg>");
        RkSVGNormalizer::applyProductionRotation(zero);
        QVERIFY(!zero.documentElement().firstChildElement("g").hasAttribute("transform"));

        // Without a page size the centre is (0.5, 0.5).
        QDomDocument noSize = parse("<svg><metadata><vebo:template><vebo:rotation vebo:production=\"180\"/>"
                                    "</vebo:template></metadata><g/></svg>");
        RkSVGNormalizer::applyProductionRotation(noSize);
        QCOMPARE(noSize.documentElement().firstChildElement("g").attribute("transform"),
                 QString("rotate(180 0.5 0.5)"));
    }

    void defaultFill_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fill"); // of the element with id "t"
        QTest::newRow("closed path") << QByteArray("<path id=\"t\" d=\"M0 0L1 1z\"/>") << "#000000";
        QTest::newRow("closed path capital Z") << QByteArray("<path id=\"t\" d=\"M0 0L1 1Z\"/>") << "#000000";
        QTest::newRow("open path") << QByteArray("<path id=\"t\" d=\"M0 0L1 1\"/>") << "";
        QTest::newRow("rect in filled group") << QByteArray("<g fill=\"red\"><rect id=\"t\"/></g>") << "";
        QTest::newRow("rect in plain group") << QByteArray("<g><rect id=\"t\"/></g>") << "#000000";
        QTest::newRow("style fill") << QByteArray("<circle id=\"t\" style=\"stroke:red; FILL:blue\"/>") << "";
        QTest::newRow("ellipse in capitals") << QByteArray("<ELLIPSE id=\"t\"/>") << "#000000";
        QTest::newRow("polygon") << QByteArray("<polygon id=\"t\"/>") << "#000000";
        QTest::newRow("polyline") << QByteArray("<polyline id=\"t\"/>") << "";
        QTest::newRow("own fill kept") << QByteArray("<rect id=\"t\" fill=\"#ff0000\"/>") << "#ff0000";
        QTest::newRow("empty fill counts as none") << QByteArray("<rect id=\"t\" fill=\"\"/>") << "#000000";
    }
    void defaultFill()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fill);
        QDomDocument document = parse("<svg>" + content + "</svg>");
        QDomNode node = document;
        RkSVGNormalizer::setDefaultFillAttribute(node);
        QDomElement target;
        for (QDomElement e = document.documentElement(); !e.isNull(); e = RkXMLParser::nextElement(e, QDomElement()))
            if (e.attribute("id") == "t")
                target = e;
        QVERIFY(!target.isNull());
        QCOMPARE(target.attribute("fill"), fill);
    }

    void holidayClasses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("holiday");
        QTest::newRow("holiday") << QByteArray("<g><g><text class=\"holiday\">1</text></g></g>") << true;
        QTest::newRow("holidays") << QByteArray("<text class=\"holidays\"/>") << true;
        QTest::newRow("two classes") << QByteArray("<text class=\"holiday red\"/>") << false;
        QTest::newRow("not a text") << QByteArray("<tspan class=\"holiday\"/>") << false;
        QTest::newRow("nothing") << QByteArray("<rect/>") << false;
    }
    void holidayClasses()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, holiday);
        QCOMPARE(RkSVGNormalizer::hasHolidayClasses(parse("<svg>" + content + "</svg>")), holiday);
    }

    // Nesting deeper than the stack holds with one call per level (about 6,300 groups
    // were enough), yet within what Qt's own DOM copes with.
    void deeplyNestedTemplateIsPrepared()
    {
        const int depth = 9000;
        QDomDocument document = parse(SVG_HEAD + "<defs><g id=\"shape\"><rect id=\"used\"/></g></defs></svg>");
        // Built from the inside out: Qt's DOM takes time in proportion to the depth of
        // the parent for every child appended.
        QDomElement parent = document.createElement("g");
        QDomElement chain = parent;
        for (int i = 1; i < depth; ++i) {
            QDomElement group = document.createElement("g");
            group.appendChild(chain);
            chain = group;
        }
        document.documentElement().appendChild(chain);
        QDomElement deep = document.createElement("rect");
        deep.setAttribute("id", "deep");
        parent.appendChild(deep);
        QDomElement text = document.createElement("text");
        text.setAttribute("class", "holiday");
        parent.appendChild(text);
        QDomElement layer = document.createElement("g");
        layer.setAttribute("vebo:layertype", "render");
        layer.setAttribute("id", "layer");
        QDomElement use = document.createElement("use");
        use.setAttribute("xlink:href", "#shape");
        layer.appendChild(use);
        parent.appendChild(layer);
        QDomElement embed = document.createElement("rect");
        embed.setAttribute("vebo:cal_embed", "true");
        embed.setAttribute("id", "embed");
        parent.appendChild(embed);

        const QDomDocument result = RkSVGNormalizer::prepareDomDocument(
            document, QFileInfo(myDir.filePath("deep.svg")), parse("<svg viewBox=\"0 0 1 1\"><rect/></svg>"));
        const QDomElement root = result.documentElement();
        QCOMPARE(root.tagName(), QString("svg"));
        // The layer is lifted to the top, its use expanded.
        const QList<QDomElement> top = childElements(root, "g");
        QVERIFY(top.size() >= 2);
        QCOMPARE(top[0].attribute("id"), QString("layer"));
        QCOMPARE(top[0].firstChildElement("g").firstChildElement("rect").attribute("id"), QString("used"));
        // The content deep down is still as deep, the embed in a copy of its branch.
        QDomElement found;
        QDomElement embedCopy;
        const QDomNodeList rects = root.elementsByTagName("rect");
        for (int i = 0; i < rects.size(); ++i) {
            const QDomElement rect = rects.at(i).toElement();
            if (rect.attribute("id") == "deep")
                found = rect;
            if (rect.attribute("id") == "embed")
                embedCopy = rect;
        }
        QVERIFY(!found.isNull());
        QVERIFY(!embedCopy.isNull());
        int levels = 0;
        for (QDomNode node = found.parentNode(); node != root; node = node.parentNode())
            ++levels;
        QCOMPARE(levels, depth);
        QVERIFY(RkSVGNormalizer::hasHolidayClasses(result));
        QDomNode node = result;
        RkSVGNormalizer::setDefaultFillAttribute(node);
        QCOMPARE(found.attribute("fill"), QString("#000000"));
    }

    void unreadableTemplateGivesEmptyDocument()
    {
        const QDomDocument logo = parse("<svg width=\"1\" height=\"1\"><rect/></svg>");
        const QDomDocument fromNull =
            RkSVGNormalizer::prepareDomDocument(QDomDocument(), QFileInfo(myDir.filePath("none.svg")), logo);
        QVERIFY(fromNull.documentElement().isNull());
        // Whatever a failed parse left behind is prepared without harm.
        const QDomDocument fromBroken = prepareFile("broken.svg", "<svg><g><rect/>", logo);
        QDomDocument reread;
        QVERIFY(reread.setContent(fromBroken.toString()) || fromBroken.documentElement().isNull());
    }

    void fullTemplateStillDraws()
    {
        QFile image(myDir.filePath("full/pic.png"));
        QDir().mkpath(myDir.filePath("full"));
        QImage pixel(4, 4, QImage::Format_ARGB32);
        pixel.fill(QColor(0, 0, 255));
        QVERIFY(pixel.save(image.fileName()));
        const QDomDocument logo = parse("<svg width=\"10\" height=\"10\"><rect class=\"logo_foreground\" "
                                        "width=\"10\" height=\"10\"/></svg>");
        const QDomDocument result = prepareFile(
            "full/template.svg",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SVG_HEAD +
                "\n  <!-- designer note -->\n  <metadata><vebo:template><vebo:rotation vebo:production=\"180\"/>"
                "<vebo:logo width=\"40\" height=\"40\" fill=\"#00ff00\"/></vebo:template></metadata>\n"
                "  <g vebo:layertype=\"render\"><image x=\"0\" y=\"0\" width=\"100\" height=\"100\" "
                "xlink:href=\"pic.png\"/></g>\n</svg>\n",
            logo);
        const QImage drawn = render(result);
        QVERIFY(!drawn.isNull());
        // Turned about the page centre: the picture lands in the lower right
        // corner, the logo (40 by 40 at the origin) in the last 40 pixels.
        QCOMPARE(drawn.pixelColor(320, 220), QColor(0, 0, 255));
        QCOMPARE(drawn.pixelColor(380, 280), QColor(0, 255, 0));
        QCOMPARE(drawn.pixelColor(50, 50).alpha(), 0);
    }
};

RK_REGISTER_TEST(TestRkSVGNormalizer)
#include "TestRkSVGNormalizer.moc"
