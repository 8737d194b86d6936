#include <QTest>

#include "RkColorList.h"
#include "RkTestRegistry.h"

class TestRkColorList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findClusterPoint_data()
    {
        QTest::addColumn<RkColorList>("colors");
        QTest::addColumn<QColor>("expected");
        const QColor transparent(0, 0, 0, 0);
        QTest::newRow("most frequent") << RkColorList{Qt::red, Qt::blue, Qt::red} << QColor(Qt::red);
        QTest::newRow("tie: last text wins") << RkColorList{Qt::red, Qt::blue} << QColor(Qt::red);
        QTest::newRow("tie in other order") << RkColorList{Qt::blue, Qt::red} << QColor(Qt::red);
        QTest::newRow("alpha counts") << RkColorList{QColor(255, 0, 0, 128), QColor(255, 0, 0, 128), Qt::red}
                                      << QColor(255, 0, 0, 128);
        QTest::newRow("empty") << RkColorList() << transparent;
        QTest::newRow("only invalid") << RkColorList{QColor(), QColor()} << transparent;
        QTest::newRow("invalid skipped") << RkColorList{QColor(), QColor(), Qt::green} << QColor(Qt::green);
    }
    void findClusterPoint()
    {
        QFETCH(RkColorList, colors);
        QFETCH(QColor, expected);
        const QColor result = colors.findClusterPoint();
        QVERIFY(result.isValid());
        QCOMPARE(result.rgba(), expected.rgba());
        QCOMPARE(result, result.toRgb()); // held in the RGB model, values unchanged
    }
};

RK_REGISTER_TEST(TestRkColorList)
#include "TestRkColorList.moc"
