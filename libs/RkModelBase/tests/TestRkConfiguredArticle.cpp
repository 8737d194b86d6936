#include <QTest>

#include "RkConfiguredArticle.h"
#include "RkLegacyArticle.h"
#include "RkTestRegistry.h"

// Products whose size the customer sets are printed at the configured size;
// discontinued products are rewritten to their replacement.
class TestRkConfiguredArticle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void customSize_data()
    {
        QTest::addColumn<QSize>("given");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QSize>("reported");
        QTest::newRow("landscape") << QSize(300, 200) << true << QSize(300, 200);
        QTest::newRow("portrait turns") << QSize(200, 300) << true << QSize(300, 200);
        QTest::newRow("square") << QSize(250, 250) << true << QSize(250, 250);
        QTest::newRow("zero") << QSize(0, 0) << true << QSize(0, 0);
        QTest::newRow("default size") << QSize() << false << QSize(-1, -1);
        QTest::newRow("negative width") << QSize(-1, 300) << false << QSize(-1, 300);
        QTest::newRow("negative height") << QSize(300, -5) << false << QSize(300, -5);
    }
    void customSize()
    {
        QFETCH(QSize, given);
        QFETCH(bool, custom);
        QFETCH(QSize, reported);
        const RkArticle plain;
        const RkConfiguredArticle configured(plain, given);
        QCOMPARE(configured.hasCustomSize(), custom);
        QCOMPARE(configured.articleCustomSize(), reported);
        const RkPageType pageTypes[] = {RkPageType(QStringLiteral("normalpage")), RkPageType(QStringLiteral("cover"))};
        for (const RkPageType& pageType : pageTypes) {
            // Read through the base class, as the size texts and converters do.
            const RkArticle& asArticle = configured;
            if (custom)
                QCOMPARE(asArticle.usablePrintSize(pageType, 3), reported);
            else
                QCOMPARE(asArticle.usablePrintSize(pageType, 3), plain.usablePrintSize(pageType, 3));
        }
    }

    void plainCopyLosesTheCustomSize()
    {
        const RkArticle plain;
        const RkConfiguredArticle configured(plain, QSize(123, 45));
        const RkPageType normal(QStringLiteral("normalpage"));
        QCOMPARE(configured.article().usablePrintSize(normal, 0), plain.usablePrintSize(normal, 0));
        QVERIFY(configured.article() == plain);
        const RkArticle sliced = configured;
        QCOMPARE(sliced.usablePrintSize(normal, 0), plain.usablePrintSize(normal, 0));
    }

    void undescribedLegacyProductHasNoRewrite()
    {
        const RkLegacyArticle legacy(RkArticle::createFromProductType(RkProductType(QStringLiteral("no_such_product"))));
        QCOMPARE(int(legacy.conversionStrategy().value()), 0);
        QVERIFY(legacy.replacedByArticle() == RkArticle::createFromProductType(RkProductType()));
    }
};

RK_REGISTER_TEST(TestRkConfiguredArticle)
#include "TestRkConfiguredArticle.moc"
