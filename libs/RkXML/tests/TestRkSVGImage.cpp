#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkSVGImage.h"
#include "RkSVGImageCalendar.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
using RkXMLTestHelpers::writeFile;

QDomDocument parse(const QString& text)
{
    QDomDocument document;
    document.setContent(text, false);
    return document;
}

RkCssSheetTitleIdMap someSheets()
{
    RkCssSheetTitleIdMap sheets;
    sheets.insert("Rot", "red.css");
    sheets.setCustomCssSheet("custom.css");
    return sheets;
}
} // namespace

class TestRkSVGImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileImageIdentity();
    void idBehindVurerode_data();
    void idBehindVurerode();
    void fileImageReadsAndFillsDefault();
    void unreadableFileGivesEmptyDocument();
    void referencesStayInsideTemplateFolder();
    void fileImageProjectXml();
    void calendarHashFollowsStructureOnly();
    void calendarXmlKeepsLocalUseAndShortensPaths();
    void calendarWithoutDocumentElement();
    void holidayField_data();
    void holidayField();
};

void TestRkSVGImage::fileImageIdentity()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/../b.svg");
    RkSVGImage first(QFileInfo(path), RkCssSheetTitleIdMap(), {}, false, false);
    RkSVGImage second(QFileInfo(dir.filePath("b.svg")), someSheets(), {{"fill", "red"}}, true, true);
    QCOMPARE(first.hashValue(), second.hashValue());
    QVERIFY(first.hashValue() != 0);
    QCOMPARE(size_t(first.hashValue()), first.calcHashValue());
    QCOMPARE(first.uniqueName(), QFileInfo(dir.filePath("b.svg")).absoluteFilePath());
    QCOMPARE(first.fileName(), QString("b.svg"));
    QCOMPARE(first.type().value(), SVG_IMAGE);

    // Existence is asked of the file system each time.
    QVERIFY(!second.isValid());
    QVERIFY(writeFile(dir.filePath("b.svg"), "<svg/>"));
    QVERIFY(second.isValid());
}

void TestRkSVGImage::idBehindVurerode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::newRow("below") << "/opt/zep/vurerode/cliparts/star.svg" << "cliparts/star.svg";
    QTest::newRow("last occurrence") << "/vurerode/x/vurerode/cliparts/star.svg" << "cliparts/star.svg";
    QTest::newRow("none") << "/opt/zep/cliparts/star.svg" << "/opt/zep/cliparts/star.svg";
    QTest::newRow("case") << "/opt/Vurerode/star.svg" << "/opt/Vurerode/star.svg";
}

void TestRkSVGImage::idBehindVurerode()
{
    QFETCH(QString, path);
    QFETCH(QString, id);
    RkSVGImage image(QFileInfo(path), RkCssSheetTitleIdMap(), {}, false, false);
    QCOMPARE(image.id(), id);
}

void TestRkSVGImage::fileImageReadsAndFillsDefault()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shape.svg");
    QVERIFY(writeFile(path, "<svg xmlns:vebo=\"v\"><rect width=\"2\"/><circle fill=\"blue\"/><g><polygon/></g></svg>"));

    RkSVGImage plain(QFileInfo(path), RkCssSheetTitleIdMap(), {}, false, false);
    QDomDocument document = plain.document();
    QCOMPARE(document.documentElement().firstChildElement("rect").attribute("fill"), QString());
    // Without namespace processing the prefix stays part of the name.
    QCOMPARE(document.documentElement().attribute("xmlns:vebo"), QString("v"));

    RkSVGImage decoration(QFileInfo(path), RkCssSheetTitleIdMap(), {}, true, true);
    document = decoration.document();
    QCOMPARE(document.documentElement().firstChildElement("rect").attribute("fill"), QString("#000000"));
    QCOMPARE(document.documentElement().firstChildElement("circle").attribute("fill"), QString("blue"));
    QCOMPARE(document.documentElement().firstChildElement("g").firstChildElement("polygon").attribute("fill"),
             QString("#000000"));

    // Read again on every call: a changed file gives the new content.
    QVERIFY(writeFile(path, "<svg><ellipse/></svg>"));
    QVERIFY(!plain.document().documentElement().firstChildElement("ellipse").isNull());
}

