#include <QDomDocument>
#include <QTest>

#include "RkSVGCompilerInstructions.h"
#include "RkTestRegistry.h"

namespace {
// Applies the key's instructions the way the compiler does: newest first.
void applyAll(const RkSVGCompilerInstructions& instructions, const QString& key, QDomElement& element)
{
    for (const RkSVGCompilerInstruction& instruction : instructions.replacements(key))
        instruction.applyInstruction(element);
}
} // namespace

class TestRkSVGCompilerInstructions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyCollection()
    {
        RkSVGCompilerInstructions instructions("vebo:cal");
        instructions.setDescription("January");
        QVERIFY(instructions.isEmpty());
        QVERIFY(instructions.replacements("day1").isEmpty());
        QCOMPARE(instructions.attributeName(), QStringLiteral("vebo:cal"));
    }

    void firstAddedRemains()
    {
        RkSVGCompilerInstructions instructions("vebo:cal");
        instructions.addInstruction("day", "1");
        instructions.addInstruction("day", "2");
        instructions.addInstruction("day", "x", "a");
        instructions.addInstruction("day", "x", "b");
        const QList<RkSVGCompilerInstruction> list = instructions.replacements("day");
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.first(), RkSVGCompilerInstruction("x", "b"));
        QDomDocument document;
        QDomElement text = document.createElement("text");
        document.appendChild(text);
        text.appendChild(document.createTextNode("old"));
        applyAll(instructions, "day", text);
        QCOMPARE(text.text(), QStringLiteral("1"));
        QCOMPARE(text.attribute("x"), QStringLiteral("a"));
        QCOMPARE(text.childNodes().size(), 1);
    }

    void textAppendedAfterChildElement()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<text><tspan>inner</tspan></text>"));
        QDomElement text = document.documentElement();
        RkSVGCompilerInstruction("7").applyInstruction(text);
        QCOMPARE(text.firstChildElement("tspan").text(), QStringLiteral("inner"));
        QVERIFY(text.lastChild().isText());
        QCOMPARE(text.lastChild().nodeValue(), QStringLiteral("7"));
    }

    void textTransformApplies()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<text vebo:text-transform='uppercase'>x</text>"));
        QDomElement text = document.documentElement();
        RkSVGCompilerInstruction("mai").applyInstruction(text);
        QCOMPARE(text.text(), QStringLiteral("MAI"));
    }

    void doNothing()
    {
        QDomDocument document;
        document.setContent(QStringLiteral("<text a='1'>x</text>"));
        QDomElement text = document.documentElement();
        RkSVGCompilerInstruction().applyInstruction(text);
        QCOMPARE(document.toString(-1), QStringLiteral("<text a=\"1\">x</text>"));
    }

    void describe()
    {
        QCOMPARE(RkSVGCompilerInstruction("7").describe(), QStringLiteral("setText: =7"));
        QCOMPARE(RkSVGCompilerInstruction("x", "5").describe(), QStringLiteral("setAttribute: x=5"));
        QCOMPARE(RkSVGCompilerInstruction().describe(), QStringLiteral("doNothing: ="));
    }

    void equality()
    {
        RkSVGCompilerInstructions a("vebo:cal");
        a.addInstruction("k1", "1");
        a.addInstruction("k1", "x", "2");
        a.addInstruction("k2", "3");
        RkSVGCompilerInstructions b("vebo:cal");
        b.addInstruction("k2", "3");
        b.addInstruction("k1", "x", "2");
        b.addInstruction("k1", "1");
        QVERIFY(a == b);
        b.setDescription("other");
        QVERIFY(a != b);
        QVERIFY(a.hashValue() != b.hashValue());
        RkSVGCompilerInstructions c("vebo:cal");
        c.addInstruction("k1", "1");
        c.addInstruction("k1", "x", "2");
        c.addInstruction("k3", "3");
        QVERIFY(a != c);
        RkSVGCompilerInstructions d("vebo:cal");
        d.addInstruction("k1", "1");
        d.addInstruction("k1", "1");
        d.addInstruction("k2", "3");
        // Equality is symmetric.
        QVERIFY(a != d);
        QVERIFY(d != a);
    }
};

RK_REGISTER_TEST(TestRkSVGCompilerInstructions)
#include "TestRkSVGCompilerInstructions.moc"
