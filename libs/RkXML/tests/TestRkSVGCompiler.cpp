#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkColorReplacementInstructions.h"
#include "RkCssSheetCache.h"
#include "RkSVGCompiler.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
QDomDocument parse(const QString& text)
{
    QDomDocument document;
    const bool ok = document.setContent(text);
    Q_ASSERT(ok);
    Q_UNUSED(ok);
    return document;
}

QString svg(const QString& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:vebo=\"http://vebo\">" + body + "</svg>";
}

QDomElement byId(const QDomElement& element, const QString& id)
{
    if (element.attribute("id") == id)
        return element;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement found = byId(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

QDomElement byId(const QDomDocument& document, const QString& id)
{
    return byId(document.documentElement(), id);
}

QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.nodeName() + (child.hasAttribute("id") ? "#" + child.attribute("id") : QString()));
    return names;
}

RkSVGCompilerInstructions calendarInstructions()
{
    RkSVGCompilerInstructions instructions("vebo:cal");
    instructions.addInstruction("month", "Mai");
    instructions.addInstruction("pic", "xlink:href", "/pictures/holiday.png");
    instructions.addInstruction("pic", "vebo:imagewidth", "400");
    instructions.addInstruction("pic", "vebo:imageheight", "200");
    return instructions;
}

RkColorReplacementInstructions replacements(const QString& items)
{
    return RkColorReplacementInstructions::fromXML(parse("<colors>" + items + "</colors>").documentElement());
}
} // namespace

class TestRkSVGCompiler : public QObject
{
    Q_OBJECT

    QTemporaryDir mySheets;

    QString writeSheet(const QString& relative, const QString& text)
    {
        const QString path = mySheets.path() + "/" + relative;
        RkXMLTestHelpers::writeFile(path, text.toUtf8());
        return path;
    }

private Q_SLOTS:
    void init() { RkCssSheetCache::instance()->clearCache(); }

    void setterOrderAndPendingSteps()
    {
        const QDomDocument source = parse(svg("<text vebo:cal=\"month\">x</text>"));

        RkSVGCompiler before;
        before.setInstructions(calendarInstructions());
        before.clearAllToDos();
        before.setDomDocument(source, true);
        QVERIFY(before.toDo(RkSVGCompiler::ApplyInstructions));

        RkSVGCompiler after;
        after.setDomDocument(source, true);
        QVERIFY(!after.toDo(RkSVGCompiler::ApplyInstructions));
        after.setInstructions(RkSVGCompilerInstructions("vebo:cal"));
        QVERIFY(after.toDo(RkSVGCompiler::ApplyInstructions));
        QCOMPARE(after.attributeName(), QString("vebo:cal"));

        RkSVGCompiler steps;
        steps.setStandardCss("std.css");
        QVERIFY(!steps.toDo(RkSVGCompiler::AddCss));
        steps.setCustomCss(QString());
        QVERIFY(steps.toDo(RkSVGCompiler::AddCss));
        steps.setSpotColorOnly(true);
        steps.setDropSpotColor(true);
        QVERIFY(steps.toDo(RkSVGCompiler::ExtractSpotColorMask));
        steps.setSpotColorOnly(false);
        QVERIFY(!steps.toDo(RkSVGCompiler::ExtractSpotColorMask));
        QVERIFY(steps.toDo(RkSVGCompiler::DropSpotColorElements));
        steps.addToDo(RkSVGCompiler::AppendChildMarker);
        QVERIFY(steps.toDo(RkSVGCompiler::AppendChildMarker));
        steps.clearToDo(RkSVGCompiler::AppendChildMarker);
        QVERIFY(!steps.toDo(RkSVGCompiler::AppendChildMarker));
        steps.update();
        for (int step = RkSVGCompiler::ApplyInstructions; step <= RkSVGCompiler::ApplyInheritedAttributes; ++step)
            QVERIFY(!steps.toDo(RkSVGCompiler::CompilerToDo(step)));
    }