void TestRkSVGImage::unreadableFileGivesEmptyDocument()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("broken.svg"), "<svg><g></svg>"));
    RkSVGImage broken(QFileInfo(dir.filePath("broken.svg")), RkCssSheetTitleIdMap(), {}, false, false);
    QVERIFY(broken.isValid());
    QVERIFY(broken.document().documentElement().isNull());
    QVERIFY(!broken.canDoCalendariumHolidays());

    // A folder where the file should be cannot be read.
    QDir(dir.path()).mkdir("folder.svg");
    RkSVGImage folder(QFileInfo(dir.filePath("folder.svg")), RkCssSheetTitleIdMap(), {}, false, false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Konnte Datei nicht öffnen"));
    QVERIFY(folder.document().documentElement().isNull());
}

void TestRkSVGImage::referencesStayInsideTemplateFolder()
{
    QTemporaryDir dir;
    const QString templates = dir.filePath("templates");
    QVERIFY(writeFile(templates + "/pics/inner.png", "png"));
    QVERIFY(writeFile(dir.filePath("secret.txt"), "secret"));
    QVERIFY(QFile::link(dir.filePath("secret.txt"), templates + "/pics/link.png"));
    const QString outside = QFileInfo(dir.filePath("secret.txt")).canonicalFilePath();
    const QString svg = QStringLiteral(
                            "<svg>"
                            "<image id=\"inner\" xlink:href=\"pics/inner.png\"/>"
                            "<image id=\"absoluteInner\" href=\"%1/pics/inner.png\"/>"
                            "<image id=\"fileUrl\" xlink:href=\"file://%1/pics/inner.png\"/>"
                            "<image id=\"up\" xlink:href=\"../secret.txt\"/>"
                            "<image id=\"absolute\" xlink:href=\"%2\"/>"
                            "<image id=\"link\" xlink:href=\"pics/link.png\"/>"
                            "<image id=\"missing\" xlink:href=\"pics/none.png\"/>"
                            "<use id=\"local\" xlink:href=\"#shape\"/>"
                            "<image id=\"inline\" xlink:href=\"data:image/png;base64,AAAA\"/>"
                            "</svg>")
                            .arg(QFileInfo(templates).canonicalFilePath(), outside);
    QVERIFY(writeFile(templates + "/frame.svg", svg.toUtf8()));

    RkSVGImage image(QFileInfo(templates + "/frame.svg"), RkCssSheetTitleIdMap(), {}, false, false);
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reference outside the template folder removed"));
    const QDomDocument document = image.document();
    QMap<QString, QString> references;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        references.insert(e.attribute("id"), e.attribute("xlink:href") + e.attribute("href"));

    const QString inner = QFileInfo(templates + "/pics/inner.png").canonicalFilePath();
    QCOMPARE(references.value("inner"), inner);
    QCOMPARE(references.value("absoluteInner"), inner);
    QCOMPARE(references.value("fileUrl"), inner);
    QCOMPARE(references.value("up"), QString());
    QCOMPARE(references.value("absolute"), QString());
    QCOMPARE(references.value("link"), QString());
    QCOMPARE(references.value("missing"), QString());
    QCOMPARE(references.value("local"), QString("#shape"));
    QCOMPARE(references.value("inline"), QString("data:image/png;base64,AAAA"));
}

void TestRkSVGImage::fileImageProjectXml()
{
    QDomDocument project;
    QDomElement parent = project.createElement("page");
    project.appendChild(parent);
    RkSVGImage image(QFileInfo("/data/templates/frames/gold.svg"), someSheets(), {{"stroke", "none"}, {"fill", "red"}},
                     false, false);
    const QDomElement written = image.buildXML(parent);
    QCOMPARE(written.tagName(), QString("SVG_IMAGE"));
    QCOMPARE(written.parentNode(), QDomNode(parent));
    QCOMPARE(written.attribute("fileName"), QString("frames/gold.svg"));
    QCOMPARE(written.firstChildElement().tagName(), QString("inheritAttributes"));
    QCOMPARE(written.firstChildElement("inheritAttributes").attribute("fill"), QString("red"));
    QVERIFY(!written.firstChildElement("cssSheetTitleIdMap").isNull());

    RkSVGImage read(written, false, false);
    QCOMPARE(read.inheritedAttributes(), image.inheritedAttributes());
    QCOMPARE(read.cssSheets(), image.cssSheets());
    QCOMPARE(read.fileName(), QString("gold.svg"));

    // An empty attribute map still writes its element.
    RkSVGImage bare(QFileInfo("/x/y.svg"), RkCssSheetTitleIdMap(), {}, false, false);
    const QDomElement bareElement = bare.buildXML(parent);
    QVERIFY(!bareElement.firstChildElement("inheritAttributes").isNull());
    QCOMPARE(bareElement.firstChildElement("inheritAttributes").attributes().count(), 0);
}

