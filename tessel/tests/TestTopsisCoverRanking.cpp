#include <QTest>

#include <cmath>

#include "CurationTestHelpers.h"
#include "RkTestRegistry.h"
#include "curation/internal/ranking/CategoriesMapper.h"
#include "curation/internal/ranking/TopsisCoverRanking.h"
#include "curation/internal/ranking/TopsisReranker.h"

using namespace tessel;
using namespace tessel::curation;
using namespace tessel::curation::internal::ranking;
using namespace curationtest;
using namespace tesseltest;

namespace {

using Pairs = std::vector<std::pair<int32_t, float>>;

// A photo whose top label is the given ordinal (0.6), in the given moment.
CuratedMediaItemPtr labelled(const std::string& id, int label, const std::string& moment = "m", const Configure& more = {})
{
    return curated(id, baseTime, [&](CuratedMediaItemBuilder& b) {
        b.setCategories(categoriesWith({{label, 0.6f}})).setMomentId(data::MomentId(moment));
        if (more)
            more(b);
    });
}

CuratedMediaItemList voters(std::initializer_list<std::pair<int, int>> labelsAndCounts)
{
    CuratedMediaItemList items;
    int i = 0;
    for (const auto& [label, count] : labelsAndCounts)
        for (int c = 0; c < count; ++c)
            items.push_back(labelled("v" + std::to_string(i++), label));
    return items;
}

QString pairsText(const Pairs& pairs)
{
    QStringList parts;
    for (const auto& [label, share] : pairs)
        parts << QString("%1:%2").arg(label).arg(static_cast<double>(share), 0, 'g', 4);
    return parts.join(' ');
}

std::vector<float> scores(const std::vector<std::pair<CuratedMediaItemPtr, float>>& pairs)
{
    std::vector<float> result;
    for (const auto& pair : pairs)
        result.push_back(pair.second);
    return result;
}

QString idsText(const std::vector<std::pair<CuratedMediaItemPtr, float>>& pairs)
{
    std::vector<std::string> ids;
    for (const auto& pair : pairs)
        ids.push_back(pair.first->id().value());
    return joined(ids);
}

// A candidate with the given aesthetics, rating and nature probability.
CuratedMediaItemPtr candidate(const std::string& id, float aesthetics, int rating = 3, float nature = 0.6f,
                              float lighting = 0.5f)
{
    return curated(id, baseTime, [&](CuratedMediaItemBuilder& b) {
        b.setAestheticsScore(aesthetics)
            .setRating(rating)
            .setCategories(categoriesWith({{17, nature}}))
            .setAestheticsAttributes(data::AestheticsAttributes(0, 0, lighting, 0.5f, 0, 0.5f));
    });
}

} // namespace

Q_DECLARE_METATYPE(tessel::curation::CuratedMediaItemList)

