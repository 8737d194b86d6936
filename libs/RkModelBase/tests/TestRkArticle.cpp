#include <QDomDocument>
#include <QTest>
#include <limits>

#include "RkAPMDataBase.h"
#include "RkAPMProductChecker.h"
#include "RkArticle.h"
#include "RkArticleList.h"
#include "RkArticleTestCatalogue.h"
#include "RkProductAbstract.h"
#include "RkProductChecker.h"
#include "RkProductCheckerRegistry.h"
#include "RkTestRegistry.h"

namespace {
// A product-type checker that refuses every type.
class RefusingChecker : public RkProductChecker
{
public:
    bool isValid(const RkProductType&) override { return false; }
    RkProductCheckerType type() const override { return 4; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }
};

QDomElement newElement()
{
    static QDomDocument document;
    return document.createElement(QStringLiteral("article"));
}
} // namespace

class TestRkArticle : public QObject
{
    Q_OBJECT
    RkArticleTestCatalogue* myCatalogue = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(RkAPMDataBase::instance()->productAbstract(RkArticleId(1001)));
    }

    void cleanupTestCase() { delete myCatalogue; }

    void nullArticle()
    {
        const RkArticle& null = RkArticle::null();
        QCOMPARE(&RkArticle::null(), &null);
        QVERIFY(!null.isValid());
        QVERIFY(null.isNullArticle());
        QCOMPARE(null.orderTxtName(), QStringLiteral("UNKNOWN"));
        QCOMPARE(null.visibleName(), QStringLiteral("UNKNOWN"));
        QVERIFY(null.name().isEmpty());
        QVERIFY(null.editorName().isEmpty());
    }

    // An id the catalogue lacks: valid by number, but without any product data.
    void unknownArticleId()
    {
        const RkArticle article{RkArticleId(4711)};
        QVERIFY(article.isValid());
        QVERIFY(!article.isNullArticle());
        QVERIFY(article.name().isEmpty());
        QCOMPARE(article.orderTxtName(), QStringLiteral("UNKNOWN"));
        QVERIFY(article.orderTxtType().isEmpty());
        QCOMPARE(article.price().amount(), 0);
        QCOMPARE(article.minPrice(true).amount(), 2147483647);
        QCOMPARE(article.bestPriceCount(), std::numeric_limits<int>::max());
        QCOMPARE(article.shippingGroupId(), -1);
        QVERIFY(!article.isOrderable());
        QVERIFY(article.priceClass().isEmpty());
        QCOMPARE(article.toOrderTxt(), QStringList({QString(), QStringLiteral("DESCRIPTION=")}));
        QCOMPARE(article.productCount(), 1);
        QVERIFY(!article.canBeAddedTo(RkArticle(RkArticleId(1001))));
        QCOMPARE(article.qualityOnScaleForPPMM(10.0), -1);
        QCOMPARE(article.minimumImageAreaSize(), QSize(100, 100));
    }

    // Without a size the ratios stay finite: a square for icons, 0 for backgrounds.
    void unknownArticleHasFiniteRatios()
    {
        const RkArticle article{RkArticleId(4711)};
        QCOMPARE(article.usableSize(), QSize(0, 0));
        QCOMPARE(article.widthByHeight(), 1.0);
        QCOMPARE(article.backgroundRatio(), 0.0);
        QCOMPARE(article.optimumIconSizeSinglePage(120), QSize(120, 120));
        QCOMPARE(article.optimumIconSize(120).width(), 120);
    }

    void articleByTypeEqualsArticleById()
    {
        const RkArticle byType{RkProductType(QStringLiteral("BOOK_A4"))};
        const RkArticle byId{RkArticleId(1001)};
        QCOMPARE(byType.articleId(), 1001);
        QVERIFY(byType == byId);
        QCOMPARE(byType.hash(), byId.hash());
        QCOMPARE(byType.name(), QStringLiteral("Fotobuch A4"));
        QCOMPARE(byType.orderTxtType(), byType.orderTxtName());

        const RkArticle unknownType{RkProductType(QStringLiteral("NOPE"))};
        QVERIFY(!unknownType.isValid());
        QVERIFY(!unknownType.isNullArticle());
        QCOMPARE(unknownType.orderTxtName(), QStringLiteral("NOPE"));
    }

    void selectedVariantsAreCopiedOnWrite()
    {
        const RkArticle original{RkArticleId(1001)};
        RkArticle copy = original;
        copy.setSelectedVariants(RkArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("oak")));
        QVERIFY(original.selectedVariants().keys().isEmpty());
        QVERIFY(copy == original);
        QVERIFY(!copy.matches(original));

        copy.setSelectedVariants(RkArticleVariants());
        QCOMPARE(copy.selectedVariants().value(QStringLiteral("boxstyle")), QStringLiteral("oak"));
        copy.setSelectedVariants(RkArticleVariants(QStringLiteral("variant"), QStringLiteral("confetti")));
        QCOMPARE(copy.selectedVariants().keys(), QStringList({QStringLiteral("boxstyle"), QStringLiteral("variant")}));
        copy.setSelectedVariants(RkArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("pine")));
        QCOMPARE(copy.selectedVariants().value(QStringLiteral("boxstyle")), QStringLiteral("pine"));
    }

    void ordering()
    {
        const RkArticle book{RkArticleId(1001)};
        const RkArticle print{RkArticleId(1002)};
        QVERIFY(!(book < book));
        QVERIFY(book < print);
        QVERIFY(!(print < book));
        // Equal (empty) editor names fall back to the article ids.
        const RkArticle first{RkArticleId(4711)};
        const RkArticle second{RkArticleId(4712)};
        QVERIFY(first.nameAwareLessThan(second));
        QVERIFY(!second.nameAwareLessThan(first));
        // "Abzug 10x15" before "Fotobuch A4".
        QVERIFY(print.nameAwareLessThan(book));
        // "BOOK_A4" before "PRINT_10x15".
        QVERIFY(book.orderTxtNameAwareLessThan(print));
    }

    void projectFileAttributes()
    {
        QDomElement element = newElement();
        const RkArticle book{RkArticleId(1001)};
        book.toLqf(element);
        QCOMPARE(element.attribute(QStringLiteral("art_id")), QStringLiteral("1001"));
        QCOMPARE(element.attribute(QStringLiteral("productname")), QStringLiteral("BOOK_A4"));
        QCOMPARE(element.attribute(QStringLiteral("article_name")), QStringLiteral("Fotobuch%20A4"));

        QDomElement invalid = newElement();
        QTest::ignoreMessage(QtWarningMsg, "Konnte keine ArtikelId-Schreiben, weil der Artikel nicht existiert");
        RkArticle::null().toLqf(invalid);
        QVERIFY(!invalid.hasAttribute(QStringLiteral("art_id")));
        QCOMPARE(invalid.attribute(QStringLiteral("productname")), QStringLiteral("UNKNOWN"));
        QVERIFY(invalid.hasAttribute(QStringLiteral("article_name")));
    }

    // A photo article asks only the database's checker, so a refusing
    // product-type checker does not matter to it.
    void photoArticlesAskOnlyTheDatabase()
    {
        RkAPMProductChecker database;
        RefusingChecker refusing;
        RkProductCheckerRegistry* registry = RkProductCheckerRegistry::instance();
        registry->registerChecker(&database);
        registry->registerChecker(&refusing);
        registry->clearCaches();
        const bool print = RkArticle(RkArticleId(1002)).isDefined(7);
        const bool book = RkArticle(RkArticleId(1001)).isDefined(7);
        const bool bookByDatabase = RkArticle(RkArticleId(1001)).isDefined(1);
        const bool unknown = RkArticle(RkArticleId(4711)).isDefined(1);
        registry->unregisterChecker(&refusing);
        registry->unregisterChecker(&database);
        registry->clearCaches();
        QVERIFY(print);
        QVERIFY(!book);
        QVERIFY(bookByDatabase);
        QVERIFY(!unknown);
    }

    void pageCountOrganisation_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("storyboard");
        // The book has a page package: the definition's range applies.
        QTest::newRow("book") << 1001 << 24 << 120 << 2 << true;
        // No page package: the count is fixed to the minimum.
        QTest::newRow("print") << 1002 << 1 << 1 << 0 << false;
        // A slipcase keeps the definition's range without a page package.
        QTest::newRow("slipcase") << 1004 << 2 << 10 << 2 << true;
    }

    void pageCountOrganisation()
    {
        QFETCH(int, id);
        const RkArticle article{RkArticleId(id)};
        QTEST(article.minPages(), "minimum");
        QTEST(article.maxPages(), "maximum");
        QTEST(article.pageIncrement(), "increment");
        QTEST(article.needsStoryboard(), "storyboard");
    }

    void validPageCounts_data()
    {
        QTest::addColumn<uint>("count");
        QTest::addColumn<bool>("valid");
        QTest::newRow("minimum") << 24u << true;
        QTest::newRow("on the grid") << 26u << true;
        QTest::newRow("off the grid") << 25u << false;
        QTest::newRow("maximum") << 120u << true;
        QTest::newRow("above") << 122u << false;
        QTest::newRow("below") << 22u << false;
        QTest::newRow("huge") << 4294967294u << false;
    }

    void validPageCounts()
    {
        QFETCH(uint, count);
        QTEST(RkArticle(RkArticleId(1001)).isValidPageCount(count), "valid");
    }

    void geometryOfTheBook()
    {
        const RkArticle book{RkArticleId(1001)};
        const QSize size = book.usableSize();
        QVERIFY(size.width() > 0 && size.height() > size.width());
        QCOMPARE(book.widthByHeight(), double(size.width()) / size.height());
        QVERIFY(book.orientation().isPortrait());
        QCOMPARE(book.optimumIconSizeSinglePage(200), QSize(200, int(200 / book.widthByHeight())));
        const int margin = book.foldSafetyMargin();
        const RkArticle copy = book;
        QCOMPARE(copy.foldSafetyMargin(), margin);
        QCOMPARE(book.foldSafetyMargin(), margin);
    }

    void orderText()
    {
        const QStringList lines = RkArticle(RkArticleId(1001)).toOrderTxt();
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.first(), QStringLiteral("[BOOK]"));
        QCOMPARE(lines.last(), QStringLiteral("DESCRIPTION=Fotobuch A4"));
    }

    void classification()
    {
        // The description names the class of the book; the frame has no
        // description and takes the definition's class.
        QVERIFY(RkArticle(RkArticleId(1001)).hasArticleClass(RkArticleClass(ArticleClassBook)));
        const RkArticle frame{RkArticleId(1003)};
        QCOMPARE(frame.articleClass().value(), RkAPMObjects::instance()->articleDefinition(RkArticleId(1003)).articleClass().value());
        QVERIFY(frame.articleClass().value() != ArticleClassNone);
    }

    void dependentArticles()
    {
        const RkArticle book{RkArticleId(1001)};
        QCOMPARE(book.findPagePackage().articleId(), 2001);
        QVERIFY(book.hasAddOrRemoveScenesButtons());
        QVERIFY(book.canHaveAddOns());
        QCOMPARE(book.requiredAddOns().size(), 1);
        QCOMPARE(book.requiredAddOns().first().articleId(), 2001);
        const RkArticle print{RkArticleId(1002)};
        QVERIFY(!print.findPagePackage().isValid());
        QVERIFY(!print.hasAddOrRemoveScenesButtons());
        // Linked ids that the catalogue lacks (0) are left out.
        const RkArticleList masters = RkArticle(RkArticleId(2001)).masterArticles();
        QCOMPARE(masters.size(), 1);
        QCOMPARE(masters.first().articleId(), 1001);
        QVERIFY(RkArticle(RkArticleId(2001)).canBeAddedTo(book));
        QVERIFY(!RkArticle(RkArticleId(2001)).canBeAddedTo(print));
    }

    void qrCodePriceNamesTheCheapestVideo()
    {
        const QString text = RkArticle(RkArticleId(1001)).describeQrCodePrice();
        QVERIFY2(text.startsWith(QStringLiteral("Video 1 Jahr ab ")), qPrintable(text));
        QVERIFY(RkArticle(RkArticleId(1002)).describeQrCodePrice().isEmpty());
    }

    // A dependent article without a price does not enter the sum.
    void pricesOfDependentArticles()
    {
        const RkArticle book{RkArticleId(1001)};
        QCOMPARE(book.priceOfDependendArticle(RkPriceClass::create(QStringLiteral("VID1"))).amount(), 900);
        QCOMPARE(book.priceOfDependendArticle(RkPriceClass::create(QStringLiteral("NONE"))).amount(), 0);
        RkPriceClassSet set;
        set << RkPriceClass::create(QStringLiteral("VID1")) << RkPriceClass::create(QStringLiteral("VID2"))
            << RkPriceClass::create(QStringLiteral("NOPRICE"));
        QCOMPARE(book.priceOfDependendArticles(set).amount(), 2400);
    }

    void predicatesByOrderTextName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("moneyGift");
        QTest::addColumn<bool>("streetMap");
        QTest::addColumn<bool>("advWithPoster");
        QTest::addColumn<bool>("plannerA3");
        QTest::newRow("money gift") << "MNG1" << true << false << false << false;
        QTest::newRow("street map") << "MLFP509" << false << true << false << false;
        QTest::newRow("advent with poster") << "ADV32" << false << false << true << false;
        QTest::newRow("planner") << "CAL13" << false << false << false << true;
        QTest::newRow("case matters") << "mng1" << false << false << false << false;
        QTest::newRow("other") << "ADV3" << false << false << false << false;
    }

    void predicatesByOrderTextName()
    {
        QFETCH(QString, name);
        const RkArticle article{RkProductType(name)};
        QTEST(article.isMoneyGift(), "moneyGift");
        QTEST(article.isStreetMapPoster(), "streetMap");
        QTEST(article.isADVWithPoster(), "advWithPoster");
        QTEST(article.isAnnualPlannerA3(), "plannerA3");
        QFETCH(bool, advWithPoster);
        QVERIFY(article.isValidOnlyOnceBookableAddOnTemplatePage(0));
        QCOMPARE(article.isValidOnlyOnceBookableAddOnTemplatePage(1), advWithPoster);
        QVERIFY(!article.isValidOnlyOnceBookableAddOnTemplatePage(2));
    }

    void debugOutput()
    {
        QTest::ignoreMessage(QtDebugMsg, "Article: 1001 BOOK_A4");
        qDebug() << RkArticle(RkArticleId(1001));
    }
};

RK_REGISTER_TEST(TestRkArticle)
#include "TestRkArticle.moc"