void TestRkSVGImage::calendarHashFollowsStructureOnly()
{
    RkSVGImageCalendar january(parse("<svg><g><text>Januar</text></g><rect/></svg>"), someSheets());
    RkSVGImageCalendar february(parse("<svg><g><text font-size=\"9\">Februar</text></g><rect/></svg>"),
                                RkCssSheetTitleIdMap());
    RkSVGImageCalendar other(parse("<svg><rect/><g><text>Januar</text></g></svg>"), someSheets());
    QCOMPARE(january.hashValue(), february.hashValue());
    QCOMPARE(january.uniqueName(), february.uniqueName());
    QCOMPARE(january.uniqueName(), QString("RkSVGImageCalendar:hash=%1").arg(january.hashValue()));
    // Breadth first: "svg g rect text" against "svg rect g text".
    QVERIFY(january.hashValue() != other.hashValue());
    QVERIFY(january.hashValue() != 0);
    QVERIFY(january.isValid());
    QCOMPARE(january.type().value(), SVG_IMAGE_CALENDAR);
    QVERIFY(january.inheritedAttributes().isEmpty());
}

void TestRkSVGImage::calendarXmlKeepsLocalUseAndShortensPaths()
{
    const QDomDocument svg = parse("<svg vebo:cal=\"month\">"
                                   "<use xlink:href=\"#day\"/>"
                                   "<use xlink:href=\"/home/u/pics/sun.svg\"/>"
                                   "<image xlink:href=\"/home/u/photos/beach.jpg\"/>"
                                   "<g><image xlink:href=\"#odd\"/></g>"
                                   "</svg>");
    RkSVGImageCalendar calendar(svg, someSheets());
    QDomDocument project;
    QDomElement parent = project.createElement("page");
    project.appendChild(parent);
    const QDomElement written = calendar.buildXML(parent);
    QCOMPARE(written.tagName(), QString("SVG_IMAGE_CALENDAR"));

    RkSVGImageCalendar read(written);
    const QDomElement root = read.document().documentElement();
    const QDomElement firstUse = root.firstChildElement("use");
    QCOMPARE(firstUse.attribute("xlink:href"), QString("#day"));
    QCOMPARE(firstUse.nextSiblingElement("use").attribute("xlink:href"), QString("pics/sun.svg"));
    QCOMPARE(root.firstChildElement("image").attribute("xlink:href"), QString("photos/beach.jpg"));
    // Only "use" keeps a "#" reference; "#odd" has no folder and stays as it is anyway.
    QCOMPARE(root.firstChildElement("g").firstChildElement("image").attribute("xlink:href"), QString("#odd"));
    QCOMPARE(read.hashValue(), calendar.hashValue());
    QCOMPARE(read.cssSheets(), calendar.cssSheets());

    // The document in memory keeps its references.
    QCOMPARE(calendar.document().documentElement().firstChildElement("image").attribute("xlink:href"),
             QString("/home/u/photos/beach.jpg"));
}

void TestRkSVGImage::calendarWithoutDocumentElement()
{
    QDomDocument project;
    QDomElement element = project.createElement("SVG_IMAGE_CALENDAR");
    project.appendChild(element);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cssSheetTitleIdMap"));
    QTest::ignoreMessage(QtWarningMsg, "could not find element svgDocument");
    RkSVGImageCalendar calendar(element);
    QVERIFY(calendar.document().documentElement().isNull());
    QVERIFY(calendar.hashValue() != 0);
}

void TestRkSVGImage::holidayField_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<bool>("found");
    QTest::newRow("deep inside longer value")
        << "<svg><g><g><text vebo:cal=\"day_holiday_name\"/></g></g></svg>" << true;
    QTest::newRow("capital letter") << "<svg><g><g><text vebo:cal=\"Holiday\"/></g></g></svg>" << false;
    QTest::newRow("root") << "<svg vebo:cal=\"holidays\"/>" << true;
    QTest::newRow("other attribute") << "<svg><text cal=\"holiday\"/></svg>" << false;
    QTest::newRow("later sibling") << "<svg><a/><b><c vebo:cal=\"holiday\"/></b></svg>" << true;
}

void TestRkSVGImage::holidayField()
{
    QFETCH(QString, svg);
    QFETCH(bool, found);
    const QDomDocument document = parse(svg);
    QCOMPARE(RkSVGImageAbstract::hasHolidayField(document.documentElement()), found);
    RkSVGImageCalendar calendar(document, RkCssSheetTitleIdMap());
    QCOMPARE(calendar.canDoCalendariumHolidays(), found);
}

RK_REGISTER_TEST(TestRkSVGImage)
#include "TestRkSVGImage.moc"
