#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkCustomCardColorConfig.h"
#include "RkDefaultCssSheetFactory.h"
#include "RkDirectoryConfig.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

class TestRkCustomCardColorConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir myResources;

    QString colorsFile() const { return myResources.path() + "/colors.xml"; }

    void writeColors(const QByteArray& text)
    {
        QVERIFY(RkXMLTestHelpers::writeFile(colorsFile(), text));
    }

    static RkCustomCardColorConfig* config() { return RkCustomCardColorConfig::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
        writeColors("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<colors>\n"
                    " <color rgb=\"#FF0000\" name=\"Rot\"/>\n"
                    " <group><color rgb=\"#00ff00\" name=\"Grün\"/></group>\n"
                    " <colour rgb=\"#0000ff\" name=\"ignored\"/>\n"
                    " <color rgb=\"red\" name=\"Signalrot\"/>\n"
                    "</colors>\n");
    }

    // The singleton reads the file once, when it is built.
    void paletteInFileOrderOneSheetPerColour()
    {
        const RkNamedColorList colors = config()->colors();
        QCOMPARE(colors.size(), 3);
        QCOMPARE(colors.at(0).color(), QColor(255, 0, 0));
        QCOMPARE(colors.at(0).name(), QString("Rot"));
        QCOMPARE(colors.at(1).color(), QColor(0, 255, 0));
        QCOMPARE(colors.at(1).name(), QString("Grün"));
        QCOMPARE(colors.at(2).name(), QString("Signalrot"));

        const RkCssSheetTitleIdMap sheets = config()->cssSheets();
        QStringList titles = sheets.keys();
        titles.sort();
        QCOMPARE(titles, QStringList({"customColor#00ff00", "customColor#ff0000"}));
        QCOMPARE(sheets.value("customColor#ff0000"), QString("customColor#ff0000.css"));
        QVERIFY(sheets.defaultCssSheetTitle().isEmpty() || !sheets.hasExplicitDefaultCssSheet());
        QVERIFY(sheets.standardSheet().isEmpty());
        QVERIFY(sheets.customCssSheet().isEmpty());

        // Later changes of the file do not reach the built palette.
        writeColors("<colors/>");
        QCOMPARE(config()->colors().size(), 3);
        QVERIFY(config()->parseColors().isEmpty());
    }

    void sheetsResolveToCustomFillRules()
    {
        const RkCssSheetTitleIdMap sheets = config()->cssSheets();
        QCOMPARE(RkDefaultCssSheetFactory::instance()->cssString(sheets.value("customColor#00ff00")),
                 QString(".veboCustomFill{fill: #00ff00;}"));
        QCOMPARE(RkDefaultCssSheetFactory::instance()->cssString(sheets.value("customColor#ff0000")),
                 QString(".veboCustomFill{fill: #ff0000;}"));
    }

    void colourWithoutRgbIsKeptAsInvalidAndMapsToBlack()
    {
        writeColors("<colors><color name=\"Ohne\"/><color rgb=\"not a colour\" name=\"Kaputt\"/></colors>");
        const RkNamedColorList colors = config()->parseColors();
        QCOMPARE(colors.size(), 2);
        QVERIFY(!colors.at(0).color().isValid());
        QCOMPARE(colors.at(0).name(), QString("Ohne"));
        QVERIFY(!colors.at(1).color().isValid());
        const RkCssSheetTitleIdMap sheets = config()->colorsToCssSheets(colors);
        QCOMPARE(sheets.keys(), QStringList{"customColor#000000"});
    }

    void alphaIsIgnored()
    {
        const RkNamedColorList colors{RkNamedColor(QColor(10, 20, 30, 40), "a"), RkNamedColor(QColor(10, 20, 30), "b")};
        const RkCssSheetTitleIdMap sheets = config()->colorsToCssSheets(colors);
        QCOMPARE(sheets.keys(), QStringList{"customColor#0a141e"});
        QCOMPARE(sheets.value("customColor#0a141e"), QString("customColor#0a141e.css"));
    }

    void missingOrBrokenFileGivesEmptyPalette()
    {
        QVERIFY(QFile::remove(colorsFile()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(config()->parseColors().isEmpty());
        // A folder where the file must be.
        QVERIFY(QDir().mkdir(colorsFile()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to open file"));
        QVERIFY(config()->parseColors().isEmpty());
        QVERIFY(QDir().rmdir(colorsFile()));
        writeColors("<colors><color rgb=\"#123456\" name=\"x\"/><broken");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("error parsing"));
        config()->parseColors();
        QVERIFY(config()->colorsToCssSheets(RkNamedColorList()).isEmpty());
    }
};

RK_REGISTER_TEST(TestRkCustomCardColorConfig)
#include "TestRkCustomCardColorConfig.moc"
