#include <QDomDocument>
#include <QTest>

#include "RkColorReplacementInstructions.h"
#include "RkTestRegistry.h"
#include "RkXMLBuilder.h"

namespace {
QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

RkColorReplacementInstructions read(const QString& xml)
{
    QDomDocument document;
    return RkColorReplacementInstructions::fromXML(parse(document, xml));
}

// The entries as written, "source>target" each.
QStringList entries(const RkColorReplacementInstructions& instructions)
{
    QDomDocument document;
    QDomElement root = RkXMLBuilder::buildRootElement(document, "r");
    instructions.toXML(root, false);
    QStringList result;
    for (QDomElement e = root.firstChildElement("color"); !e.isNull(); e = e.nextSiblingElement("color"))
        result.append(e.attribute("source") + ">" + e.attribute("target"));
    return result;
}

const QString redToHalfBlue = QStringLiteral("<c><colors><color source='#FF0000' target='#0000ff,80'/></colors></c>");
} // namespace

class TestRkColorReplacementInstructions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readAndWrite()
    {
        const RkColorReplacementInstructions instructions = read(redToHalfBlue);
        QCOMPARE(entries(instructions), QStringList{"#ff0000>#0000ff,80"});
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "r");
        instructions.toXML(root, true);
        QCOMPARE(root.firstChildElement("colors").firstChildElement("color").attribute("target"),
                 QStringLiteral("#0000ff,80"));
        QCOMPARE(RkColorReplacementInstructions::fromXML(root), instructions);
    }

    void malformedEntriesSkipped()
    {
        const RkColorReplacementInstructions instructions =
            read("<c><color source='#ff0000'/><color source='00ff00' target='#000000'/>"
                 "<color source='#0000ff' target='#ffffff'/></c>");
        QCOMPARE(entries(instructions), QStringList{"#0000ff>#ffffff"});
    }

    void emptyGroup()
    {
        QDomDocument document;
        QDomElement root = RkXMLBuilder::buildRootElement(document, "r");
        RkColorReplacementInstructions().toXML(root, true);
        QCOMPARE(root.childNodes().size(), 1);
        QVERIFY(root.firstChildElement("colors").childNodes().isEmpty());
        QDomElement other = RkXMLBuilder::buildRootElement(document, "s");
        RkColorReplacementInstructions().toXML(other, false);
        QVERIFY(other.childNodes().isEmpty());
    }

    void extract()
    {
        QDomDocument document;
        parse(document, "<svg><g style='fill:#AbCdEf;stroke:#abcdef'><path fill='#fff' stroke='#1234567'/></g></svg>");
        const RkColorReplacementInstructions found = RkColorReplacementInstructions::extract(document);
        QCOMPARE(entries(found), (QStringList{"#123456>#123456", "#abcdef>#abcdef"}));
        QVERIFY(!found.containsReplacements());
    }

    void applyToAttribute()
    {
        QDomDocument document;
        parse(document, "<svg><path fill='#FF0000' stroke='#00ff00'/></svg>");
        read(redToHalfBlue).apply(document);
        const QDomElement path = document.documentElement().firstChildElement();
        QCOMPARE(path.attribute("fill"), QStringLiteral("#0000ff"));
        QCOMPARE(path.attribute("fill-opacity"), QStringLiteral("0.501961"));
        QCOMPARE(path.attribute("stroke"), QStringLiteral("#00ff00"));
        QVERIFY(!path.hasAttribute("stroke-opacity"));
    }

    void applyToStyle()
    {
        QDomDocument document;
        parse(document, "<svg><stop style='stop-color:#ff0000;stop-opacity:1;bad:url(http://x)'/></svg>");
        read(redToHalfBlue).apply(document);
        QCOMPARE(document.documentElement().firstChildElement().attribute("style"),
                 QStringLiteral("stop-color:#0000ff;stop-opacity:0.501961"));
    }

    void oneReplacementPerValue()
    {
        QDomDocument document;
        parse(document, "<svg><g fill='#00ff00 #ff0000'/></svg>");
        read("<c><color source='#ff0000' target='#000001'/><color source='#00ff00' target='#000002'/></c>")
            .apply(document);
        // Opaque green (0xff00ff00) sorts before opaque red (0xffff0000): only green is replaced.
        QCOMPARE(document.documentElement().firstChildElement().attribute("fill"), QStringLiteral("#000002 #ff0000"));

        // The same colour with two alphas: the lower alpha wins.
        QDomDocument second;
        parse(second, "<svg><g fill='#ff0000'/></svg>");
        read("<c><color source='#ff0000' target='#000001'/><color source='#ff0000,10' target='#000002'/></c>")
            .apply(second);
        QCOMPARE(second.documentElement().firstChildElement().attribute("fill"), QStringLiteral("#000002"));
    }

    void matches()
    {
        const RkColorReplacementInstructions empty;
        const RkColorReplacementInstructions identity = read("<c><color source='#ff0000' target='#ff0000'/></c>");
        const RkColorReplacementInstructions identityGreen = read("<c><color source='#00ff00' target='#00ff00'/></c>");
        const RkColorReplacementInstructions redBlue = read("<c><color source='#ff0000' target='#0000ff'/></c>");
        QVERIFY(empty.matches(identity));
        QVERIFY(identity.matches(empty));
        QVERIFY(redBlue.matches(read("<c><color source='#ff0000' target='#0000ff'/></c>")));
        QVERIFY(!identity.matches(identityGreen));
        QVERIFY(!empty.matches(redBlue));
        QVERIFY(redBlue.containsReplacements());
    }

    void copiesShare()
    {
        RkColorReplacementInstructions a = read(redToHalfBlue);
        RkColorReplacementInstructions b = a;
        b = read("<c/>");
        QCOMPARE(entries(a).size(), 1);
    }
};

RK_REGISTER_TEST(TestRkColorReplacementInstructions)
#include "TestRkColorReplacementInstructions.moc"
