#include <QTest>

#include "RkTestRegistry.h"
#include "RkXMLKeywords.h"

class TestRkXMLKeywords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void alignment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << int(Qt::AlignLeft);
        QTest::newRow("top only") << "ALIGNTOP" << int(Qt::AlignTop);
        QTest::newRow("mixed case with blank") << "alignHCenter, AlignVCenter" << 132;
        QTest::newRow("center") << "aligncenter" << 132;
        QTest::newRow("unknown words") << "right,top" << int(Qt::AlignLeft);
        QTest::newRow("empty part") << "alignright,,aligntop" << int(Qt::AlignRight | Qt::AlignTop | Qt::AlignLeft);
        QTest::newRow("horizontal mask") << "alignhorizontal_mask" << 31;
        QTest::newRow("trailing") << "aligntrailing" << int(Qt::AlignRight);
    }
    void alignment()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(RkXMLKeywords::instance()->alignment(text)), value);
    }

    void alignmentString_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("words");
        QTest::newRow("right bottom") << int(Qt::AlignRight | Qt::AlignBottom) << 2;
        QTest::newRow("center") << int(Qt::AlignCenter) << 2;
        QTest::newRow("horizontal mask") << 31 << 5;
        QTest::newRow("baseline") << int(Qt::AlignBaseline) << 0;
        QTest::newRow("zero") << 0 << 0;
    }
    void alignmentString()
    {
        QFETCH(int, value);
        QFETCH(int, words);
        const Qt::Alignment alignment = Qt::Alignment(value);
        const QString text = RkXMLKeywords::instance()->alignmentString(alignment);
        if (words == 0) {
            QVERIFY(text.isEmpty());
            return;
        }
        QCOMPARE(text.split(',').size(), words);
        QCOMPARE(text, text.toUpper());
        QVERIFY(!text.contains("MASK"));
        QVERIFY(!text.contains("ALIGNCENTER"));
        QCOMPARE(int(RkXMLKeywords::instance()->alignment(text)), value);
    }
};

RK_REGISTER_TEST(TestRkXMLKeywords)
#include "TestRkXMLKeywords.moc"
