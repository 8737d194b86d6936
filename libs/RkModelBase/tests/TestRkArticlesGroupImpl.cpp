#include <QDomDocument>
#include <QTest>

#include "RkArticleTestCatalogue.h"
#include "RkArticlesGroupImpl.h"
#include "RkTestRegistry.h"

// Article groups: named articles, the description of further articles and
// the effective set kept from both; membership, intersection, validity and
// the template-file form.
class TestRkArticlesGroupImpl : public QObject
{
    Q_OBJECT

    RkArticleTestCatalogue* myCatalogue = nullptr;

    static RkArticle book() { return RkArticle::createFromOrderTxtName(QStringLiteral("BOOK_A4")); }
    static RkArticle print() { return RkArticle::createFromOrderTxtName(QStringLiteral("PRINT_10x15")); }
    static RkArticle slipcase() { return RkArticle::createFromOrderTxtName(QStringLiteral("SLIPCASE_A4")); }
    static RkEmptyMeansAllSet<RkArticle> set(std::initializer_list<RkArticle> articles)
    {
        return RkEmptyMeansAllSet<RkArticle>(articles);
    }

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(book().isValid() && print().isValid() && slipcase().isValid());
    }
    void cleanupTestCase() { delete myCatalogue; }

    void oneArticleWidensWithAClass()
    {
        RkArticlesGroupImpl group(print());
        QCOMPARE(group.effectiveArticles(), set({print()}));
        // A description without classes and cover types names no article.
        group.addOrientation(RkOrientation(OrientationPortrait));
        QCOMPARE(group.effectiveArticles(), set({print()}));
        group.addProductClass(RkArticleClass(ArticleClassBook));
        QVERIFY(group.effectiveArticles().contains(book()));
        QVERIFY(group.effectiveArticles().contains(print()));
        QVERIFY(!group.effectiveArticles().contains(slipcase()));
    }

    void listWithClass_data()
    {
        QTest::addColumn<int>("articleClass");
        QTest::addColumn<bool>("withBook");
        QTest::newRow("no class") << 0 << false;
        QTest::newRow("book") << int(ArticleClassBook) << true;
    }
    void listWithClass()
    {
        QFETCH(int, articleClass);
        QFETCH(bool, withBook);
        const RkArticlesGroupImpl group(RkArticleList(QList<RkArticle>{print(), slipcase()}),
                                        RkOrientation(OrientationNone), RkArticleClass(RkArticleClassEnum(articleClass)));
        RkEmptyMeansAllSet<RkArticle> expected = set({print(), slipcase()});
        if (withBook)
            expected.insert(book());
        QCOMPARE(group.effectiveArticles(), expected);
        QCOMPARE(group.explicitArticles().size(), 2);
        QVERIFY(group.hasExplicitArticle());
    }

    void membership()
    {
        const RkArticlesGroupImpl group(print());
        QVERIFY(group.containsArticle(print()));
        QVERIFY(!group.containsArticle(book()));
        // An invalid article belongs to every group that has articles.
        QVERIFY(group.containsArticle(RkArticle::null()));
        // An empty group restricts nothing.
        QVERIFY(RkArticlesGroupImpl().containsArticle(book()));
        RkArticlesGroupImpl restricted;
        // A description that restricts but names no article contains nothing.
        restricted.setMinimumSize(RkSpaceMagnitude(SpaceMagnitude50), true);
        QVERIFY(restricted.effectiveArticles().isEmpty());
        QVERIFY(!restricted.containsArticle(book()));
        QVERIFY(!restricted.intersects(group));
    }

    void intersection()
    {
        const RkArticlesGroupImpl printGroup(print());
        const RkArticlesGroupImpl bookGroup(book());
        const RkArticlesGroupImpl empty;
        QVERIFY(!printGroup.intersects(bookGroup));
        QVERIFY(printGroup.intersects(empty));
        QVERIFY(empty.intersects(printGroup));
        QVERIFY(!printGroup.intersectsExplicitly(empty));
        RkArticlesGroupImpl both(print());
        both.addArticle(book());
        QVERIFY(both.intersects(bookGroup));
        QVERIFY(both.intersectsExplicitly(bookGroup));
        QCOMPARE(both.describeDifference(bookGroup), QStringLiteral("explicit intersect {1}, Implicit intersect {1}"));
        QCOMPARE(printGroup.describeDifference(bookGroup), QStringLiteral("explicit intersect {0}, Implicit intersect {0}"));
    }

    void addArticles()
    {
        RkArticlesGroupImpl group(print());
        group.addArticles(RkArticleList());
        group.addArticles(RkArticleList(print()));
        QCOMPARE(group.effectiveArticles(), set({print()}));
        group.addArticles(RkArticleList(QList<RkArticle>{slipcase(), print()}));
        QCOMPARE(group.effectiveArticles(), set({print(), slipcase()}));
        QCOMPARE(group.explicitArticles(), RkArticleList(QList<RkArticle>{std::min(print(), slipcase()),
                                                                           std::max(print(), slipcase())}));
    }

    void defaultArticleIsTheSmallest()
    {
        QCOMPARE(RkArticlesGroupImpl().defaultArticle(), RkArticle::null());
        RkArticlesGroupImpl group(print());
        group.addArticle(book());
        group.addArticle(slipcase());
        QCOMPARE(group.defaultArticle(), std::min({print(), book(), slipcase()}));
    }

    void validityAndEquality()
    {
        RkArticlesGroupImpl group;
        QVERIFY(!group.isValid());
        group.setVisibeInList(false);
        QVERIFY(group.isValid());
        QVERIFY(RkArticlesGroupImpl(print()).isValid());
        QVERIFY(RkArticlesGroupImpl(print()) == RkArticlesGroupImpl(print()));
        QVERIFY(RkArticlesGroupImpl(print()) != RkArticlesGroupImpl(book()));
        QCOMPARE(RkArticlesGroupImpl(print()).hashValue(), RkArticlesGroupImpl(book()).hashValue());
    }

    void minimumSizeAndDescription()
    {
        RkArticlesGroupImpl group(print());
        const RkIndirectArticleDescription description{RkOrientation(OrientationNone), RkArticleClass(ArticleClassBook)};
        group.setIndirectArticleDescription(description);
        QVERIFY(group.effectiveArticles().contains(book()));
        group.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(1)), false);
        const RkSpaceMagnitude first = group.indirectArticlesDescription().minimumSize();
        group.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(2)), false);
        QCOMPARE(group.indirectArticlesDescription().minimumSize(), first);
        group.setMinimumSize(RkSpaceMagnitude(RkSpaceMagnitudeEnum(2)), true);
        QCOMPARE(int(group.indirectArticlesDescription().minimumSize().value()), 2);
    }

    void spotColour()
    {
        QVERIFY(!RkArticlesGroupImpl().canHandleSpotColor());
        RkArticlesGroupImpl group(print());
        QCOMPARE(group.canHandleSpotColor(), print().spotColorFeatureAvailable());
    }

    void dumpOfADefaultGroup()
    {
        QCOMPARE(RkArticlesGroupImpl().dump(),
                 QStringLiteral("explicitArticles: (); indirectArticles: (); effectivArticles: (); is visible"));
        RkArticlesGroupImpl hidden;
        hidden.setVisibeInList(false);
        QVERIFY(hidden.dump().endsWith(QStringLiteral("is invisible")));
    }

    void templateForm()
    {
        QDomDocument document;
        QDomElement empty = document.createElement(QStringLiteral("context"));
        RkArticlesGroupImpl().toTemplates2Format(empty);
        QVERIFY(empty.firstChild().isNull());

        QDomElement element = document.createElement(QStringLiteral("context"));
        RkArticlesGroupImpl group(print());
        group.addArticle(book());
        group.toTemplates2Format(element);
        QStringList products;
        for (QDomElement e = element.firstChildElement(QStringLiteral("product")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("product")))
            products.append(e.text());
        QStringList expected;
        for (const RkArticle& article : group.explicitArticles())
            expected.append(article.orderTxtName());
        QCOMPARE(products, expected);
        QVERIFY(element.firstChildElement(QStringLiteral("orientation")).isNull());
    }
};

RK_REGISTER_TEST(TestRkArticlesGroupImpl)
#include "TestRkArticlesGroupImpl.moc"
