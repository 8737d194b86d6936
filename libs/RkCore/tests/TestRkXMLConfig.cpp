#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkTestRegistry.h"
#include "RkXMLConfig.h"

namespace {
const QByteArray theFixture = R"(<appearance>
  <flag>Yes</flag>
  <number>12abc</number>
  <count>42</count>
  <negative>-7</negative>
  <empty/>
  <item>1</item><item>x</item><item>3</item>
  <title> Hello <b>World</b> .</title>
  <node empty="" color="#ff0000" named="navy" bad="nocolor" yes="YES" no="No" other="maybe"
        num="7" big="99999999999" word="12abc" on=" True " platforms="mac, linux"/>
  <group><flag>no</flag><count>5</count></group>
</appearance>
)";
} // namespace

class TestRkXMLConfig : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    QString configPath() const { return myResources.filePath("config/appearance.xml"); }

    bool writeConfig(const QByteArray& content)
    {
        QFile file(configPath());
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(QDir(myResources.path()).mkpath("config"));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    void booleanValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes with blanks") << " Yes " << false << true;
        QTest::newRow("TRUE") << "TRUE" << false << true;
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("FALSE") << "FALSE" << true << false;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("platform list with linux") << "mac, Linux" << false << true;
        QTest::newRow("mac") << "mac" << true << false;
        QTest::newRow("2") << "2" << true << false;
        QTest::newRow("inner blanks simplified") << "\tno \n" << true << false;
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("null gives default") << QString() << true << true;
    }

    void booleanValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        QCOMPARE(RkXMLConfig::booleanValue(text, defaultValue), expected);
    }

    void lookups()
    {
        QVERIFY(writeConfig(theFixture));
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), true);
        QCOMPARE(config.documentElement().tagName(), QString("appearance"));

        QCOMPARE(config.findNode("title", "none"), QString(" Hello World ."));
        QCOMPARE(config.findNode("empty", "none"), QString("none"));
        QCOMPARE(config.findNode("Title", "none"), QString("none")); // names are case-sensitive
        QVERIFY(config.findDomNode("missing").isNull());
        QCOMPARE(config.findDomNode("node").nodeName(), QString("node"));
        QVERIFY(config.findDomElement("b").isNull()); // only direct children

        QCOMPARE(config.getAttributeOfNode("node", "empty", "dflt"), QString("dflt"));
        QCOMPARE(config.getAttributeOfNode("node", "missing", "dflt"), QString("dflt"));
        QCOMPARE(config.getAttributeOfNode("missing", "num", "dflt"), QString("dflt"));
        QCOMPARE(config.getAttributeOfNode("node", "on", "dflt"), QString(" True "));

        QCOMPARE(config.getBoolAttributeOfNode("node", "on", false), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "platforms", false), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", true), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "empty", true), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", QString("yes")), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", QString("linux-only")), true);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", QString("maybe")), false);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", "false"), false);
        QCOMPARE(config.getBoolAttributeOfNode("node", "missing", "no"), false);

        QCOMPARE(config.getIntAttributeOfNode("node", "num", 3), 7);
        QCOMPARE(config.getIntAttributeOfNode("node", "word", 3), 0);
        QCOMPARE(config.getIntAttributeOfNode("node", "big", 3), 0);
        QCOMPARE(config.getIntAttributeOfNode("node", "empty", 3), 3);
        QCOMPARE(config.getIntAttributeOfNode("missing", "num", 3), 3);

        QCOMPARE(config.getColorAttributeOfNode("node", "color", Qt::green), QColor(Qt::red));
        QCOMPARE(config.getColorAttributeOfNode("node", "named", Qt::green), QColor("navy"));
        QCOMPARE(config.getColorAttributeOfNode("node", "bad", Qt::green), QColor(Qt::green));
        QCOMPARE(config.getColorAttributeOfNode("node", "missing", Qt::green), QColor(Qt::green));

        QCOMPARE(config.decisionAttribute("node", "yes", RkDecision(DECIDE_OPTION_3)).value(), DECIDE_YES);
        QCOMPARE(config.decisionAttribute("node", "no", RkDecision(DECIDE_OPTION_3)).value(), DECIDE_NO);
        QCOMPARE(config.decisionAttribute("node", "other", RkDecision(DECIDE_OPTION_3)).value(), DECIDE_OPTION_3);
        QCOMPARE(config.decisionAttribute("node", "missing", RkDecision(UNDECIDED)).value(), UNDECIDED);
    }

    void elementLookups()
    {
        QVERIFY(writeConfig(theFixture));
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), true);
        const QDomElement root = config.documentElement();
        const QDomElement group = config.findDomElement("group");

        QCOMPARE(config.getBoolValueOfElement("flag", false), true);
        QCOMPARE(config.getBoolValueOfElement("flag", group, true), false);
        QCOMPARE(config.getBoolValueOfElement("empty", true), true);
        QCOMPARE(config.getBoolValueOfElement("missing", true), true);

        QCOMPARE(config.getIntValueOfElement("count", root, 1), 42);
        QCOMPARE(config.getIntValueOfElement("count", group, 1), 5);
        QCOMPARE(config.getIntValueOfElement("negative", root, 1), -7);
        QCOMPARE(config.getIntValueOfElement("number", root, 1), 0); // no integer: 0, not the default
        QCOMPARE(config.getIntValueOfElement("empty", root, 1), 1);
        QCOMPARE(config.getIntValueOfElement("missing", root, 1), 1);

        QCOMPARE(config.getValuesOfElements("item", root), QStringList({"1", "x", "3"}));
        QVERIFY(config.getValuesOfElements("item", group).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "could not parse value x of element item");
        QCOMPARE(config.getIntValuesOfElements("item", root), QList<int>({1, 3}));
    }

    void reloadAfterRemovalGivesDefaults()
    {
        QVERIFY(writeConfig(theFixture));
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), true);
        QCOMPARE(config.getIntValueOfElement("count", config.documentElement(), 1), 42);

        QVERIFY(QFile::remove(configPath()));
        const QString path = QFileInfo(configPath()).absoluteFilePath();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QTest::ignoreMessage(QtWarningMsg, qPrintable("-- Could not open config file: " + path));
        config.reload();
        QVERIFY(config.documentElement().isNull());
        QCOMPARE(config.findNode("title", "none"), QString("none"));
        QCOMPARE(config.getIntValueOfElement("count", config.documentElement(), 1), 1);
        QCOMPARE(config.getBoolAttributeOfNode("node", "on", false), false);
        QVERIFY(config.getValuesOfElements("item", config.documentElement()).isEmpty());
    }

    void malformedFileIsNotLoaded()
    {
        QVERIFY(writeConfig("<appearance>\n<flag>yes</flag>\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- error parsing .*appearance\\.xml, line "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- line: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- here: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- Could not open config file: "));
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), true);
        QVERIFY(config.documentElement().isNull());
    }

    void loadXMLReportsSuccess()
    {
        QVERIFY(writeConfig(theFixture));
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), false);
        QVERIFY(config.documentElement().isNull()); // not loaded without the flag
        QVERIFY(config.loadXML(RkResourceFile(RESOURCE_FILE_APPEARANCE)));
        QCOMPARE(config.documentElement().tagName(), QString("appearance"));
    }

    void invalidCharactersAreDropped()
    {
        RkXMLConfig config(RkResourceFile(RESOURCE_FILE_APPEARANCE), false);
        QDomDocument document;
        QCOMPARE(document.createTextNode(QString("a") + QChar(1) + "b").data(), QString("ab"));
    }
};

RK_REGISTER_TEST(TestRkXMLConfig)
#include "TestRkXMLConfig.moc"
