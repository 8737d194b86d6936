#include <QTest>

#include "RkEnumWrapper.h"
#include "RkTestRegistry.h"

namespace {
enum SampleEnum : int { S_NONE = 0, S_ONE = 1, S_TWO = 2, S_BOTH = 3, S_FOUR = 4 };

class Sample : public RkEnumWrapper<SampleEnum>
{
public:
    Sample(SampleEnum value = S_NONE) : RkEnumWrapper(value) {}
    explicit Sample(const QString& text) : RkEnumWrapper(S_NONE) { setValue(text); }
    void fillTable(Table* table) const override
    {
        table->insert("NONE", S_NONE);
        table->insert("x", S_ONE);
        table->insert("y", S_TWO);
        table->insert("both", S_BOTH);
        table->insert("Four", S_FOUR);
        table->insert("vier", S_FOUR);
        table->myDefaultEnum = S_TWO;
    }
};

enum WideEnum : qint64 { W_LOW = 1, W_HIGH = 0x400000000 };
class Wide : public RkEnumWrapper<WideEnum>
{
public:
    Wide(WideEnum value) : RkEnumWrapper(value) {}
    void fillTable(Table* table) const override
    {
        table->insert("low", W_LOW);
        table->insert("languages", W_HIGH);
    }
};

enum CaseEnum : int { C_NONE = 0, C_ONE = 1, C_TWO = 2 };
class Cased : public RkEnumWrapper<CaseEnum>
{
public:
    Cased(CaseEnum value) : RkEnumWrapper(value) {}
    void fillTable(Table* table) const override
    {
        table->insert("Keyword", C_ONE);
        table->insert("keyword", C_TWO);
    }
};
} // namespace

class TestRkEnumWrapper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodeTrimsAndIgnoresCase()
    {
        QCOMPARE(Sample(" FOUR ").value(), S_FOUR);
        QCOMPARE(Sample("Vier").value(), S_FOUR);
        // An empty part contributes the default.
        QCOMPARE(Sample("x,,four").value(), SampleEnum(S_ONE | S_TWO | S_FOUR));
        QCOMPARE(Sample("nonsense").value(), S_TWO);
    }

    void decodeOneElementWarnsOnlyOnNonEmpty()
    {
        Sample s;
        QCOMPARE(s.decodeOneElement(QString()), S_TWO);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^undecodable: \" \" \\(using default in .*\\)$"));
        QCOMPARE(s.decodeOneElement(" "), S_TWO);
    }

    void firstKeywordIsWrittenLaterOneWins()
    {
        QCOMPARE(Cased(C_ONE).encode(), QString("Keyword"));
        QCOMPARE(Cased(C_TWO).encode(), QString("keyword"));
        QCOMPARE(Cased(C_ONE).decodeCSV("KEYWORD"), C_TWO);
    }

    void encodeForms()
    {
        QCOMPARE(Sample(S_NONE).encode(), QString("NONE"));
        QCOMPARE(Sample(S_NONE).encodeCSV(), QString()); // no bits: the default keyword
        QCOMPARE(Sample(S_BOTH).encodeCSV(), QString("x, y"));
        QCOMPARE(Sample(S_BOTH).encode(), QString("both"));
        QCOMPARE(Sample(Sample(S_BOTH).encodeCSV()).value(), S_BOTH);
        QCOMPARE(Sample(SampleEnum(S_ONE | S_FOUR)).encodeBits(), QStringList({"x", "Four"}));
        QCOMPARE(Sample(SampleEnum(S_ONE | S_FOUR)).allPossibleKeywords(), QStringList({"x", "four", "vier"}));
        QCOMPARE(Sample(S_FOUR).allPossibleKeywordsOneElement(), QStringList({"four", "vier"}));
    }

    void bitPredicates()
    {
        QVERIFY(Sample(SampleEnum(-1)).splitToBitsSorted().isEmpty());
        QCOMPARE(Sample(S_NONE).countBits(), 0);
        QVERIFY(Sample(S_BOTH).isConglumerate());
        QVERIFY(Sample(S_FOUR).hasExactlyOneBit());
        QVERIFY(!Sample(SampleEnum(-1)).hasExactlyOneBit());
        Sample toggled(S_FOUR);
        toggled.toggleBits(Sample(SampleEnum(5)));
        QCOMPARE(toggled.value(), S_ONE);
        QVERIFY(Sample(SampleEnum(INT_MIN)) < Sample(S_ONE));
        QVERIFY(Sample(S_BOTH).containsAll(S_TWO));
        QVERIFY(!Sample(S_ONE).containsAll(S_BOTH));
    }

    // Files and callers hand in values no enumerator names; the wrapper keeps
    // them as they are and works on their bits.
    void valuesBeyondTheEnumerators_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("csv");
        QTest::newRow("32") << 32 << 1 << "";
        QTest::newRow("32 and x") << 33 << 2 << "x";
        QTest::newRow("bit 22") << 0x400000 << 1 << "";
        QTest::newRow("bit 22 and four") << (0x400000 | 4) << 2 << "Four";
        QTest::newRow("minus one") << -1 << 0 << "";
        QTest::newRow("lowest") << INT_MIN << 0 << "";
    }
    void valuesBeyondTheEnumerators()
    {
        QFETCH(int, raw);
        QFETCH(int, bits);
        QFETCH(QString, csv);
        Sample sample{SampleEnum(raw)};
        QCOMPARE(int(sample.value()), raw);
        QCOMPARE(sample.countBits(), bits);
        QCOMPARE(sample.encodeCSV().remove(QStringLiteral(", ")), csv);
        sample.expandTo(S_TWO);
        QCOMPARE(int(sample.value()), raw | 2);
        sample.exclude(S_TWO);
        QCOMPARE(int(sample.value()), raw & ~2);
        QCOMPARE(sample.isNull(), (raw & ~2) == 0);
    }

    void sixtyFourBitKinds()
    {
        Wide w(W_HIGH);
        QCOMPARE(w.encode(), QString("languages"));
        QVERIFY(w.hasExactlyOneBit());
        w.expandTo(W_LOW);
        QCOMPARE(w.encodeCSV(), QString("low, languages"));
        QCOMPARE(w.decodeCSV("LANGUAGES"), W_HIGH);
    }
};

RK_REGISTER_TEST(TestRkEnumWrapper)
#include "TestRkEnumWrapper.moc"
