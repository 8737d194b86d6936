#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkCssSheet.h"
#include "RkCssSheetCache.h"
#include "RkCssSheetParser.h"
#include "RkCssSheetTitleIdMap.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"
#include "RkXMLBuilder.h"

namespace {
using RkXMLTestHelpers::writeFile;

RkCssSheetTitleIdMap parseFile(const QString& path)
{
    return RkCssSheetParser().findStyleSheets(RkXMLTestHelpers::readDocument(path), QFileInfo(path));
}
} // namespace

class TestRkCssSheetParser : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

    QString path(const QString& name) const { return myDir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        QVERIFY(writeFile(path("design/red.css"), ".a{fill:red}"));
        QVERIFY(writeFile(path("design/blue.css"), ".a{fill:blue}"));
        QVERIFY(writeFile(path("design/std.css"), ".s{}"));
        QVERIFY(writeFile(path("design/sub/green.css"), ".a{fill:green}"));
        QVERIFY(writeFile(path("outside.css"), ".evil{}"));
    }

    void titlesAndDefault_data()
    {
        QTest::addColumn<QByteArray>("instructions");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("defaultTitle");
        QTest::addColumn<QString>("standard");
        QTest::newRow("alternate second")
            << QByteArray("<?xml-stylesheet href=\"red.css\" title=\"Rot\"?>"
                          "<?xml-stylesheet href=\"blue.css\" title=\"Blau\" alternate=\"no\"?>")
            << QStringList{"Blau", "Rot"} << "Rot" << "";
        QTest::newRow("last default wins")
            << QByteArray("<?xml-stylesheet href=\"red.css\" title=\"Rot\"?>"
                          "<?xml-stylesheet href=\"blue.css\" title=\"Blau\"?>")
            << QStringList{"Blau", "Rot"} << "Blau" << "";
        QTest::newRow("untitled is standard")
            << QByteArray("<?xml-stylesheet href=\"std.css\"?>") << QStringList{} << "" << "design/std.css";
        QTest::newRow("title with blank")
            << QByteArray("<?xml-stylesheet href=\"std.css\" title=\"Hell Rot\"?>") << QStringList{} << ""
            << "design/std.css";
        QTest::newRow("missing file")
            << QByteArray("<?xml-stylesheet href=\"missing.css\" title=\"X\"?>") << QStringList{} << "" << "";
        QTest::newRow("sub folder allowed")
            << QByteArray("<?xml-stylesheet href=\"sub/green.css\" title=\"Gruen\"?>") << QStringList{"Gruen"}
            << "Gruen" << "";
        QTest::newRow("parent folder refused")
            << QByteArray("<?xml-stylesheet href=\"../outside.css\" title=\"Evil\"?>") << QStringList{} << "" << "";
        QTest::newRow("sub and back refused")
            << QByteArray("<?xml-stylesheet href=\"sub/../../outside.css\"?>") << QStringList{} << "" << "";
    }
    void titlesAndDefault()
    {
        QFETCH(QByteArray, instructions);
        QFETCH(QStringList, titles);
        QFETCH(QString, defaultTitle);
        QFETCH(QString, standard);
        const QString file = path("design/template.svg");
        QVERIFY(writeFile(file, instructions + "<svg/>"));
        const RkCssSheetTitleIdMap map = parseFile(file);
        QStringList keys = map.keys();
        keys.sort();
        QCOMPARE(keys, titles);
        QCOMPARE(map.defaultCssSheetTitle(), defaultTitle);
        QCOMPARE(map.standardSheet(), standard.isEmpty() ? QString() : path(standard));
        for (const QString& title : titles)
            QVERIFY(QFileInfo(map.value(title)).isAbsolute());
    }

    void absoluteHrefOutsideRefused()
    {
        const QString file = path("design/abs.svg");
        QVERIFY(
            writeFile(file, "<?xml-stylesheet href=\"" + path("outside.css").toUtf8() + "\" title=\"Evil\"?><svg/>"));
        QVERIFY(parseFile(file).isEmpty());
        QVERIFY(
            writeFile(file, "<?xml-stylesheet href=\"" + path("design/red.css").toUtf8() + "\" title=\"Rot\"?><svg/>"));
        QCOMPARE(parseFile(file).value("Rot"), path("design/red.css"));
    }

    void onlyTopLevelInstructions()
    {
        const QString file = path("design/level.svg");
        QVERIFY(writeFile(file, "<svg><?xml-stylesheet href=\"red.css\" title=\"Rot\"?></svg>"
                                "<?xml-stylesheet href=\"blue.css\" title=\"Blau\"?>"));
        const RkCssSheetTitleIdMap map = parseFile(file);
        QCOMPARE(map.keys(), QStringList{"Blau"});
    }

    void includes()
    {
        QVERIFY(writeFile(path("design/common.svg"), "<?xml-stylesheet href=\"red.css\" title=\"Rot\"?>"
                                                    "<?xml-stylesheet href=\"std.css\"?><svg/>"));
        const QString file = path("design/card.svg");
        QVERIFY(writeFile(file, "<?xml-stylesheets href=\"common.svg\"?><?xml-stylesheet href=\"blue.css\" title=\"Blau\" "
                                "alternate=\"x\"?><svg/>"));
        const RkCssSheetTitleIdMap map = parseFile(file);
        QVERIFY(map.contains("Rot"));
        QVERIFY(map.contains("Blau"));
        QCOMPARE(map.defaultCssSheetTitle(), QStringLiteral("Rot"));
        QCOMPARE(map.standardSheet(), path("design/std.css"));

        QVERIFY(writeFile(path("outside.svg"), "<?xml-stylesheet href=\"design/red.css\" title=\"Fremd\"?><svg/>"));
        QVERIFY(writeFile(file, "<?xml-stylesheets href=\"../outside.svg\"?><svg/>"));
        QVERIFY(parseFile(file).isEmpty());
    }

    // Includes inside included files are followed, and a cycle ends.
    void nestedIncludesAndCycles()
    {
        QVERIFY(writeFile(path("design/n3.svg"), "<?xml-stylesheet href=\"red.css\" title=\"Tief\"?><svg/>"));
        QVERIFY(writeFile(path("design/n2.svg"), "<?xml-stylesheets href=\"n3.svg\"?><svg/>"));
        QVERIFY(writeFile(path("design/n1.svg"), "<?xml-stylesheets href=\"n2.svg\"?><svg/>"));
        QVERIFY(parseFile(path("design/n1.svg")).contains("Tief"));

        QVERIFY(writeFile(path("design/self.svg"), "<?xml-stylesheets href=\"self.svg\"?>"
                                                  "<?xml-stylesheet href=\"red.css\" title=\"Selbst\"?><svg/>"));
        QVERIFY(parseFile(path("design/self.svg")).contains("Selbst"));

        QVERIFY(writeFile(path("design/ca.svg"), "<?xml-stylesheets href=\"cb.svg\"?>"
                                                "<?xml-stylesheet href=\"red.css\" title=\"A\"?><svg/>"));
        QVERIFY(writeFile(path("design/cb.svg"), "<?xml-stylesheets href=\"ca.svg\"?>"
                                                "<?xml-stylesheet href=\"blue.css\" title=\"B\"?><svg/>"));
        const RkCssSheetTitleIdMap map = RkCssSheetCache::instance()->styleSheetsIn(QFileInfo(path("design/ca.svg")));
        QVERIFY(map.contains("A"));
        QVERIFY(map.contains("B"));

        // The same file reached through a link to its own folder is still a cycle.
        QVERIFY(QFile::link(path("design"), path("design/loop")));
        QVERIFY(writeFile(path("design/linked.svg"), "<?xml-stylesheets href=\"loop/linked.svg\"?>"
                                                    "<?xml-stylesheet href=\"red.css\" title=\"L\"?><svg/>"));
        QVERIFY(parseFile(path("design/linked.svg")).contains("L"));
    }

    void missingDocumentFile()
    {
        QDomDocument document;
        document.setContent(QByteArray("<?xml-stylesheet href=\"red.css\" title=\"Rot\"?><svg/>"));
        QVERIFY(RkCssSheetParser().findStyleSheets(document, QFileInfo(path("design/none.svg"))).isEmpty());
    }

    void sheetFromInstruction()
    {
        QDomDocument document;
        document.setContent(QByteArray("<?xml-stylesheet href=\"x.css\" href = \"red.css\"?><svg/>"));
        const RkCssSheet sheet(document.firstChild().toProcessingInstruction(), QDir(path("design")));
        QVERIFY(sheet.isValid());
        QCOMPARE(sheet.readCssFromFile(), QStringLiteral(".a{fill:red}"));
        QCOMPARE(RkCssSheet(QFileInfo("/a/vurerode/b/vurerode/c/x.css")).id(), QStringLiteral("c/x.css"));
        QCOMPARE(RkCssSheet(QFileInfo("/a/b/x.css")).id(), QStringLiteral("/a/b/x.css"));
        QVERIFY(writeFile(path("design/notcss.txt"), "x"));
        QVERIFY(RkCssSheet(QFileInfo(path("design/notcss.txt"))).readCssFromFile().isEmpty());
    }
};

RK_REGISTER_TEST(TestRkCssSheetParser)
#include "TestRkCssSheetParser.moc"
