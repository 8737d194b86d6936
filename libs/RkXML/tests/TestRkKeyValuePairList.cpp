#include <QDomDocument>
#include <QTest>

#include "RkKeyValuePairList.h"
#include "RkTestRegistry.h"
#include "RkXMLBuilder.h"

class TestRkKeyValuePairList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pairForm()
    {
        const RkKeyValuePair pair("a=b", "c,d/e\\f");
        QCOMPARE(pair.serializeCSV(), QStringLiteral("a\\=b=c\\,d\\/e\\\\f"));
        QCOMPARE(RkKeyValuePair::deserializeCSV(pair.serializeCSV()), pair);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "effect" << "blur";
        QTest::newRow("backslash slash") << "\\/" << "\\\\/";
        QTest::newRow("backslash comma") << "k\\," << "\\=\\";
        QTest::newRow("many equals") << "a" << "b=c=d";
        QTest::newRow("empty value") << "a" << "";
    }
    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(RkKeyValuePair::unEscaped(RkKeyValuePair().escaped(key)), key);
        RkKeyValuePairList list;
        list.setValue(key, value);
        list.setValue("second", "x,y");
        const RkKeyValuePairList read = RkKeyValuePairList::deserialize(list.serializeCSV());
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0), RkKeyValuePair(key, value));
        QCOMPARE(read.at(1), RkKeyValuePair("second", "x,y"));
    }

    void badSegments()
    {
        QTest::ignoreMessage(QtWarningMsg, "Error decoding  \"\"");
        RkKeyValuePairList list = RkKeyValuePairList::deserialize("a=1,");
        QCOMPARE(list.size(), 2);
        QVERIFY(!list.at(1).isValid());

        QTest::ignoreMessage(QtWarningMsg, "Error decoding  \"junk\"");
        list = RkKeyValuePairList::deserialize("a=1,junk,b=2");
        QCOMPARE(list.size(), 3);
        QVERIFY(!list.at(1).isValid());
        QCOMPARE(list.value("b"), QStringLiteral("2"));
        QVERIFY(RkKeyValuePairList::deserialize("").isEmpty());
    }

    void typedValues()
    {
        RkKeyValuePairList list;
        list.setValue("a", "1");
        list.setValue("b", "2");
        list.setValue("a", "3");
        QCOMPARE(list.first(), RkKeyValuePair("a", "3"));
        QCOMPARE(list.size(), 2);
        list.setValue("small", 0.1);
        list.setValue("large", 1234567.0);
        QCOMPARE(list.value("small"), QStringLiteral("0.1"));
        QCOMPARE(list.value("large"), QStringLiteral("1.23457e+06"));
        list.setValue("colour", QColor(10, 20, 30, 128));
        QCOMPARE(list.uintValue("colour") >> 24, 128u);
        QCOMPARE(list.colorValue("colour"), QColor(10, 20, 30));
        list.setValue("neg", "-90");
        list.setValue("turns", "720");
        list.setValue("full", "-360");
        QCOMPARE(list.angleValue("neg").degrees(), 270);
        QCOMPARE(list.angleValue("turns").degrees(), 0);
        // Angles are kept within 0 to 359: a whole negative turn is 0.
        QCOMPARE(list.angleValue("full").degrees(), 0);
        list.setValue("big", "4294967295");
        QCOMPARE(list.intValue("big"), 0);
        QCOMPARE(list.uintValue("big"), 4294967295u);
        QVERIFY(list.value("BIG").isEmpty());
        QCOMPARE(list.realValue("missing"), 0.0);
        list.setValue("angle", RkAngle(-30));
        QCOMPARE(list.value("angle"), QStringLiteral("330"));
    }

    void sorting()
    {
        RkKeyValuePairList list = RkKeyValuePairList::deserialize("b=1,a=2,B=0,a=1");
        list.sort();
        QCOMPARE(list.serializeCSV(), QStringLiteral("B=0,a=1,a=2,b=1"));
    }

    void xml()
    {
        RkKeyValuePairList list;
        list.setValue("effect", "blur");
        list.setValue("left", 0.25);
        list.append(RkKeyValuePair("effect", "sharpen"));
        QDomDocument document;
        QDomElement element = RkXMLBuilder::buildRootElement(document, "effect");
        list.toXml(element);
        QCOMPARE(element.attribute("effect"), QStringLiteral("sharpen"));
        const RkKeyValuePairList read = RkKeyValuePairList::fromXML(element);
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.value("left"), QStringLiteral("0.25"));
    }

    void keysThatAreNoXmlNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("blank") << "a b";
        QTest::newRow("quote") << "a\"b";
        QTest::newRow("digit first") << "1a";
        QTest::newRow("angle bracket") << "a><b";
        QTest::newRow("empty") << "";
        QTest::newRow("equals") << "a=\"1\" b";
    }
    void keysThatAreNoXmlNames()
    {
        QFETCH(QString, key);
        RkKeyValuePairList list;
        list.append(RkKeyValuePair(key, "bad"));
        list.setValue("good", "1");
        QDomDocument document;
        QDomElement element = RkXMLBuilder::buildRootElement(document, "effect");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("key is no XML name"));
        list.toXml(element);
        QCOMPARE(element.attributes().count(), 1);
        QCOMPARE(element.attribute("good"), QStringLiteral("1"));
        // What is written reads back as a document.
        QDomDocument reread;
        QVERIFY(reread.setContent(RkXMLBuilder::toString(document, 4)));
        QCOMPARE(RkKeyValuePairList::fromXML(reread.documentElement()).size(), 1);
    }

    void xmlNames()
    {
        QVERIFY(RkKeyValuePairList::isXmlName("vebo:x-1.2_\u00e4"));
        QVERIFY(RkKeyValuePairList::isXmlName("_a"));
        QVERIFY(!RkKeyValuePairList::isXmlName("-a"));
        QVERIFY(!RkKeyValuePairList::isXmlName("a&b"));
    }
};

RK_REGISTER_TEST(TestRkKeyValuePairList)
#include "TestRkKeyValuePairList.moc"
