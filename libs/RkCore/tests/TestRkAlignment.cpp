#include <QTest>

#include "RkAlignment.h"
#include "RkTestRegistry.h"

class TestRkAlignment : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("left, top") << "left, top" << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("upper case") << "CENTER" << int(Qt::AlignHCenter);
        QTest::newRow("middle is vertical") << "middle" << int(Qt::AlignVCenter);
        QTest::newRow("bottom") << " bottom " << int(Qt::AlignBottom);
        QTest::newRow("justify, right") << "justify,right" << int(Qt::AlignJustify | Qt::AlignRight);
        QTest::newRow("unknown part adds nothing") << "left, sideways" << int(Qt::AlignLeft);
    }
    void decode()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(RkAlignment(text).value().toInt(), expected);
    }

    void encode()
    {
        // A combination has no keyword of its own and no default keyword.
        const RkAlignment leftTop(Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(leftTop.encode(), QString());
        QCOMPARE(leftTop.encodeCSV(), QString("left, top"));
        QCOMPARE(RkAlignment(Qt::AlignVCenter).encode(), QString("middle"));
        QCOMPARE(RkAlignment(RkAlignment(Qt::AlignRight | Qt::AlignBottom).encodeCSV()).value(),
                 Qt::AlignRight | Qt::AlignBottom);
    }
};

RK_REGISTER_TEST(TestRkAlignment)
#include "TestRkAlignment.moc"