    void instructionsOnlyRunWhenPending()
    {
        const QString text = svg("<text vebo:cal=\"month\">April</text><g class=\"x_empty\"/>"
                                 "<image vebo:cal=\"pic\" x=\"10\" y=\"10\" width=\"100\" height=\"100\"/>");
        // A document set before any instructions, and none set after it: nothing runs.
        RkSVGCompiler idle;
        idle.setDomDocument(parse(text), true);
        idle.update();
        QCOMPARE(idle.domDocument().toString(-1), parse(text).toString(-1));

        RkSVGCompiler compiler;
        compiler.setInstructions(calendarInstructions());
        compiler.setDomDocument(parse(text), true);
        compiler.update();
        const QDomElement root = compiler.domDocument().documentElement();
        QCOMPARE(root.firstChildElement("text").text(), QString("Mai"));
        QVERIFY(root.firstChildElement("g").isNull());
        const QDomElement image = root.firstChildElement("image");
        QCOMPARE(image.attribute("xlink:href"), QString("/pictures/holiday.png"));
        QCOMPARE(image.attribute("y"), QString("35"));
        QCOMPARE(image.attribute("height"), QString("50"));
        QCOMPARE(compiler.instructions("pic").size(), 3);
    }

    void newestInstructionFirstParentBeforeChildren()
    {
        RkSVGCompilerInstructions instructions("vebo:cal");
        instructions.addInstruction("k", "fill", "first");
        instructions.addInstruction("k", "fill", "second");
        // The parent's instruction gives the child its key; the child is visited afterwards.
        instructions.addInstruction("parent", "data-done", "yes");
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<g vebo:cal=\"k\"><rect vebo:cal=\"k\"/></g>")), true);
        compiler.setInstructions(instructions);
        compiler.applyInstructions();
        const QDomElement group = compiler.domDocument().documentElement().firstChildElement("g");
        QCOMPARE(group.attribute("fill"), QString("first"));
        QCOMPARE(group.firstChildElement("rect").attribute("fill"), QString("first"));
    }

    void copyFlagProtectsTheSource()
    {
        const QDomDocument source = parse(svg("<text vebo:cal=\"month\">April</text>"));
        RkSVGCompiler copying;
        copying.setInstructions(calendarInstructions());
        copying.setDomDocument(source, true);
        copying.update();
        QCOMPARE(source.documentElement().firstChildElement("text").text(), QString("April"));

        RkSVGCompiler sharing;
        sharing.setInstructions(calendarInstructions());
        sharing.setDomDocument(source, false);
        sharing.update();
        QCOMPARE(source.documentElement().firstChildElement("text").text(), QString("Mai"));
    }

    void fixImage_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("expected");
        const QString box = " x=\"10\" y=\"10\" width=\"100\" height=\"100\"";
        QTest::newRow("wide picture") << "vebo:imagewidth=\"400\" vebo:imageheight=\"200\"" + box << "10 35 100 50";
        QTest::newRow("tall picture") << "vebo:imagewidth=\"100\" vebo:imageheight=\"400\"" + box
                                      << "47.5 10 25 100";
        QTest::newRow("no height") << "vebo:imagewidth=\"400\"" + box << "10 10 100 100";
        QTest::newRow("zero height") << "vebo:imagewidth=\"400\" vebo:imageheight=\"0\"" + box << "10 10 100 100";
        QTest::newRow("unreadable") << "vebo:imagewidth=\"wide\" vebo:imageheight=\"200\"" + box << "10 10 100 100";
        QTest::newRow("box from origin") << "vebo:imagewidth=\"2\" vebo:imageheight=\"1\" width=\"50\" height=\"50\""
                                         << "0 12.5 50 25";
    }
    void fixImage()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, expected);
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<g><image " + attributes + "/></g><img vebo:imagewidth=\"4\" "
                                          "vebo:imageheight=\"2\" width=\"9\" height=\"9\"/>")),
                                false);
        compiler.fixImageTags();
        const QDomElement root = compiler.domDocument().documentElement();
        const QDomElement image = root.firstChildElement("g").firstChildElement("image");
        QStringList values;
        for (const char* name : {"x", "y", "width", "height"})
            values.append(image.attribute(name, "0"));
        QCOMPARE(values.join(' '), expected);
        // Only elements named exactly "image".
        QCOMPARE(root.firstChildElement("img").attribute("width"), QString("9"));
    }

    void emptyElements_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("force keep Yes") << "class=\"week3_empty\" vebo:force_keep=\"Yes\"" << true;
        QTest::newRow("force keep ON") << "class=\"week3_empty\" vebo:force_keep=\"ON\"" << true;
        QTest::newRow("force keep maybe") << "class=\"week3_empty\" vebo:force_keep=\"maybe\"" << false;
        QTest::newRow("force keep no") << "class=\"week3_empty\" vebo:force_keep=\"no\"" << false;
        QTest::newRow("no force keep") << "class=\"week3_empty\"" << false;
        QTest::newRow("suffix case matters") << "class=\"week3_EMPTY\"" << true;
        QTest::newRow("not a suffix") << "class=\"_empty week\"" << true;
    }
    void emptyElements()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, kept);
        RkSVGCompiler compiler;
        compiler.setDomDocument(
            parse(svg("<g id=\"outer\"><g id=\"cell\" " + attributes + "><text id=\"inner\">1</text></g>"
                      "<rect id=\"sibling\"/></g>")),
            true);
        compiler.removeEmptyElements();
        const QDomDocument result = compiler.domDocument();
        QCOMPARE(!byId(result, "cell").isNull(), kept);
        QCOMPARE(!byId(result, "inner").isNull(), kept);
        QVERIFY(!byId(result, "sibling").isNull());
    }

    void documentElementIsNeverRemoved()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse("<svg class=\"page_empty\"><g id=\"keep\"/></svg>"), true);
        compiler.removeEmptyElements();
        const QDomElement root = compiler.domDocument().documentElement();
        QCOMPARE(root.nodeName(), QString("svg"));
        QCOMPARE(childNames(root), QStringList{"g#keep"});

        compiler.setDomDocument(parse("<svg><g class=\"a_empty\"/><g class=\"b_empty\"/><g id=\"keep\"/></svg>"),
                                true);
        compiler.removeEmptyElements();
        QCOMPARE(childNames(compiler.domDocument().documentElement()), QStringList{"g#keep"});
    }

    void titledStylesGoEmptySheetsInsertNothing()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<style title=\"a\">.a{}</style><style>.keep{}</style>"
                                          "<style title=\"\">.b{}</style><g><style title=\"deep\"/></g>")),
                                true);
        compiler.setCss(mySheets.path() + "/missing/colors.css");
        compiler.update();
        const QDomElement root = compiler.domDocument().documentElement();
        QCOMPARE(childNames(root), QStringList({"style", "g"}));
        QCOMPARE(root.firstChildElement("style").text(), QString(".keep{}"));
        QVERIFY(!root.firstChildElement("g").firstChildElement("style").isNull());
    }

    void currentStyleHoldsColourStandardAndCustomText()
    {
        const QString colors = writeSheet("x/y/colors.css", ".c{}");
        const QString standard = writeSheet("a/b/std.css", ".s{}");
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<style title=\"old\">.old{}</style><rect/>")), true);
        compiler.setCss(colors);
        compiler.setStandardCss(standard);
        compiler.setCustomCss("customColor#ff0000.css");
        compiler.update();
        const QDomElement root = compiler.domDocument().documentElement();
        QCOMPARE(childNames(root), QStringList({"style", "rect"}));
        const QDomElement style = root.firstChildElement("style");
        QCOMPARE(style.attribute("type"), QString("text/css"));
        QCOMPARE(style.attribute("title"), QString("current"));
        QVERIFY(style.firstChild().isCDATASection());
        QCOMPARE(style.text(), QString(".c{}.s{}.veboCustomFill{fill: #ff0000;}"));
    }

    void missingStandardSheetIsPatchedFromTheColourSheetsName()
    {
        const QString colors = writeSheet("p/x/y/colors.css", ".c{}");
        writeSheet("p/a/b/colors.css", ".patched{}");
        const QString standard = mySheets.path() + "/p/a/b/std.css";
        QCOMPARE(RkSVGCompiler::patchedCssPath(standard, colors), mySheets.path() + "/p/a/b/colors.css");
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<rect/>")), true);
        compiler.setCss(colors);
        compiler.setStandardCss(standard);
        compiler.setCustomCss("customColor#00ff00.css");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^patching missing css path to: /.*/p/a/b/colors\\.css$"));
        compiler.update();
        QCOMPARE(compiler.domDocument().documentElement().firstChildElement("style").text(),
                 QString(".c{}.patched{}.veboCustomFill{fill: #00ff00;}"));
    }

    void patchedPath_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("patched");
        QTest::newRow("both with folders") << "a/b/std.css" << "x/y/colors.css" << "a/b/colors.css";
        QTest::newRow("colour without folder") << "a/b/std.css" << "colors.css" << "a/b/colors.css";
        QTest::newRow("standard without folder") << "std.css" << "x/colors.css" << "colors.css";
    }
    void patchedPath()
    {
        QFETCH(QString, standard);
        QFETCH(QString, css);
        QFETCH(QString, patched);
        QCOMPARE(RkSVGCompiler::patchedCssPath(standard, css), patched);
    }

    void colourReplacementsPendingOnlyWithEntries()
    {
        const QString text = svg("<rect fill=\"#ff0000\"/>");
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(text), true);
        compiler.setColorReplacements(RkColorReplacementInstructions());
        QVERIFY(!compiler.toDo(RkSVGCompiler::ReplaceColors));
        // Colours mapped to themselves still count as entries.
        compiler.setColorReplacements(RkColorReplacementInstructions::extract(parse(text)));
        QVERIFY(compiler.toDo(RkSVGCompiler::ReplaceColors));
        compiler.clearAllToDos();

        compiler.setColorReplacements(replacements("<color source=\"#ff0000\" target=\"#0000ff\"/>"));
        compiler.setColorReplacements(RkColorReplacementInstructions());
        QVERIFY(compiler.toDo(RkSVGCompiler::ReplaceColors));
        compiler.update();
        QCOMPARE(compiler.domDocument().documentElement().firstChildElement("rect").attribute("fill"),
                 QString("#ff0000"));

        RkSVGCompiler replacing;
        replacing.setDomDocument(parse(text), true);
        replacing.setColorReplacements(replacements("<color source=\"#ff0000\" target=\"#0000ff\"/>"));
        replacing.update();
        QCOMPARE(replacing.domDocument().documentElement().firstChildElement("rect").attribute("fill"),
                 QString("#0000ff"));
    }

    void inheritedAttributes()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<defs/><g id=\"a\" opacity=\"1\"/><rect/><g id=\"b\"/>")), true);
        compiler.setInheritedAttributes({{"opacity", "0.5"}, {"filter", "url(#f)"}});
        compiler.setInheritedAttributes({});
        QVERIFY(compiler.toDo(RkSVGCompiler::ApplyInheritedAttributes));
        compiler.update();
        const QDomDocument result = compiler.domDocument();
        for (const char* id : {"a", "b"}) {
            QCOMPARE(byId(result, id).attribute("opacity"), QString("0.5"));
            QCOMPARE(byId(result, id).attribute("filter"), QString("url(#f)"));
        }
        QVERIFY(!result.documentElement().firstChildElement("rect").hasAttribute("opacity"));

        RkSVGCompiler empty;
        empty.setInheritedAttributes({});
        QVERIFY(!empty.toDo(RkSVGCompiler::ApplyInheritedAttributes));
    }

    void inheritedAttributesWrapEverythingWithoutGroup()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<!--c--><rect id=\"r\"/>text<circle/>")), true);
        compiler.setInheritedAttributes({{"opacity", "0.5"}});
        compiler.update();
        const QDomElement root = compiler.domDocument().documentElement();
        QCOMPARE(root.childNodes().size(), 1);
        const QDomElement group = root.firstChildElement("g");
        QCOMPARE(group.attribute("opacity"), QString("0.5"));
        QCOMPARE(group.childNodes().size(), 4);
        QVERIFY(group.firstChild().isComment());
        QCOMPARE(childNames(group), QStringList({"rect#r", "circle"}));
        QVERIFY(group.childNodes().at(2).isText());
    }

    void maskWithoutSpotColourIsNull()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<rect vebo:refinement=\"remove\"/><g vebo:applyRefinement=\"no\"/>")),
                                true);
        compiler.setSpotColorOnly(true);
        compiler.update();
        QVERIFY(compiler.domDocument().isNull());
        QVERIFY(compiler.resultString().isEmpty());
    }

    void maskKeepsSpotColourElementsPaintedBlack()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(
            parse(svg("<metadata id=\"m\"/><defs id=\"d\"/><style id=\"s\"/>"
                      "<g id=\"foil\" vebo:refinement=\"gold_foil\" fill=\"#ff0000\">"
                      "<rect id=\"cut\" vebo:refinement=\"remove\" style=\"fill:#ff0000;stroke-width:2;stroke:#00ff00\"/>"
                      "<circle id=\"c\" stroke=\"red\"/></g>"
                      "<rect id=\"plain\" fill=\"#00ff00\"/>"
                      "<g id=\"applied\" vebo:applyRefinement=\" TRUE \"/>"
                      "<g id=\"byChild\"><path id=\"p\" vebo:refinement=\"Silver-Foil\"/></g>"
                      "<g id=\"childLater\"><rect/><path vebo:refinement=\"silver_foil\"/></g>")),
            true);
        compiler.setSpotColorOnly(true);
        compiler.setColorReplacements(replacements("<color source=\"#ff0000\" target=\"#0000ff\"/>"));
        compiler.update();
        const QDomDocument result = compiler.domDocument();
        const QDomElement root = result.documentElement();
        QCOMPARE(childNames(root), QStringList({"metadata#m", "defs#d", "style#s", "g", "g", "g"}));
        QVERIFY(byId(result, "plain").isNull());
        QVERIFY(byId(result, "childLater").isNull());
        for (const char* id : {"foil", "applied", "byChild"}) {
            const QDomElement element = byId(result, id);
            QVERIFY2(!element.isNull(), id);
            const QDomElement wrapper = element.parentNode().toElement();
            QCOMPARE(wrapper.nodeName(), QString("g"));
            QCOMPARE(wrapper.attribute("stroke-width"), QString("0"));
            QCOMPARE(wrapper.parentNode(), QDomNode(root));
            QCOMPARE(childNames(wrapper).size(), 1);
        }
        for (const char* id : {"foil", "cut", "c", "applied", "byChild", "p"}) {
            QCOMPARE(byId(result, id).attribute("fill"), QString("black"));
            QCOMPARE(byId(result, id).attribute("stroke"), QString("black"));
        }
        QCOMPARE(byId(result, "cut").attribute("comp-op"), QString("src-out"));
        QVERIFY(!byId(result, "foil").hasAttribute("comp-op"));
        QCOMPARE(byId(result, "cut").attribute("style"),
                 QString("disabled-fill:#ff0000;stroke-width:2;disabled-stroke:#00ff00"));
        // No colour replacement in a mask, and the metadata is untouched.
        QVERIFY(!byId(result, "m").hasAttribute("fill"));
    }

    void paintItBlack_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "fill:#ff0000;stroke-width:2;stroke:#00ff00"
                              << "disabled-fill:#ff0000;stroke-width:2;disabled-stroke:#00ff00";
        QTest::newRow("opacity untouched") << "fill-opacity:0.5;fill:red" << "fill-opacity:0.5;disabled-fill:red";
        QTest::newRow("case sensitive") << "FILL:red" << "FILL:red";
        QTest::newRow("no style") << "" << "";
    }
    void paintItBlack()
    {
        QFETCH(QString, style);
        QFETCH(QString, expected);
        QDomDocument document = parse(svg("<rect/>"));
        QDomElement rect = document.documentElement().firstChildElement();
        if (!style.isEmpty())
            rect.setAttribute("style", style);
        RkSVGCompiler compiler;
        compiler.paintItBlack(rect);
        QCOMPARE(rect.attribute("fill"), QString("black"));
        QCOMPARE(rect.attribute("stroke"), QString("black"));
        QCOMPARE(rect.attribute("style"), expected);
        QCOMPARE(rect.hasAttribute("style"), !style.isEmpty());
    }

    void dropSpotColourElements()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(
            parse(svg("<g id=\"foil\" vebo:refinement=\"rose_foil\"/><g id=\"applied\" vebo:applyRefinement=\"true\"/>"
                      "<g id=\"byChild\"><path vebo:refinement=\"gold_foil\"/></g><rect id=\"plain\"/>"
                      "<g id=\"none\" vebo:refinement=\"none\"/><defs id=\"d\" vebo:refinement=\"gold_foil\"/>")),
            true);
        compiler.setDropSpotColor(true);
        compiler.update();
        QCOMPARE(childNames(compiler.domDocument().documentElement()), QStringList({"g#byChild", "rect#plain", "g#none"}));
    }

    void dayMarkers()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(
            parse(svg("<g id=\"Day_2024-05-01\"><text vebo:cal=\"day_holiday1\" x=\"100\" y=\"200\">1</text>"
                      "<rect x=\"90\" y=\"180\" width=\"40\" height=\"30\"/></g>"
                      "<g><g id=\"Day_2024-05-02\"><text vebo:cal=\"day\" x=\"5\" y=\"5\">2</text></g></g>"
                      "<g id=\"Day_2024-05-03\"><image vebo:cal=\"pic_holiday\" x=\"-10\" y=\"20\" width=\"5\" "
                      "height=\"0\"/><line x1=\"300\" y1=\"40\" x2=\"250\" y2=\"20\"/></g>"
                      "<g id=\"day_2024-05-04\"><text vebo:cal=\"x_holiday\"/></g>")),
            true);
        compiler.addToDo(RkSVGCompiler::AppendChildMarker);
        compiler.update();
        const QDomDocument result = compiler.domDocument();

        const QDomElement first = byId(result, "child_Day_2024-05-01");
        QCOMPARE(first.parentNode(), QDomNode(byId(result, "Day_2024-05-01")));
        QCOMPARE(first.parentNode().lastChild(), QDomNode(first));
        QCOMPARE(first.nodeName(), QString("rect"));
        QCOMPARE(first.attribute("x"), QString("0"));
        QCOMPARE(first.attribute("y"), QString("0"));
        QCOMPARE(first.attribute("width"), QString("130"));
        QCOMPARE(first.attribute("height"), QString("210"));
        QCOMPARE(first.attribute("fill"), QString("none"));

        QVERIFY(byId(result, "child_Day_2024-05-02").isNull());
        QVERIFY(byId(result, "child_day_2024-05-04").isNull());

        // The image counts with at least height 1; the line's box is normalised.
        const QDomElement third = byId(result, "child_Day_2024-05-03");
        QCOMPARE(third.attribute("x"), QString("-10"));
        QCOMPARE(third.attribute("y"), QString("0"));
        QCOMPARE(third.attribute("width"), QString("310"));
        QCOMPARE(third.attribute("height"), QString("40"));
    }

    void nullDocumentMakesEveryStepANoOp()
    {
        RkSVGCompiler compiler;
        compiler.setInstructions(calendarInstructions());
        compiler.setCustomCss("customColor#ff0000.css");
        compiler.setInheritedAttributes({{"opacity", "0.5"}});
        compiler.setColorReplacements(replacements("<color source=\"#ff0000\" target=\"#0000ff\"/>"));
        compiler.setSpotColorOnly(true);
        compiler.setDropSpotColor(true);
        compiler.addToDo(RkSVGCompiler::AppendChildMarker);
        compiler.update();
        QVERIFY(compiler.domDocument().isNull());
        compiler.setSpotColorOnly(false);
        compiler.replaceColors();
        compiler.applyInheritedAttributes();
        compiler.addCss();
        compiler.dropSpotColorElements();
        QVERIFY(compiler.domDocument().isNull());
        QVERIFY(compiler.resultString().isEmpty());
    }

    void secondUpdateChangesNothing()
    {
        RkSVGCompiler compiler;
        compiler.setDomDocument(parse(svg("<g id=\"Day_1\"><text vebo:cal=\"month_holiday\">x</text></g>"
                                          "<g class=\"a_empty\"/><rect fill=\"#ff0000\"/>")),
                                true);
        compiler.setInstructions(calendarInstructions());
        compiler.setCustomCss("customColor#ff0000.css");
        compiler.setInheritedAttributes({{"opacity", "0.5"}});
        compiler.setColorReplacements(replacements("<color source=\"#ff0000\" target=\"#0000ff\"/>"));
        compiler.addToDo(RkSVGCompiler::AppendChildMarker);
        compiler.update();
        const QString once = compiler.resultString();
        QVERIFY(once.contains("child_Day_1"));
        QVERIFY(once.contains("#0000ff"));
        compiler.update();
        QCOMPARE(compiler.resultString(), once);
        QVERIFY(once.startsWith("<svg"));
        QVERIFY(once.contains("\n <"));
    }
};

RK_REGISTER_TEST(TestRkSVGCompiler)
#include "TestRkSVGCompiler.moc"
