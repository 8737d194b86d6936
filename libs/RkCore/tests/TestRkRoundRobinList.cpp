#include <QTest>

#include "RkRoundRobinList.h"
#include "RkTestRegistry.h"

class TestRkRoundRobinList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cyclesAndRestartsOnlyForNewLists()
    {
        RkRoundRobinList list;
        QCOMPARE(list.nextItem(), -1);
        list.setItems({7, 8, 9});
        QCOMPARE(list.nextItem(), 7);
        QCOMPARE(list.nextItem(), 8);
        QCOMPARE(list.nextItem(), 9);
        QCOMPARE(list.nextItem(), 7);
        list.setItems({7, 8, 9});
        QCOMPARE(list.nextItem(), 8);
        list.setItems({7, 8});
        QCOMPARE(list.nextItem(), 7);
        QCOMPARE(list.nextItem(), 8);
        QCOMPARE(list.nextItem(), 7);
        list.setItems({});
        QCOMPARE(list.nextItem(), -1);
        list.setItems({4});
        QCOMPARE(list.nextItem(), 4);
        QCOMPARE(list.nextItem(), 4);
    }
};

RK_REGISTER_TEST(TestRkRoundRobinList)
#include "TestRkRoundRobinList.moc"