class TestTopsisCoverRanking : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainCategories_data()
    {
        QTest::addColumn<CuratedMediaItemList>("items");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << CuratedMediaItemList{} << "17:0.5";
        QTest::newRow("no categories") << CuratedMediaItemList{curated("a"), curated("b")} << "17:0.5";
        QTest::newRow("food nature people abstract")
            << voters({{12, 4}, {17, 3}, {19, 2}, {0, 1}}) << "12:0.4 17:0.3 19:0.2";
        QTest::newRow("only excluded labels") << voters({{20, 2}, {0, 3}}) << "17:0.5";
        QTest::newRow("equal shares by first appearance") << voters({{5, 2}, {3, 2}}) << "5:0.5 3:0.5";
        CuratedMediaItemList twentyOne;
        for (int i = 0; i < 21; ++i)
            twentyOne.push_back(labelled("x" + std::to_string(i), i == 0 ? 21 : (i == 20 ? 22 : i)));
        QTest::newRow("no share above 0.05") << twentyOne << "21:0.04762 1:0.04762";
        CuratedMediaItemList oneOfTwenty = voters({{5, 19}, {9, 1}});
        QTest::newRow("exactly 0.05 does not count") << oneOfTwenty << "5:0.95";
    }

    void mainCategories()
    {
        QFETCH(CuratedMediaItemList, items);
        QFETCH(QString, expected);
        QCOMPARE(pairsText(TopsisCoverRanking::getMainCategories(items)), expected);
    }

    void topLabels()
    {
        QCOMPARE(TopsisCoverRanking::topLabelIndex(*curated("a")), 0);
        QCOMPARE(TopsisReranker::mainCategoryIndex(*curated("a")), -1);
        const auto tie = curated("t", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{9, 0.4f}, {4, 0.4f}}));
        });
        QCOMPARE(TopsisCoverRanking::topLabelIndex(*tie), 4);
        QCOMPARE(CategoriesMapper().relatedCategories(17), (std::vector<int32_t>{16, 15, 3}));
        QVERIFY(CategoriesMapper().relatedCategories(19).empty());
        QVERIFY(CategoriesMapper().relatedCategories(-1).empty());
    }

    void decisionMatrix()
    {
        TopsisCoverRanking ranking;
        const auto fav = curated("fav", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setAestheticsScore(0.1f).setFavorite(true).setMomentId(data::MomentId("solo"));
        });
        CuratedMediaItemList items{fav,
                                   curated("r4", baseTime, [](CuratedMediaItemBuilder& b) { b.setAestheticsScore(0.5f).setRating(4); }),
                                   curated("rej", baseTime, [](CuratedMediaItemBuilder& b) { b.setAestheticsScore(0.5f).setRating(-1); }),
                                   curated("conv", baseTime, [](CuratedMediaItemBuilder& b) {
                                       b.setConvenienceClassification(data::ConvenienceClassification(0.05f));
                                   })};
        for (int i = 0; i < 4; ++i)
            items.push_back(curated("x" + std::to_string(i)));
        const auto m = ranking.buildDecisionMatrix(items);
        QCOMPARE(m[0][1], 0.55f);
        QCOMPARE(m[0][2], -0.5f);
        QCOMPARE(m[0][0], 0.55f); // the favourite gets the column maximum
        QCOMPARE(m[2][0], 0.125f); // alone in its moment among 8
        QCOMPARE(m[8][3], 0.0f);
        QCOMPARE(m[8][4], 0.0f); // default -1 is below 0.1
        // No categories at all: main is Nature, category rows and row 1 are 0.
        for (int row : {1, 3, 4, 5, 6, 7, 9, 10})
            QCOMPARE(m[static_cast<size_t>(row)][5], 0.0f);
        for (int k : {3, 4, 5, 6, 7, 9, 10})
            QCOMPARE(ranking.criterionDirections()[static_cast<size_t>(k)], -1.0f);
    }

    void categoryDirectionFollowsMain()
    {
        TopsisCoverRanking ranking;
        CuratedMediaItemList items{labelled("low", 12, "m", [](CuratedMediaItemBuilder& b) {
                                       b.setCategories(categoriesWith({{12, 0.05f}, {17, 0.04f}}));
                                   }),
                                   labelled("high", 12)};
        const auto m = ranking.buildDecisionMatrix(items);
        QCOMPARE(ranking.criterionDirections()[5], 1.0f);
        QCOMPARE(m[5][0], 1.0f);
        QCOMPARE(m[5][1], 0.6f);
    }

    void singlePhotoScoresZero()
    {
        TopsisCoverRanking ranking;
        const auto result = ranking.filterAndSortTopsis({candidate("a", 0.5f)}, {});
        QCOMPARE(scores(result), std::vector<float>{0.0f});
    }

    void dominanceRule()
    {
        // The first is at least as good everywhere and better in aesthetics.
        TopsisCoverRanking ranking;
        const auto result = ranking.filterAndSortTopsis({candidate("worse", 0.4f), candidate("better", 0.8f)}, {});
        QCOMPARE(idsText(result), QString("better,worse"));
        QCOMPARE(scores(result), (std::vector<float>{1.0f, 0.0f}));
    }

    void identicalPhotosKeepInputOrder()
    {
        TopsisCoverRanking ranking;
        const auto result = ranking.filterAndSortTopsis({candidate("a", 0.5f), candidate("b", 0.5f), candidate("c", 0.5f)}, {});
        QCOMPARE(idsText(result), QString("a,b,c"));
        QCOMPARE(scores(result), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    }

    void scalingACriterionChangesNothing()
    {
        // Good lighting multiplied by 0.5 for every photo: same order, same scores.
        auto set = [](float scale) {
            return CuratedMediaItemList{candidate("a", 0.5f, 3, 0.6f, 0.8f * scale), candidate("b", 0.7f, 3, 0.5f, 0.2f * scale),
                                        candidate("c", 0.6f, 4, 0.7f, 0.5f * scale), candidate("d", 0.3f, 5, 0.4f, 0.9f * scale)};
        };
        const auto original = TopsisCoverRanking().filterAndSortTopsis(set(1.0f), {});
        const auto scaled = TopsisCoverRanking().filterAndSortTopsis(set(0.5f), {});
        QCOMPARE(idsText(scaled), idsText(original));
        for (size_t i = 0; i < original.size(); ++i)
            QVERIFY(std::fabs(original[i].second - scaled[i].second) < 1e-5f);
    }

    void negativeCriterionKeepsItsDirection()
    {
        // Both photos rejected (-1): their rated aesthetics are -0.2 and -0.8.
        // Less negative is better; the set's largest value being negative must
        // not turn the criterion round.
        const auto result = TopsisCoverRanking().filterAndSortTopsis(
            {candidate("minus08", 0.8f, -1), candidate("minus02", 0.2f, -1)}, {});
        QCOMPARE(idsText(result), QString("minus02,minus08"));
        QCOMPARE(scores(result), (std::vector<float>{1.0f, 0.0f}));
    }

    void criterionWithLargestValueZero()
    {
        // Rated aesthetics 0 (unrated, aesthetics 0) and -0.5: the largest value is 0.
        const auto result = TopsisCoverRanking().filterAndSortTopsis(
            {candidate("minus", 0.5f, -1), candidate("zero", 0.0f, 0)}, {});
        QCOMPARE(idsText(result), QString("zero,minus"));
        for (float score : scores(result))
            QVERIFY(std::isfinite(score));
    }

    void smartSelection()
    {
        const CuratedMediaItemList items{candidate("a", 0.5f), candidate("b", 0.9f)};
        QCOMPARE(TopsisCoverRanking().filterAndSortTopsis(items, {items[0]}).size(), size_t(1));
        QVERIFY(TopsisCoverRanking().filterAndSortTopsis(items, {candidate("z", 0.1f)}).empty());
        QVERIFY(TopsisCoverRanking().computeRanking(items, {}, {candidate("z", 0.1f)}).value().empty());
    }

    void rerankerTakesOnePerMomentAndPass()
    {
        // Ten Nature photos rated 5: six in moment A, four in B; A first (higher score).
        CuratedMediaItemList candidates;
        for (int i = 0; i < 6; ++i)
            candidates.push_back(labelled("A" + std::to_string(i), 17, "A", [](CuratedMediaItemBuilder& b) {
                b.setRating(5).setAestheticsScore(0.9f);
            }));
        for (int i = 0; i < 4; ++i)
            candidates.push_back(labelled("B" + std::to_string(i), 17, "B", [](CuratedMediaItemBuilder& b) {
                b.setRating(5).setAestheticsScore(0.1f);
            }));
        const auto picked = TopsisReranker().rerankWithMomentsPlus(candidates, candidates);
        QCOMPARE(joined(idsOf(picked)), QString("A0,B0,A1,B1,A2,B2,A3,B3,A4,A5"));
        QVERIFY(TopsisReranker().rerankWithMomentsPlus({}, candidates).empty());
        const CuratedMediaItemList plain{curated("p"), curated("q")};
        QCOMPARE(joined(idsOf(TopsisReranker().rerankWithMomentsPlus(plain, plain))), QString("p,q"));
    }

    void rerankerEligibility()
    {
        // Eight candidates, all Nature; "late3" rated 3 sits at position 5 and is
        // not eligible, "early3" rated 3 at position 3 is; rating 2 never is.
        CuratedMediaItemList candidates;
        const std::vector<std::pair<std::string, int>> ratings{{"c0", 5}, {"c1", 5}, {"c2", 2}, {"early3", 3},
                                                            {"c4", 5}, {"late3", 3}, {"c6", 5}, {"c7", 5}};
        for (size_t i = 0; i < ratings.size(); ++i)
            candidates.push_back(labelled(ratings[i].first, 17, "m" + std::to_string(i), [&](CuratedMediaItemBuilder& b) {
                b.setRating(ratings[i].second);
            }));
        const auto ids = idsOf(TopsisReranker().rerankWithMomentsPlus(candidates, candidates));
        QVERIFY(std::find(ids.begin(), ids.end(), "early3") != ids.end());
        QVERIFY(std::find(ids.begin(), ids.end(), "late3") == ids.end());
        QVERIFY(std::find(ids.begin(), ids.end(), "c2") == ids.end());
        QCOMPARE(ids.size(), size_t(6));
    }

    void ratingPreferences()
    {
        auto rated = [](const std::string& id, int rating, bool favourite) {
            return curated(id, baseTime, [&](CuratedMediaItemBuilder& b) { b.setRating(rating).setFavorite(favourite); });
        };
        const CuratedMediaItemList items{rated("r1", 1, false), rated("r0", 0, false), rated("f5", 5, true),
                                         rated("r3", 3, false), rated("f4", 4, true), rated("r4", 4, false),
                                         rated("r5", 5, false), rated("rm", -1, false)};
        QCOMPARE(joined(idsOf(TopsisReranker::applyRatingPreferences(items))), QString("f4,f5,r5,r4,r0,r3,r1,rm"));
        QCOMPARE(TopsisReranker::ratingLevel(*items[7]), 7);
        QCOMPARE(TopsisReranker::ratingLevel(*items[4]), 0);
    }

    void regroupingAndUnwantedCategories()
    {
        // Head photos a (m1, Food), b (m1, People), c (m2, Food), d (m3, Nature)
        // form the groups [a, d] and [b, c]. They are few (fewer than 6
        // candidates), all eligible, so the reranker keeps the score order.
        auto photo = [](const std::string& id, const std::string& moment, int label, float aesthetics) {
            return labelled(id, label, moment, [&](CuratedMediaItemBuilder& b) { b.setAestheticsScore(aesthetics).setRating(5); });
        };
        // Scores fall a, b, c, d; Food is main (two of four), so Food photos stay.
        const CuratedMediaItemList items{photo("a", "m1", 12, 0.9f), photo("b", "m1", 19, 0.8f), photo("c", "m2", 12, 0.7f),
                                         photo("d", "m3", 17, 0.6f)};
        const auto ranking = TopsisCoverRanking().computeRanking(items, {}, {});
        const auto ids = idsOf(ranking.value());
        QCOMPARE(ids.size(), size_t(4));
        // Groups keep the order of their first photo; a and d share one.
        const auto position = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
        QVERIFY(position("d") == position("a") + 1 || position("c") == position("b") + 1);

        // Unwanted categories: Car 0.2 is removed unless Car is main; Food at exactly its threshold is removed.
        const auto car = curated("car", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{17, 0.6f}, {6, 0.2f}}));
        });
        const auto food = curated("food", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{17, 0.6f}, {12, 0.1904f}}));
        });
        const auto clean = curated("clean", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setCategories(categoriesWith({{17, 0.6f}}));
        });
        QCOMPARE(joined(idsOf(TopsisCoverRanking().computeRanking({car, food, clean}, {}, {}).value())), QString("clean"));
    }

    void aspectRatioTargets_data()
    {
        QTest::addColumn<std::vector<float>>("targets");
        QTest::addColumn<QString>("order");
        QTest::newRow("none") << std::vector<float>{} << "r100,r133,r160";
        QTest::newRow("1.5 stops at 1.33") << std::vector<float>{1.5f} << "r133,r100,r160";
        QTest::newRow("1.5 twice") << std::vector<float>{1.5f, 1.5f} << "r133,r160,r100";
        QTest::newRow("more targets than photos") << std::vector<float>{1.5f, 1.5f, 1.5f, 1.5f} << "r133,r160,r100";
    }

    void aspectRatioTargets()
    {
        QFETCH(std::vector<float>, targets);
        QFETCH(QString, order);
        auto photo = [](const std::string& id, int width, float aesthetics) {
            return curated(id, baseTime, [&](CuratedMediaItemBuilder& b) {
                b.setWidth(width).setHeight(3000).setAestheticsScore(aesthetics).setRating(5)
                    .setCategories(categoriesWith({{17, 0.6f}}));
            });
        };
        // Scores fall with aesthetics: 1.0, 1.33, 1.6 in this order.
        const CuratedMediaItemList items{photo("r100", 3000, 0.9f), photo("r133", 3990, 0.6f), photo("r160", 4800, 0.3f)};
        QCOMPARE(joined(idsOf(TopsisCoverRanking().computeRanking(items, targets, {}).value())), order);
    }

    void aspectRatioOutsideTolerance()
    {
        auto photo = [](const std::string& id, int width, int height, float aesthetics) {
            return curated(id, baseTime, [&](CuratedMediaItemBuilder& b) {
                b.setWidth(width).setHeight(height).setAestheticsScore(aesthetics).setCategories(categoriesWith({{17, 0.6f}}));
            });
        };
        const CuratedMediaItemList items{photo("wide", 4000, 2000, 0.9f), photo("tall", 2000, 4000, 0.1f)};
        QCOMPARE(joined(idsOf(TopsisCoverRanking().computeRanking(items, {1.0f}, {}).value())), QString("tall,wide"));
    }

    void convenienceShotsLeave()
    {
        const auto shot = curated("conv", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setConvenienceClassification(data::ConvenienceClassification(0.9f));
        });
        const auto borderline = curated("edge", baseTime, [](CuratedMediaItemBuilder& b) {
            b.setConvenienceClassification(data::ConvenienceClassification(0.6629f));
        });
        QVERIFY(TopsisCoverRanking().computeRanking({}, {}, {}).value().empty());
        QVERIFY(TopsisCoverRanking().computeRanking({shot}, {}, {}).value().empty());
        QCOMPARE(joined(idsOf(TopsisCoverRanking().computeRanking({shot, borderline}, {}, {}).value())), QString("edge"));
    }
};

RK_REGISTER_TEST(TestTopsisCoverRanking)
#include "TestTopsisCoverRanking.moc"
