#include <QTest>

#include "RkArticle.h"
#include "RkArticleTestCatalogue.h"
#include "RkConfiguredArticleVariant.h"
#include "RkTestRegistry.h"

// Variants, spot colours and the dialogs' texts of articles that the
// variant registry knows nothing about.
class TestRkArticleVariantsAndTexts : public QObject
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

    void articleWithoutVariants()
    {
        RkArticle book = article(1001);
        QVERIFY(!book.hasVariants(RkPriceClass()));
        QVERIFY(!book.hasMultipleVariants(RkPriceClass()));
        QVERIFY(!book.hasVariantWithKey(QStringLiteral("boxstyle")));
        QVERIFY(!book.hasVariant(RkArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("oak"))));
        QCOMPARE(book.variantsKeyName(RkPriceClass()), RkConfiguredArticleVariant().keyName());
        book.setSelectedVariants(RkArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("oak")));
        QVERIFY(book.selectedVariantsVisibleName().isEmpty());
        // Without an editor name of the variant the article's own name is shown.
        QCOMPARE(book.selectedVariantsEditorName(), QStringLiteral("Fotobuch A4"));
        QVERIFY(!book.selectedVariantIsNotAccountable());
    }

    // Without own box styles and without exactly one art-print box add-on
    // there is no box article.
    void artPrintBox()
    {
        const RkArticle box = article(1001).artPrintBoxArticle();
        QVERIFY(box.isNullArticle());
        QVERIFY(!article(1001).doNotDeclareVariantTemplates());
    }

    void spotColours()
    {
        const QList<RkSpotColor> colours = article(1001).availableSpotColors();
        QVERIFY(!colours.isEmpty());
        QCOMPARE(colours.last().value(), SpotColorNone);
        QVERIFY(!article(1001).spotColorFeatureAvailable());
        QCOMPARE(article(1001).priceOfDependendArticles(QList<RkSpotColor>{RkSpotColor(SpotColorGoldFoil)}).amount(), 0);
    }

    void longDescriptions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("start");
        QTest::newRow("slipcase") << 1004 << "Ideale Ergänzung für Ihre Geschichte";
        QTest::newRow("video") << 2101 << "Wählen Sie hier die Laufzeit";
        QTest::newRow("book") << 1001 << "";
        QTest::newRow("frame strip") << 2201 << "";
    }

    void longDescriptions()
    {
        QFETCH(int, id);
        QFETCH(QString, start);
        const QString text = article(id).longDescription(RkConfiguredArticleVariant());
        if (start.isEmpty())
            QVERIFY2(text.isEmpty(), qPrintable(text));
        else
            QVERIFY2(text.startsWith(start), qPrintable(text));
    }

    void priceListCategoryOfABook()
    {
        const QString category = article(1001).priceListCategory();
        QVERIFY2(category.contains(QLatin1Char('/')) && category.contains(QStringLiteral(", ")), qPrintable(category));
    }
};

RK_REGISTER_TEST(TestRkArticleVariantsAndTexts)
#include "TestRkArticleVariantsAndTexts.moc"
