#include <QFontDatabase>
#include <QTest>

#include "RkFontSizeManager.h"
#include "RkTestRegistry.h"

class TestRkFontSizeManager : public QObject
{
    Q_OBJECT
private:
    static bool hasTypicalStandardSizes()
    {
        return QFontDatabase::standardSizes()
            == QList<int>({6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72});
    }

private Q_SLOTS:
    void offeredSizesAreSortedWithoutRepeats()
    {
        const QList<int> sizes = RkFontSizeManager::instance()->defaultFontSizes();
        QVERIFY(std::is_sorted(sizes.begin(), sizes.end()));
        QCOMPARE(RkFontSizeManager::instance()->removeDuplicates(sizes), sizes);
        for (int extra : {6, 8, 96, 108, 120, 144, 172, 200, 220, 248, 288, 320})
            QVERIFY2(sizes.contains(extra), qPrintable(QString::number(extra)));
        QVERIFY(!sizes.contains(168));
        for (int standard : QFontDatabase::standardSizes())
            QVERIFY(sizes.contains(standard));
    }

    void removeDuplicatesKeepsFirstOccurrences()
    {
        QCOMPARE(RkFontSizeManager::instance()->removeDuplicates({8, 6, 8, 12, 6}), QList<int>({8, 6, 12}));
        QVERIFY(RkFontSizeManager::instance()->removeDuplicates({}).isEmpty());
    }

    void steps_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("smaller");
        QTest::newRow("72") << 72 << 96 << 48;
        QTest::newRow("96") << 96 << 108 << 72;
        QTest::newRow("13, not offered") << 13 << 14 << 12;
        QTest::newRow("320, the largest") << 320 << 320 << 288;
        QTest::newRow("above the largest") << 400 << 400 << 320;
        QTest::newRow("6, the smallest") << 6 << 7 << 6;
        QTest::newRow("7") << 7 << 8 << 6;
        QTest::newRow("below the smallest") << 2 << 6 << 2;
    }

    void steps()
    {
        if (!hasTypicalStandardSizes())
            QSKIP("the platform reports other standard font sizes");
        QFETCH(int, size);
        QFETCH(int, larger);
        QFETCH(int, smaller);
        QCOMPARE(RkFontSizeManager::instance()->increase(size), larger);
        QCOMPARE(RkFontSizeManager::instance()->decrease(size), smaller);
    }

    void rangeSpansOfferedSizes()
    {
        const RkIntRange range = RkFontSizeManager::instance()->fontSizeRange();
        const QList<int> sizes = RkFontSizeManager::instance()->defaultFontSizes();
        QCOMPARE(range.minimum(), sizes.first());
        QCOMPARE(range.maximum(), 320);
        if (hasTypicalStandardSizes())
            QCOMPARE(range.minimum(), 6);
    }
};

RK_REGISTER_TEST(TestRkFontSizeManager)
#include "TestRkFontSizeManager.moc"
