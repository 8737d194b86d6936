#include <QTest>

#include "RkContentTabInfo.h"
#include "RkTestRegistry.h"

class TestRkContentTabInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void construction()
    {
        const RkContentTabInfo empty;
        QCOMPARE(empty.stackIndex(), -1);
        QVERIFY(empty.key().isEmpty());
        QVERIFY(empty.initialSearchText().isEmpty());

        RkContentTabInfo tab("cliparts", "Herbst");
        QCOMPARE(tab.key(), QString("cliparts"));
        QCOMPARE(tab.initialSearchText(), QString("Herbst"));
        QCOMPARE(tab.stackIndex(), -1);

        tab.setStackIndex(3);
        RkContentTabInfo copy(tab);
        copy.setKey("backgrounds");
        copy.setInitialSearchText(QString());
        QCOMPARE(copy.stackIndex(), 3);
        QCOMPARE(tab.key(), QString("cliparts"));
        RkContentTabInfo moved(std::move(copy));
        QCOMPARE(moved.key(), QString("backgrounds"));
        QVERIFY(moved.initialSearchText().isEmpty());
    }
};

RK_REGISTER_TEST(TestRkContentTabInfo)
#include "TestRkContentTabInfo.moc"
