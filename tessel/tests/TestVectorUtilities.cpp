#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "util/Combinations.h"
#include "util/Repeat.h"
#include "util/VectorFunctions.h"

using namespace tessel::util::internal;
using namespace tesseltest;

namespace {

std::vector<std::vector<char>> all(Combinations<char> sequence)
{
    std::vector<std::vector<char>> result;
    while (auto next = sequence.next())
        result.push_back(*next);
    return result;
}

QString text(const std::vector<std::vector<char>>& groups)
{
    QStringList parts;
    for (const auto& group : groups)
        parts << QString::fromLatin1(group.data(), int(group.size()));
    return parts.join(',');
}

} // namespace

class TestVectorUtilities : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cosine()
    {
        QCOMPARE(cosineSimilarity({1, 0}, {0, 1}), 0.0);
        QCOMPARE(cosineSimilarity({3, 4}, {3, 4}), 1.0);
        QCOMPARE(cosineSimilarity({2, 0}, {5, 0}), 1.0);
        QCOMPARE(cosineSimilarity({1, 1}, {1, 1}), 0.9999999999999998);
        QCOMPARE(cosineSimilarity({1, 2}, {-1, -2}), -1.0);
        QCOMPARE(cosineSimilarity({0, 0}, {1, 1}), 0.0);
        QCOMPARE(cosineSimilarity({}, {}), 0.0);
        QVERIFY(std::isnan(cosineSimilarity({NAN, 1}, {1, 1})));
        QCOMPARE(failureOf([] { cosineSimilarity({1, 2}, {1, 2, 3}); }),
                 QString("InvalidArgument: Can't calculate cosine similarity of different vector sizes"));
    }

    void medians()
    {
        QCOMPARE(*median(std::vector<double>{3.0, 1.0, 2.0}), 2.0);
        QCOMPARE(*median(std::vector<double>{4.0, 1.0, 3.0, 2.0}), 2.5);
        QCOMPARE(*median(std::vector<int64_t>{1, 2}), int64_t(1));
        QCOMPARE(*median(std::vector<int64_t>{-1, -2}), int64_t(-1));
        QCOMPARE(*median(std::vector<int64_t>{1, 2, 3, 10}), int64_t(2));
        QVERIFY(!median(std::vector<double>{}));
        QVERIFY(!median(std::vector<int64_t>{}));
        const std::vector<int64_t> input{5, 1, 3};
        median(input);
        QCOMPARE(input.front(), int64_t(5));
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("breaks");
        QTest::addColumn<QString>("expected");
        QTest::newRow("middle") << "010" << "ab,cd";
        QTest::newRow("every gap") << "111" << "a,b,c,d";
        QTest::newRow("none") << "000" << "abcd";
        QTest::newRow("last pair") << "001" << "abc,d";
    }
    void splitting()
    {
        QFETCH(QString, breaks);
        QFETCH(QString, expected);
        const std::vector<char> items{'a', 'b', 'c', 'd'};
        const auto groups = splitAtBreaks(items, 2, [](char a, char b) { return double(b - a); },
                                          [&](double, std::span<const double>, char a, char) {
                                              return breaks[a - 'a'] == QLatin1Char('1');
                                          });
        QCOMPARE(text(groups), expected);
    }

    void splittingWindows()
    {
        const std::vector<int> items{0, 1, 2, 3, 4};
        QStringList windows;
        bool argumentsRight = true;
        splitAtBreaks(items, 1, [](int a, int) { return double(a); },
                      [&](double d, std::span<const double> window, int a, int b) {
                          argumentsRight = argumentsRight && d == double(a) && b == a + 1;
                          QStringList values;
                          for (double v : window)
                              values << QString::number(v);
                          windows << values.join('-');
                          return false;
                      });
        QCOMPARE(windows, QStringList({"0-1", "0-1-2", "1-2-3", "2-3"}));
        QVERIFY(argumentsRight);
        QVERIFY(splitAtBreaks(std::vector<int>{}, 5, [](int, int) { return 0.0; },
                              [](double, std::span<const double>, int, int) { return true; })
                    .empty());
        const auto single = splitAtBreaks(std::vector<int>{7}, 5, [](int, int) { return 0.0; },
                                          [](double, std::span<const double>, int, int) { return true; });
        QCOMPARE(single.size(), size_t(1));
        QCOMPARE(single[0], std::vector<int>{7});
    }

    void combinationSequences()
    {
        const std::vector<char> abc{'a', 'b', 'c'};
        QCOMPARE(text(all(combinations(abc, 2, false))), QString("ab,ac,bc"));
        QCOMPARE(text(all(combinations(std::vector<char>{'a', 'b'}, 2, true))), QString("aa,ab,bb"));
        QCOMPARE(text(all(combinations(abc, 3, false))), QString("abc"));
        QVERIFY(all(combinations(abc, 4, false)).empty());
        QCOMPARE(all(combinations(abc, 0, false)).size(), size_t(1));
        QCOMPARE(all(combinations(abc, 0, true)).size(), size_t(1));
        QVERIFY(all(combinations(std::vector<char>{}, 1, true)).empty());
        QCOMPARE(text(all(combinations(abc, 2, true))), QString("aa,ab,ac,bb,bc,cc"));
        QCOMPARE(all(combinations(std::vector<char>{'a', 'b', 'c', 'd', 'e'}, 3, false)).size(), size_t(10));
    }

    void lazyness()
    {
        // a sequence over a million items hands out the first combination at once
        std::vector<int> many(1000000);
        for (int i = 0; i < int(many.size()); ++i)
            many[size_t(i)] = i;
        auto sequence = combinations(many, 2, false);
        QCOMPARE(*sequence.next(), (std::vector<int>{0, 1}));
        QCOMPARE(*sequence.next(), (std::vector<int>{0, 2}));
    }

    void repeats()
    {
        auto three = repeat(7, 3);
        int count = 0;
        while (auto value = three.next()) {
            QCOMPARE(*value, 7);
            ++count;
        }
        QCOMPARE(count, 3);
        QVERIFY(!repeat(7, -1).next());
        QVERIFY(!repeat(7, 0).next());
        auto endless = repeat(1, std::nullopt);
        for (int i = 0; i < 1000; ++i)
            QVERIFY(endless.next());
    }
};

RK_REGISTER_TEST(TestVectorUtilities)
#include "TestVectorUtilities.moc"
