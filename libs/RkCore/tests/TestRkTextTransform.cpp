#include <QDomDocument>
#include <QTest>

#include "RkTestRegistry.h"
#include "RkTextTransform.h"

class TestRkTextTransform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void apply_data()
    {
        QTest::addColumn<QString>("transform");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("empty form") << "" << "Montag" << "Montag";
        QTest::newRow("blanks only") << "   " << "Montag" << "Montag";
        QTest::newRow("unknown word") << "reverse" << "Montag" << "Montag";
        QTest::newRow("first two") << "substring(0,2)" << "Montag" << "Mo";
        QTest::newRow("drop two") << "substring(2)" << "Montag" << "ntag";
        QTest::newRow("drop last") << "substring(0,-1)" << "Montag" << "Monta";
        QTest::newRow("inner") << "substring(1,-1)" << "Montag" << "onta";
        QTest::newRow("cut all") << "substring(0,-7)" << "Montag" << "";
        QTest::newRow("cut exactly all") << "substring(0,-6)" << "Montag" << "";
        QTest::newRow("keyword alone") << "substring" << "Montag" << "Montag";
        QTest::newRow("negative begin") << "substring(-2)" << "Montag" << "Montag";
        QTest::newRow("negative begin, end") << "substring(-2,3)" << "Montag" << "Mon";
        QTest::newRow("one char, 1..3") << "substring(1,3)" << "M" << "";
        QTest::newRow("two chars, 1..3") << "substring(1,3)" << "Mo" << "o";
        QTest::newRow("begin past end") << "substring(9,12)" << "Montag" << "";
        QTest::newRow("extreme bounds") << "substring(-2147483648,2147483647)" << "Montag" << "Montag";
        QTest::newRow("digits pad") << "digits(2)" << "7" << "07";
        QTest::newRow("digits 3") << "digits(3)" << "7" << "007";
        QTest::newRow("digits longer") << "digits(3)" << "1234" << "1234";
        QTest::newRow("digits empty") << "digits(3)" << "" << "";
        QTest::newRow("digits no length") << "digits" << "7" << "7";
        QTest::newRow("fill then cut") << "digits(2) substring(0,1)" << "5" << "0";
        QTest::newRow("upper wins") << "lowercase uppercase" << "Straße" << "STRASSE";
        QTest::newRow("lower") << "lowercase" << "ÄRGER" << "ärger";
        QTest::newRow("keyword case") << "Substring(1,3)" << "Montag" << "on";
        QTest::newRow("last substring wins") << "substring(0,1) substring(2,4)" << "Montag" << "nt";
        QTest::newRow("double blank") << "uppercase  substring(0,3)" << "Montag" << "MON";
        QTest::newRow("blank inside splits") << "substring(0, 2)" << "Montag" << "Montag";
    }
    void apply()
    {
        QFETCH(QString, transform);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(RkTextTransform::parse(transform).apply(input), output);
    }

    void parsedState()
    {
        const RkTextTransform none = RkTextTransform::parse(QString());
        QVERIFY(none.isNull());
        QCOMPARE(none.subStringRange(), RkIntRange(0, 0));

        const RkTextTransform both = RkTextTransform::parse("substring(3) digits(4) nonsense");
        QCOMPARE(both.value(), RkTextTransformEnum(TEXT_TRANSFORM_SUBSTRING | TEXT_TRANSFORM_DIGITS));
        QCOMPARE(both.subStringRange(), RkIntRange(3, 100000000));
        QCOMPARE(both.encodeCSV(), QString("substring, digits"));

        // A digits item's numbers do not touch the substring range, and the reverse.
        const RkTextTransform digits = RkTextTransform::parse("digits(5,9)");
        QCOMPARE(digits.subStringRange(), RkIntRange(0, 0));
        QCOMPARE(digits.apply("1"), QString("00001"));
    }

    void settersKeepTheFlags()
    {
        RkTextTransform transform;
        transform.setSubStringRange(RkIntRange(0, 1));
        transform.setMinimumLength(4);
        QCOMPARE(transform.apply("Montag"), QString("Montag"));
        transform.expandTo(TEXT_TRANSFORM_SUBSTRING);
        QCOMPARE(transform.apply("Montag"), QString("M"));
        QCOMPARE(transform.applySubString("Xy"), QString("X"));
    }

    void parseRange()
    {
        const QRegularExpression pattern("(\\d+)?-(\\d+)?");
        QCOMPARE(RkTextTransform::parseRange(pattern.match("4-7"), 1, 2), RkIntRange(4, 7));
        QCOMPARE(RkTextTransform::parseRange(pattern.match("-7"), 1, 2), RkIntRange(0, 7));
        QCOMPARE(RkTextTransform::parseRange(pattern.match("4-"), 1, 2), RkIntRange(4, 100000000));
        QCOMPARE(RkTextTransform::parseRange(pattern.match("99999999999-1"), 1, 2), RkIntRange(0, 1));
    }

    void parseElement()
    {
        const QString svg = QStringLiteral(
            "<svg xmlns:vebo=\"http://example.org/vebo\">"
            "<text vebo:text-transform=\"uppercase substring(0,3)\"/><text other=\"x\"/></svg>");
        // Templates are read without namespace processing; the prefix is part of the name.
        QDomDocument document;
        QVERIFY(document.setContent(svg, false));
        const QDomElement first = document.documentElement().firstChildElement();
        const QDomElement second = first.nextSiblingElement();
        QCOMPARE(RkTextTransform::parse(first).apply("Montag"), QString("MON"));
        QVERIFY(RkTextTransform::parse(second).isNull());
    }
};

RK_REGISTER_TEST(TestRkTextTransform)
#include "TestRkTextTransform.moc"
