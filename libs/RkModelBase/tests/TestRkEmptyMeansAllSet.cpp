#include <QTest>

#include "RkEmptyMeansAllSet.h"
#include "RkOrientation.h"
#include "RkTestRegistry.h"

using Set = RkEmptyMeansAllSet<RkOrientation>;
Q_DECLARE_METATYPE(Set)

// Sets in which nothing means everything: splitting and joining flag values,
// and the comparison of real members.
class TestRkEmptyMeansAllSet : public QObject
{
    Q_OBJECT

    static Set orientations(std::initializer_list<int> values)
    {
        Set set;
        for (int value : values)
            set.insert(RkOrientation(RkOrientationEnum(value)));
        return set;
    }

private Q_SLOTS:
    void decompose_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("members");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -6 << 0;
        QTest::newRow("single bit") << 8 << 1;
        QTest::newRow("two bits") << 6 << 2;
        QTest::newRow("all") << 31 << 5;
    }
    void decompose()
    {
        QFETCH(int, value);
        QFETCH(int, members);
        const Set set = Set::decompose(RkOrientation(RkOrientationEnum(value)));
        QCOMPARE(set.size(), members);
        for (const RkOrientation& member : set) {
            const int bit = member.value();
            QVERIFY(bit > 0 && (bit & (bit - 1)) == 0);
            QVERIFY(value & bit);
        }
        QCOMPARE(int(set.compose().value()), value > 0 ? value : 0);
    }

    void decomposeOfSix()
    {
        QCOMPARE(Set::decompose(RkOrientation(RkOrientationEnum(6))), orientations({2, 4}));
    }

    void composeOfEmptyIsZero() { QCOMPARE(int(Set().compose().value()), 0); }

    void singleValueKeepsCombinedFlags()
    {
        const Set set(RkOrientation(RkOrientationEnum(6)));
        QCOMPARE(set.size(), 1);
        QVERIFY(set.contains(RkOrientation(RkOrientationEnum(6))));
        QVERIFY(!set.contains(RkOrientation(OrientationLandscape)));
    }

    void sharesRealKeys_data()
    {
        QTest::addColumn<Set>("first");
        QTest::addColumn<Set>("second");
        QTest::addColumn<bool>("shares");
        QTest::newRow("overlap") << orientations({1, 2}) << orientations({2, 4}) << true;
        QTest::newRow("disjoint") << orientations({1, 2}) << orientations({4, 8}) << false;
        QTest::newRow("this empty") << Set() << orientations({1}) << false;
        QTest::newRow("other empty") << orientations({1}) << Set() << false;
        QTest::newRow("both empty") << Set() << Set() << false;
    }
    void sharesRealKeys()
    {
        QFETCH(Set, first);
        QFETCH(Set, second);
        QFETCH(bool, shares);
        QCOMPARE(first.sharesRealKeysWith(second), shares);
        QCOMPARE(second.sharesRealKeysWith(first), shares);
    }
};

RK_REGISTER_TEST(TestRkEmptyMeansAllSet)
#include "TestRkEmptyMeansAllSet.moc"
