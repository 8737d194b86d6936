#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkCssSheetTitleIdMap.h"
#include "RkSVGImage.h"
#include "RkSVGImageCalendar.h"
#include "RkTestRegistry.h"
#include "RkXMLLoader.h"
#include "RkXMLTestHelpers.h"

namespace {
// Elements nested depth deep, closed properly.
QByteArray nested(int depth, const QByteArray& tag = "g")
{
    QByteArray text = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < depth; ++i)
        text += "<" + tag + ">";
    text += "x";
    for (int i = 0; i < depth; ++i)
        text += "</" + tag + ">";
    return text;
}
} // namespace

// Documents from files and downloads are refused when they nest deeper than a
// sane limit, before a DOM is built: Qt's DOM parser alone takes minutes on a
// document of 100,000 levels, and the walks over a DOM would exhaust the stack.
class TestRkXMLNestingLimit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void check_data()
    {
        const int limit = RkXMLLoader::theMaximumNesting;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("flat") << QByteArray("<r><a/><b/><c/></r>") << true;
        QTest::newRow("at the limit") << nested(limit) << true;
        QTest::newRow("one beyond") << nested(limit + 1) << false;
        QTest::newRow("siblings do not add up")
            << QByteArray("<r>") + QByteArray("<a><b/></a>").repeated(limit * 2) + "</r>" << true;
        QTest::newRow("undeclared prefixes") << nested(limit + 1, "vebo:g") << false;
        // 100,000 levels in about 700 KB: stopped at the limit.
        QTest::newRow("very deep") << nested(100000) << false;
        QTest::newRow("unclosed but deep") << QByteArray("<a>").repeated(limit + 1) << false;
        // Malformed content is the parser's to report.
        QTest::newRow("malformed and flat") << QByteArray("<r><a></r>") << true;
    }
    void check()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QString message;
        QCOMPARE(RkXMLLoader::checkNesting(content, &message), accepted);
        QCOMPARE(RkXMLLoader::checkNesting(QString::fromUtf8(content), nullptr), accepted);
        if (!accepted)
            QVERIFY2(message.contains(QString::number(RkXMLLoader::theMaximumNesting)), qPrintable(message));
    }

    void loaderRefusesDeepDocuments()
    {
        const int limit = RkXMLLoader::theMaximumNesting;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deep\\.xml.*nested deeper than"));
        QVERIFY(RkXMLLoader::parse("deep.xml", nested(100000)).documentElement().isNull());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("deep text.*nested deeper than"));
        QVERIFY(RkXMLLoader::parse("deep text", QString::fromUtf8(nested(limit + 1))).documentElement().isNull());

        const QDomDocument atLimit = RkXMLLoader::parse("limit.xml", nested(limit));
        QCOMPARE(atLimit.documentElement().tagName(), QString("g"));

        QTemporaryDir dir;
        const QString path = dir.filePath("deep.xml");
        QVERIFY(RkXMLTestHelpers::writeFile(path, nested(limit + 1)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nested deeper than"));
        QVERIFY(RkXMLLoader::loadDocument(QFileInfo(path)).documentElement().isNull());
    }

    void svgFilesAreRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("deep.svg");
        QVERIFY(RkXMLTestHelpers::writeFile(path, "<svg>" + nested(100000).mid(22) + "</svg>"));
        const RkSVGImage image(QFileInfo(path), RkCssSheetTitleIdMap(), {}, false, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SVG refused.*deep\\.svg.*nested deeper than"));
        QVERIFY(image.document().documentElement().isNull());

        const QString flat = dir.filePath("flat.svg");
        QVERIFY(RkXMLTestHelpers::writeFile(flat, "<svg>" + nested(20).mid(22) + "</svg>"));
        const RkSVGImage flatImage(QFileInfo(flat), RkCssSheetTitleIdMap(), {}, false, true);
        QCOMPARE(flatImage.document().documentElement().tagName(), QString("svg"));
    }

    void embeddedCalendarPagesAreRefused()
    {
        QDomDocument holder;
        QDomElement element = holder.createElement("image");
        holder.appendChild(element);
        element.appendChild(holder.createElement("cssSheetTitleIdMap"));
        QDomElement svgDocument = holder.createElement("svgDocument");
        element.appendChild(svgDocument);
        svgDocument.appendChild(holder.createTextNode(QString::fromUtf8(nested(100000, "svg"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("embedded SVG refused.*nested deeper than"));
        const RkSVGImageCalendar page(element);
        QVERIFY(page.document().documentElement().isNull());

        svgDocument.firstChild().setNodeValue(QString::fromUtf8(nested(3, "svg")));
        const RkSVGImageCalendar flatPage(element);
        QCOMPARE(flatPage.document().documentElement().tagName(), QString("svg"));
    }
};

RK_REGISTER_TEST(TestRkXMLNestingLimit)
#include "TestRkXMLNestingLimit.moc"
