#include <QTest>

#include "RkCategorization.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkCategorization)
Q_DECLARE_METATYPE(RkCategoryType)
Q_DECLARE_METATYPE(RkThematicCategory)
Q_DECLARE_METATYPE(RkThematicCategorySet)

namespace {

RkThematicCategory cat(const char* name)
{
    return RkThematicCategory(QString::fromLatin1(name));
}

RkCategorization make(std::initializer_list<std::pair<RkCategoryType, RkThematicCategorySet>> entries)
{
    RkCategorization categorization;
    for (const auto& entry : entries)
        categorization.insert(entry.first, entry.second);
    return categorization;
}

} // namespace

// Content lists filter design elements with these answers; the special
// categories come from the element's status.
class TestRkCategorization : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtFromTheEmptySetHoldsAnEmptyThematicEntry()
    {
        const RkCategorization empty{RkThematicCategorySet()};
        QVERIFY(empty.QHash::contains(CATEGORY_TYPE_SUBCATEGORY));
        QVERIFY(empty.categories(CATEGORY_TYPE_SUBCATEGORY).isEmpty());
        QVERIFY(!empty.isRecycleBin());

        RkCategorization other = make({{CATEGORY_TYPE_GROUP, {cat("G")}}});
        other.unite(empty);
        QVERIFY(other.QHash::contains(CATEGORY_TYPE_SUBCATEGORY));
        QCOMPARE(other.categories(CATEGORY_TYPE_GROUP), RkThematicCategorySet{cat("G")});
    }

    void uniteJoinsEveryType()
    {
        RkCategorization mine = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}});
        mine.unite(make({{CATEGORY_TYPE_SUBCATEGORY, {cat("B")}}, {CATEGORY_TYPE_EXAMPLE, {cat("E")}}}));
        QCOMPARE(mine.categories(CATEGORY_TYPE_SUBCATEGORY), (RkThematicCategorySet{cat("A"), cat("B")}));
        QCOMPARE(mine.categories(CATEGORY_TYPE_EXAMPLE), RkThematicCategorySet{cat("E")});
    }

    void plusOperationsLeaveTheSourceAlone_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<RkThematicCategory>("added");
        QTest::newRow("favourites") << 0 << RkThematicCategory::favourites();
        QTest::newRow("AI") << 1 << RkThematicCategory::suggestedByAI();
        QTest::newRow("user layouts") << 2 << RkThematicCategory::userLayouts();
        QTest::newRow("user book styles") << 3 << RkThematicCategory::userBookStyles();
        QTest::newRow("new installed") << 4 << RkThematicCategory::newInstalledCategory();
    }
    void plusOperationsLeaveTheSourceAlone()
    {
        QFETCH(int, which);
        QFETCH(RkThematicCategory, added);
        const RkCategorization source = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}});
        const RkCategorization copies[] = {source.plusFavourites(), source.plusSuggestedByAI(),
                                           source.plusUserLayouts(), source.plusUserBookStyles(),
                                           source.plusNewInstalled()};
        QCOMPARE(source.categories(CATEGORY_TYPE_SUBCATEGORY), RkThematicCategorySet{cat("A")});
        QCOMPARE(copies[which].categories(CATEGORY_TYPE_SUBCATEGORY), (RkThematicCategorySet{cat("A"), added}));
    }

    void specialCategories()
    {
        QVERIFY(RkCategorization(RkThematicCategorySet::createRecycleBinCategory()).isRecycleBin());
        QVERIFY(RkCategorization(RkThematicCategorySet{RkThematicCategory::fitsToStyleV2Category()}).isFitsToStyleV2());
        QVERIFY(!make({{CATEGORY_TYPE_GROUP, {RkThematicCategory::recycleBin()}}}).isRecycleBin());
    }

    void filterNeedsOneCategoryOfEveryType_data()
    {
        QTest::addColumn<RkCategorization>("filter");
        QTest::addColumn<bool>("passes");
        QTest::newRow("A,B and empty group") << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A"), cat("B")}},
                                                      {CATEGORY_TYPE_GROUP, {}}})
                                             << true;
        QTest::newRow("only B") << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("B")}}}) << false;
        QTest::newRow("empty filter") << RkCategorization() << true;
        QTest::newRow("group the element lacks") << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}},
                                                          {CATEGORY_TYPE_GROUP, {cat("G")}}})
                                                 << false;
    }
    void filterNeedsOneCategoryOfEveryType()
    {
        QFETCH(RkCategorization, filter);
        QFETCH(bool, passes);
        const RkCategorization element = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}});
        QCOMPARE(element.containsAtLeastOneForEachType(filter), passes);
    }

    void containment_data()
    {
        QTest::addColumn<RkCategorization>("mine");
        QTest::addColumn<RkCategorization>("other");
        QTest::addColumn<bool>("contained");
        const RkCategorization ab = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A"), cat("B")}}});
        QTest::newRow("A in A,B") << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}}) << ab << true;
        QTest::newRow("A,C in A,B") << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A"), cat("C")}}}) << ab << false;
        QTest::newRow("shared type empty on one side")
            << make({{CATEGORY_TYPE_SUBCATEGORY, {}}, {CATEGORY_TYPE_GROUP, {cat("G")}}}) << ab << false;
        // Only the lowest type with categories on both sides decides.
        QTest::newRow("lowest type decides, yes")
            << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}, {CATEGORY_TYPE_GROUP, {cat("X")}},
                     {CATEGORY_TYPE_EXAMPLE, {cat("Y")}}, {CATEGORY_TYPE_SPOTCOLOR, {cat("Z")}}})
            << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}, {CATEGORY_TYPE_GROUP, {cat("G")}},
                     {CATEGORY_TYPE_EXAMPLE, {cat("E")}}, {CATEGORY_TYPE_SPOTCOLOR, {cat("S")}}})
            << true;
        QTest::newRow("lowest type decides, no")
            << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("X")}}, {CATEGORY_TYPE_GROUP, {cat("G")}},
                     {CATEGORY_TYPE_EXAMPLE, {cat("E")}}, {CATEGORY_TYPE_SPOTCOLOR, {cat("S")}}})
            << make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A")}}, {CATEGORY_TYPE_GROUP, {cat("G")}},
                     {CATEGORY_TYPE_EXAMPLE, {cat("E")}}, {CATEGORY_TYPE_SPOTCOLOR, {cat("S")}}})
            << false;
    }
    void containment()
    {
        QFETCH(RkCategorization, mine);
        QFETCH(RkCategorization, other);
        QFETCH(bool, contained);
        QCOMPARE(mine.contains(other), contained);
    }

    // The answer must be the same whatever order the hash walks in: the
    // lowest type decides, also when many types were inserted in any order.
    void containmentDoesNotDependOnInsertionOrder()
    {
        const RkCategoryType order[] = {CATEGORY_TYPE_SPOTCOLOR, CATEGORY_TYPE_GROUP, CATEGORY_TYPE_EXAMPLE,
                                        CATEGORY_TYPE_SUBCATEGORY};
        RkCategorization mine;
        RkCategorization other;
        for (RkCategoryType type : order) {
            // Type 2 alone would say no; type 1 says yes.
            mine.insert(type, {type == CATEGORY_TYPE_SUBCATEGORY ? cat("A") : cat("mine")});
            other.insert(type, {type == CATEGORY_TYPE_SUBCATEGORY ? cat("A") : cat("other")});
        }
        QVERIFY(mine.contains(other));
    }

    void commonElement_data()
    {
        QTest::addColumn<RkCategoryType>("type");
        QTest::addColumn<bool>("common");
        QTest::newRow("shared type") << CATEGORY_TYPE_SUBCATEGORY << true;
        QTest::newRow("absent on the other side") << CATEGORY_TYPE_GROUP << false;
        QTest::newRow("absent on both sides") << CATEGORY_TYPE_EXAMPLE << false;
    }
    void commonElement()
    {
        QFETCH(RkCategoryType, type);
        QFETCH(bool, common);
        const RkCategorization mine =
            make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A"), cat("B")}}, {CATEGORY_TYPE_GROUP, {cat("G")}}});
        const RkCategorization other = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("B"), cat("C")}}});
        QCOMPARE(mine.hasCommonElement(other, type), common);
    }

    void calendarExamples_data()
    {
        QTest::addColumn<bool>("withZero");
        QTest::addColumn<RkThematicCategorySet>("examples");
        QTest::newRow("without 0") << false
                                   << RkThematicCategorySet{RkThematicCategory::category1(),
                                                            RkThematicCategory::category2()};
        QTest::newRow("with 0") << true
                                << RkThematicCategorySet{RkThematicCategory::category0(),
                                                         RkThematicCategory::category1(),
                                                         RkThematicCategory::category2()};
    }
    void calendarExamples()
    {
        QFETCH(bool, withZero);
        QFETCH(RkThematicCategorySet, examples);
        const RkCategorization categorization = RkCategorization::createCalendarExampleCategory(withZero);
        QCOMPARE(categorization.categories(CATEGORY_TYPE_EXAMPLE), examples);
        QVERIFY(categorization.QHash::contains(CATEGORY_TYPE_SUBCATEGORY));
        QCOMPARE(categorization.size(), 2);
    }

    void spotColour()
    {
        const RkCategorization none = RkCategorization::createSpotColorCategorization("none");
        QCOMPARE(none.size(), 1);
        QVERIFY(none.categories(CATEGORY_TYPE_SUBCATEGORY).isEmpty());

        const RkCategorization gold = RkCategorization::createSpotColorCategorization("gold-foil");
        QCOMPARE(gold.categories(CATEGORY_TYPE_SPOTCOLOR).size(), 1);
        const QList<RkSpotColor> colors = gold.availableSpotColors();
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors.first(), RkSpotColor(SpotColorGoldFoil));
    }

    void debugText()
    {
        QVERIFY(RkCategorization().toDebugString().isEmpty());
        const RkCategorization categorization = make({{CATEGORY_TYPE_SUBCATEGORY, {cat("A"), cat("B")}}});
        const QStringList names = categorization.categories(CATEGORY_TYPE_SUBCATEGORY).toDataStringList();
        QCOMPARE(categorization.toDebugString(), "CATEGORY_TYPE_SUBCATEGORY: " + names.join('|'));
        QVERIFY(names.contains("A") && names.contains("B"));
        QCOMPARE(make({{CATEGORY_TYPE_SPOTCOLOR, {}}, {CATEGORY_TYPE_GROUP, {cat("G")}}}).toDebugString(),
                 QStringLiteral("CATEGORY_TYPE_GROUP: G; CATEGORY_TYPE_SPOTCOLOR: "));
    }
};


RK_REGISTER_TEST(TestRkCategorization)
#include "TestRkCategorization.moc"
