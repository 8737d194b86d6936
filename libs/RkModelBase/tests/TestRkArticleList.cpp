#include <QTest>

#include "RkArticleFactory.h"
#include "RkArticleList.h"
#include "RkArticleTestCatalogue.h"
#include "RkProductRestriction.h"
#include "RkTestRegistry.h"

namespace {
RkArticleList listOf(std::initializer_list<RkArticle> articles)
{
    return RkArticleList(QList<RkArticle>(articles));
}

QList<int> ids(const RkArticleList& list)
{
    QList<int> result;
    for (const RkArticle& entry : list)
        result << entry.articleId();
    return result;
}

RkProductRestriction booksRestriction()
{
    RkEmptyMeansAllSet<RkArticleClass> classes;
    classes.insert(RkArticleClass(ArticleClassBook));
    return RkProductRestriction(RkEmptyMeansAllSet<RkOrientation>(), classes, RkEmptyMeansAllSet<RkCoverType>(),
                                RkEmptyMeansAllSet<RkPageBinding>(), RkSpaceMagnitude());
}
} // namespace

class TestRkArticleList : public QObject
{
    Q_OBJECT
    RkArticleTestCatalogue* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
    }

    void cleanupTestCase() { delete myCatalogue; }

    void parsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("empty") << "" << QList<int>();
        QTest::newRow("separators only") << ",,," << QList<int>();
        QTest::newRow("class") << "book" << QList<int>{1001};
        QTest::newRow("class, other case and blanks") << " BOOK " << QList<int>{1001};
        QTest::newRow("unknown name gives one entry") << "NOPE" << QList<int>{0};
        QTest::newRow("doubles stay") << "book,PRINT_10x15,BOOK_A4" << QList<int>{1001, 1002, 1001};
    }

    void parsing()
    {
        QFETCH(QString, text);
        QTEST(ids(RkArticleList::parseArticleClassesOrProductTypes(text)), "expected");
    }

    void names()
    {
        const RkArticleList list = RkArticleList::buildFromCSVOrderTxtNames(QStringLiteral("BOOK_A4,,NOPE"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.toStringList(), QList<QString>{QStringLiteral("BOOK_A4")});
        QCOMPARE(list.orderTxtNames(), (QList<QString>{QStringLiteral("BOOK_A4"), QStringLiteral("NOPE")}));
    }

    void cheapest()
    {
        QVERIFY(RkArticleList().cheapest().isNullArticle());
        // The print costs less than the book.
        const RkArticleList list = listOf({article(1001), article(1002), article(1001)});
        QCOMPARE(list.cheapest().articleId(), 1002);
        QCOMPARE(list.cheapestPrice(), article(1002).minPrice(true));
        // Of equally cheap articles the first wins.
        RkArticle first = article(1001);
        first.setSelectedVariants(RkArticleVariants(QStringLiteral("k"), QStringLiteral("first")));
        const RkArticleList equal = listOf({first, article(1001)});
        QCOMPARE(equal.cheapest().selectedVariants().value(QStringLiteral("k")), QStringLiteral("first"));
    }

    void queriesOverEmptyAndSingleLists()
    {
        const RkArticleList empty;
        QVERIFY(!empty.articleClassVaries());
        QVERIFY(empty.allHaveArticleClass(RkArticleClass(ArticleClassBook)));
        QVERIFY(!empty.containsClass(RkArticleClass(ArticleClassBook)));
        QVERIFY(empty.firstFullyDefinedArticle().isNullArticle());
        QVERIFY(!RkArticleList(article(1001)).articleClassVaries());
        QVERIFY(listOf({article(1001), article(1002)}).articleClassVaries());
        QVERIFY(listOf({article(1001), article(1002)}).containsArticleId(RkArticleId(1002)));
    }

    void filters()
    {
        const RkArticleList list = listOf({article(1001), article(1002), article(4711)});
        QCOMPARE(ids(list.filter(RkPriceClassSet(), false)), ids(list));
        QVERIFY(list.filter(RkPriceClassSet(), true).isEmpty());
        QCOMPARE(ids(list.filter(RkEmptyMeansAllSet<RkOrientation>())), ids(list));
        QCOMPARE(ids(list.filter(RkEmptyMeansAllSet<RkCoverType>())), ids(list));
        QCOMPARE(ids(list.filterOrderable(true)), (QList<int>{1001, 1002}));
        QCOMPARE(ids(list.filterOrderable(false)), QList<int>{4711});
        QCOMPARE(ids(list.filterWithVariant(QStringLiteral("boxstyle"), false)), ids(list));
        QVERIFY(list.filterWithVariant(QStringLiteral("boxstyle"), true).isEmpty());
        QVERIFY(list.possibleVariants().isEmpty());
        QVERIFY(RkArticleList().possibleVariants().isEmpty());
        QCOMPARE(ids(list.filter(RkArticleClass(ArticleClassBook), true)), QList<int>{1001});
        QCOMPARE(ids(list.filterMinAvailablePageCount(100)), QList<int>{1001});
        QCOMPARE(ids(list.filterGreaterThanOrBiggest(RkSpaceMagnitude())), ids(list));
        QVERIFY(RkArticleList().filterGreaterThanOrBiggest(RkSpaceMagnitude(RkSpaceMagnitudeEnum(4))).isEmpty());
    }

    void removeAllCountsEveryCopy()
    {
        RkArticleList list = listOf({article(1001), article(1002), article(1001), article(1003)});
        QCOMPARE(list.removeAll(listOf({article(1001), article(4711)})), 2);
        QCOMPARE(ids(list), (QList<int>{1002, 1003}));
        QCOMPARE(list.removeAll(RkArticleList()), 0);
        list.addWithoutDoubles(article(1002));
        QCOMPARE(list.size(), 2);
    }

    void sorting_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("no such criterion") << 8 << int(Qt::AscendingOrder) << QList<int>{1003, 1001, 1002};
        QTest::newRow("name") << int(RkArticleList::SortByName) << int(Qt::AscendingOrder)
                              << QList<int>{1002, 1001, 1003};
        QTest::newRow("name, descending") << int(RkArticleList::SortByName) << int(Qt::DescendingOrder)
                                          << QList<int>{1003, 1001, 1002};
        QTest::newRow("price") << int(RkArticleList::SortByPrice) << int(Qt::AscendingOrder)
                               << QList<int>{1002, 1001, 1003};
        QTest::newRow("pages") << int(RkArticleList::SortByPages) << int(Qt::DescendingOrder)
                               << QList<int>{1001, 1003, 1002};
        QTest::newRow("order text") << int(RkArticleList::SortByOrderTxtName) << int(Qt::AscendingOrder)
                                    << QList<int>{1001, 1003, 1002};
    }

    void sorting()
    {
        QFETCH(int, criterion);
        QFETCH(int, order);
        RkArticleList list = listOf({article(1003), article(1001), article(1002)});
        list.sortBy(RkArticleList::RkArticleSortCriterion(criterion), Qt::SortOrder(order));
        QTEST(ids(list), "expected");
    }

    // Space magnitudes ascending; equal magnitudes by article id.
    void sortingBySpaceMagnitude()
    {
        RkArticleList list = listOf({article(1004), article(1003), article(1001), article(1002), article(4711)});
        list.sortBy(RkArticleList::SortBySpaceMagnitude, Qt::AscendingOrder);
        for (qsizetype i = 1; i < list.size(); ++i) {
            const qint64 before = qint64(list.at(i - 1).spaceMagnitude().value());
            const qint64 here = qint64(list.at(i).spaceMagnitude().value());
            QVERIFY(before < here || (before == here && list.at(i - 1).articleId() < list.at(i).articleId()));
        }
    }

    // The restriction search answers from its cache, even after the factory
    // forgot its articles.
    void restrictionSearch()
    {
        const RkArticleList first = RkArticleList::findArticles(booksRestriction());
        QCOMPARE(ids(first), QList<int>{1001});
        RkArticleFactory::instance()->clearCaches();
        const RkArticleList again = RkArticleList::findArticles(booksRestriction());
        QCOMPARE(ids(again), ids(first));
        QCOMPARE(RkArticleFactory::instance()->cacheSizes(), (QList<int>{0, 0, 0}));
    }

    void compatibility_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("compatible");
        for (int criterion : {0, 1, 2, 4, 8, 11, 13, 14, 16, 32})
            QTest::addRow("itself under %d", criterion) << 1001 << criterion << true;
        // The print shares no class with the book.
        QTest::newRow("other class") << 1002 << 0 << false;
    }

    void compatibility()
    {
        QFETCH(int, other);
        QFETCH(int, criterion);
        QTEST(article(1001).isCompatible(article(other), RkProductComparationCriterion(criterion)), "compatible");
    }

    // The book is the only book: it is compatible with itself, but never its
    // own first compatible article.
    void compatibleArticlesOfTheCatalogue()
    {
        const RkProductComparationCriterion varySize(ProductComparationVarySize);
        QVERIFY(article(1001).isConvertable());
        QCOMPARE(ids(article(1001).compatibleArticles(varySize)), QList<int>{1001});
        QVERIFY(article(1001).firstCompatibleArticle(varySize).isNullArticle());
        QVERIFY(article(1001).compatibleArticlesWithMinAvailablePageCount(varySize, 121).isEmpty());
    }
};

RK_REGISTER_TEST(TestRkArticleList)
#include "TestRkArticleList.moc"
