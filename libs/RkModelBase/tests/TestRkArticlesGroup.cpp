#include <QTest>

#include "RkArticleTestCatalogue.h"
#include "RkArticlesGroup.h"
#include "RkTestRegistry.h"

class TestRkArticlesGroup : public QObject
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

    // A default group names nothing and restricts nothing: it holds every article.
    void defaultGroup()
    {
        const RkArticlesGroup group;
        QVERIFY(!group.hasExplicitArticle());
        QVERIFY(group.effectiveArticles().isEmpty());
        QVERIFY(group.isVisibleInList());
        QVERIFY(!group.isValid());
        QVERIFY(group == RkArticlesGroup());
        QVERIFY(group.containsArticle(article(1001)));
        QVERIFY(group.intersects(RkArticlesGroup(article(1002))));
        QVERIFY(group.defaultArticle().isNullArticle());
        QCOMPARE(group.hashValue(), 100 * group.indirectArticlesDescription().hashValue());
    }

    void groupOfOneArticle()
    {
        const RkArticlesGroup group(article(1001));
        QVERIFY(group.isValid());
        QVERIFY(group.containsArticle(article(1001)));
        QVERIFY(!group.containsArticle(article(1002)));
        // An invalid article is contained in a group that names articles.
        QVERIFY(group.containsArticle(RkArticle::null()));
        QCOMPARE(group.defaultArticle().articleId(), 1001);
        QCOMPARE(group.defaultWidthHeightRatio(), article(1001).widthByHeight());
        QCOMPARE(group.hashValue(), RkArticlesGroup().hashValue() + 1);
        QVERIFY(!group.intersectsExplicitly(RkArticlesGroup()));
        QCOMPARE(group.describeDifference(group), QStringLiteral("explicit intersect {1}, Implicit intersect {1}"));
    }

    void copiesChangeAlone()
    {
        const RkArticlesGroup original(article(1001));
        RkArticlesGroup copy = original;
        copy.addArticle(article(1002));
        QVERIFY(!original.containsArticle(article(1002)));
        QVERIFY(copy.containsArticle(article(1002)));
        QVERIFY(copy != original);
        QCOMPARE(copy.defaultArticle().articleId(), 1001);
        QCOMPARE(copy.explicitArticles().size(), 2);
        QCOMPARE(copy.explicitArticles().first().articleId(), 1001);

        RkArticlesGroup hidden = original;
        hidden.setVisibeInList(false);
        QVERIFY(hidden != original);
    }

    void pageBindingsLeaveTheEffectiveSet()
    {
        RkArticlesGroup group(article(1001));
        const int before = int(group.effectiveArticles().size());
        group.setAllowedPageBinding(RkPageBinding(RkPageBindingEnum(2)));
        QVERIFY(!group.allowedPageBinding().isEmpty());
        QCOMPARE(int(group.effectiveArticles().size()), before);
    }
};

RK_REGISTER_TEST(TestRkArticlesGroup)
#include "TestRkArticlesGroup.moc"
