#include <QTemporaryDir>
#include <QTest>

#include "RkArticleTestCatalogue.h"
#include "RkTemplateCompatibilityManager.h"
#include "RkTestRegistry.h"

// Articles that share their templates: the groups of the file, expanding a
// template's articles to their groups and compressing them to one per group.
class TestRkTemplateCompatibility : public QObject
{
    Q_OBJECT

    RkArticleTestCatalogue* myCatalogue = nullptr;
    QTemporaryDir myDir;
    RkTemplateCompatibilityManager* myManager = nullptr;

    static RkArticle named(const char* name) { return RkArticle::createFromOrderTxtName(QString::fromLatin1(name)); }
    static RkArticle a() { return named("BOOK_A4"); }
    static RkArticle b() { return named("PRINT_10x15"); }
    static RkArticle c() { return named("SLIPCASE_A4"); }
    static RkArticle d() { return named("FRAME_30x40"); }
    static RkArticleList list(std::initializer_list<RkArticle> articles) { return RkArticleList(QList<RkArticle>(articles)); }
    static RkArticle x() { return RkArticle::createFromArticleId(RkArticleId(2001)); }

private Q_SLOTS:
    void initTestCase()
    {
        myCatalogue = new RkArticleTestCatalogue;
        QVERIFY(myCatalogue->isValid());
        QVERIFY(a().isValid() && b().isValid() && c().isValid() && d().isValid());
        QVERIFY(x() != a() && x() != b() && x() != c() && x() != d());
        const QString path = myDir.filePath(QStringLiteral("compatibility.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<compatibility>"
                   "<group><item>BOOK_A4</item><item>PRINT_10x15</item><item>SLIPCASE_A4</item></group>"
                   "<comment><item>FRAME_30x40</item></comment>"
                   "<group><item>SLIPCASE_A4</item><item>FRAME_30x40</item></group>"
                   "</compatibility>");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, "skipping Duplicate \"SLIPCASE_A4\"");
        myManager = new RkTemplateCompatibilityManager(path);
    }
    void cleanupTestCase()
    {
        delete myManager;
        delete myCatalogue;
    }

    void expandList_data()
    {
        QTest::addColumn<RkArticleList>("given");
        QTest::addColumn<RkArticleList>("expected");
        QTest::newRow("member of the first group") << list({b()}) << list({b(), a(), c()});
        QTest::newRow("in no group") << list({x()}) << list({x()});
        // The slipcase belongs to the first group only; the frame's group still names it.
        QTest::newRow("second group") << list({d()}) << list({d(), c()});
        QTest::newRow("doubles stay") << list({x(), x()}) << list({x(), x()});
        QTest::newRow("empty") << RkArticleList() << RkArticleList();
    }
    void expandList()
    {
        QFETCH(RkArticleList, given);
        QFETCH(RkArticleList, expected);
        QCOMPARE(myManager->expandToCompatible(given), expected);
    }

    void expandSet()
    {
        QVERIFY(myManager->expandToCompatible(RkEmptyMeansAllSet<RkArticle>()).isEmpty());
        QCOMPARE(myManager->expandToCompatible(RkEmptyMeansAllSet<RkArticle>{b()}),
                 (RkEmptyMeansAllSet<RkArticle>{a(), b(), c()}));
        QCOMPARE(myManager->expandToCompatible(RkEmptyMeansAllSet<RkArticle>{x()}), RkEmptyMeansAllSet<RkArticle>{x()});
    }

    void compress()
    {
        QCOMPARE(myManager->compressCompatible(list({b(), a(), c(), x(), x()})), list({b(), x(), x()}));
        QCOMPARE(myManager->compressCompatible(list({d(), c(), a()})), list({d(), c()}));
    }

    void missingFileGivesAnEmptyTable()
    {
        const RkTemplateCompatibilityManager empty(myDir.filePath(QStringLiteral("none.xml")));
        QCOMPARE(empty.expandToCompatible(list({b()})), list({b()}));
        QCOMPARE(empty.compressCompatible(list({b(), a()})), list({b(), a()}));
    }
};


RK_REGISTER_TEST(TestRkTemplateCompatibility)
#include "TestRkTemplateCompatibility.moc"
