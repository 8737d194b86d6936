#include <QTest>

#include "RkArticleTestCatalogue.h"
#include "RkArticleVariationListModelPieceCount.h"
#include "RkTestRegistry.h"

class TestRkArticleVariationListModelPieceCount : public QObject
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

    void pieces_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("text");
        QTest::newRow("cards") << 1010 << 50 << "50 Stück";
        QTest::newRow("one book") << 1001 << 1 << "1 Stück";
        // A picture box counts by pages and shows its name.
        QTest::newRow("picture box") << 1012 << 20 << "Fotobox";
    }

    void pieces()
    {
        QFETCH(int, id);
        QTEST(RkArticleVariationListModelPieceCount::productCount(article(id)), "pieces");
        QTEST(RkArticleVariationListModelPieceCount::humanReadablePieces(article(id)), "text");
    }

    void rowsComeInAscendingPieces()
    {
        const RkArticleVariationListModelPieceCount model;
        QVERIFY(model.productsAreEqual(article(1010), article(1010)));
        // Equal counts are one row, whatever else differs.
        QVERIFY(model.productsAreEqual(article(1001), article(1002)));
        QVERIFY(!model.productsAreEqual(article(1010), article(1011)));
        const RkArticleList sorted =
            model.sortByOurCriterion(RkArticleList(QList<RkArticle>{article(1010), article(1012), article(1011)}));
        QList<int> ids;
        for (const RkArticle& entry : sorted)
            ids << entry.articleId();
        QCOMPARE(ids, (QList<int>{1011, 1012, 1010}));
        QVERIFY(RkArticleVariationListModelPieceCount::lessPiecesThan(article(1011), article(1010)));
        QVERIFY(!RkArticleVariationListModelPieceCount::lessPiecesThan(article(1010), article(1010)));
    }
};

RK_REGISTER_TEST(TestRkArticleVariationListModelPieceCount)
#include "TestRkArticleVariationListModelPieceCount.moc"
