#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkSVGCutter.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
const QByteArray DRAWING =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
    "<g id=\"group\" transform=\"translate(5,5)\">"
    "<rect id=\"first\" class=\"cut\" x=\"10\" y=\"20\" width=\"30\" height=\"40\" fill=\"red\"/>"
    "<g id=\"outer\" class=\"cut\" transform=\"scale(2)\"><circle id=\"inner\" class=\"cut\" cx=\"50\" cy=\"50\" r=\"5\"/>"
    "</g></g><rect id=\"plain\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg>";
} // namespace

class TestRkSVGCutter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir myDir;

    // The drawing as a real file, read back as the callers read theirs.
    QDomDocument drawing(const QByteArray& content = DRAWING)
    {
        const QString path = myDir.filePath("drawing.svg");
        RkXMLTestHelpers::writeFile(path, content);
        return RkXMLTestHelpers::readDocument(path);
    }

private Q_SLOTS:
    void cutsMarkedElementsOuterOnly()
    {
        QDomDocument document = drawing();
        const RkSVGCutter cutter("class", "cut");
        QCOMPARE(cutter.cutAttribute(), QString("class"));
        QCOMPARE(cutter.cutValue(), QString("cut"));
        const QList<RkSVGSnippet> snippets = cutter.cut(document.documentElement());
        QCOMPARE(snippets.size(), 2);

        QCOMPARE(snippets[0].ID(), QString("first"));
        QCOMPARE(snippets[0].boundingBox(), QRectF(10, 20, 30, 40));
        QCOMPARE(snippets[0].matrix(), QTransform::fromTranslate(5, 5));
        QVERIFY(snippets[0].content().startsWith("<svg>"));
        QVERIFY2(snippets[0].content().mid(5).trimmed().startsWith("<rect "), qPrintable(snippets[0].content()));
        QVERIFY(snippets[0].content().endsWith("/>\n</svg>"));
        QVERIFY(snippets[0].content().contains("id=\"first\""));

        // The inner marked circle is part of the outer snippet, not one of its own.
        QCOMPARE(snippets[1].ID(), QString("outer"));
        QVERIFY(snippets[1].content().contains("id=\"inner\""));
        // The renderer's transform of an element is that of its enclosing groups.
        QCOMPARE(snippets[1].matrix(), QTransform::fromTranslate(5, 5));
        QVERIFY(snippets[1].boundingBox().isValid());
    }

    void snippetContentIsStandAloneSvg()
    {
        QDomDocument document = drawing();
        const RkSVGCutter cutter("class", "cut");
        const QDomElement rect = cutter.findCutMarks(document.documentElement()).first();
        const QString content = cutter.createSubTree(rect);
        QVERIFY(content.startsWith("<svg>"));
        QVERIFY(content.endsWith("</svg>"));
        QDomDocument piece;
        QVERIFY(piece.setContent(content));
        QCOMPARE(piece.documentElement().firstChildElement().tagName(), QString("rect"));
        QCOMPARE(piece.documentElement().firstChildElement().attribute("width"), QString("30"));
    }

    void emptyValueMarksTheWholeTree()
    {
        QDomDocument document = drawing();
        const RkSVGCutter cutter("vebo:piece", QString());
        const QList<RkSVGSnippet> snippets = cutter.cut(document.documentElement());
        QCOMPARE(snippets.size(), 1);
        QVERIFY2(snippets[0].content().mid(5).trimmed().startsWith("<svg "), qPrintable(snippets[0].content()));
        QVERIFY(snippets[0].content().contains("id=\"plain\""));
    }

    void noMarksNoSnippets()
    {
        QDomDocument document = drawing();
        QVERIFY(RkSVGCutter("class", "nothing").cut(document.documentElement()).isEmpty());
        QVERIFY(RkSVGCutter("class", "CUT").findCutMarks(document.documentElement()).isEmpty());
    }

    void cutTakesTheElementOutOfItsTree()
    {
        QDomDocument document = drawing();
        QDomElement root = document.documentElement();
        const QDomElement copy = root.cloneNode(true).toElement();
        QCOMPARE(RkSVGCutter("class", "cut").cut(copy).size(), 2);
        QVERIFY(!document.documentElement().isNull()); // the copy went, the original stays
        RkSVGCutter("class", "cut").cut(root);
        QVERIFY(document.documentElement().isNull());
    }

    void markWithoutIdStillGivesASnippet()
    {
        QDomDocument document =
            drawing("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect class=\"cut\" width=\"3\" height=\"3\"/></svg>");
        const QList<RkSVGSnippet> snippets = RkSVGCutter("class", "cut").cut(document.documentElement());
        QCOMPARE(snippets.size(), 1);
        QVERIFY(snippets[0].ID().isEmpty());
    }

    void snippetEquality()
    {
        const RkSVGSnippet a("<svg/>", "id", QRectF(1.0, 2.0, 3.0, 4.0), QTransform(1, 0, 0, 1, 5, 5));
        const RkSVGSnippet nearly("<svg/>", "id", QRectF(1.0 + 1e-13, 2.0, 3.0, 4.0), QTransform(1, 0, 0, 1, 5, 5));
        const RkSVGSnippet otherMatrix("<svg/>", "id", QRectF(1.0, 2.0, 3.0, 4.0), QTransform(1, 0, 0, 1, 6, 5));
        const RkSVGSnippet otherBox("<svg/>", "id", QRectF(1.0, 2.0, 3.5, 4.0), QTransform(1, 0, 0, 1, 5, 5));
        const RkSVGSnippet otherId("<svg/>", "ID", QRectF(1.0, 2.0, 3.0, 4.0), QTransform(1, 0, 0, 1, 5, 5));
        const RkSVGSnippet otherContent("<svg />", "id", QRectF(1.0, 2.0, 3.0, 4.0), QTransform(1, 0, 0, 1, 5, 5));
        QVERIFY(a == nearly);
        QVERIFY(a != otherMatrix);
        QVERIFY(a != otherBox);
        QVERIFY(a != otherId);
        QVERIFY(a != otherContent);
        const RkSVGSnippet copy = a;
        QVERIFY(copy == a);
        QCOMPARE(copy.content(), QString("<svg/>"));
    }

    void initTestCase() { QVERIFY(myDir.isValid()); }
};

RK_REGISTER_TEST(TestRkSVGCutter)
#include "TestRkSVGCutter.moc"
