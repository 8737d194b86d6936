#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkInitializer.h"
#include "RkProductCheckerRegistry.h"
#include "RkProductPropertiesInitializer.h"
#include "RkProductTypeConfigRegistry.h"
#include "RkProductTypeConfigRegistryAbstract.h"
#include "RkProductTypeDescription.h"
#include "RkProductTypeDescriptionReader.h"
#include "RkTestRegistry.h"

namespace {
// A registry over two folders of the test, the first one winning.
class FolderRegistry : public RkProductTypeConfigRegistryAbstract
{
public:
    FolderRegistry(const QString& first, const QString& second) : myFolders{QDir(first), QDir(second)} { load(); }
    QList<QDir> supervisedDirs() const override { return myFolders; }

private:
    QList<QDir> myFolders;
};

void writeProduct(const QString& folder, const QString& file, const QString& attributes,
                  const QString& children = QString())
{
    QFile out(folder + QLatin1Char('/') + file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<products><product %1>%2</product></products>").arg(attributes, children).toUtf8());
}

class RejectingChecker : public RkProductChecker
{
public:
    explicit RejectingChecker(const RkProductType& rejected) : myRejected(rejected) {}
    bool isValid(const RkProductType& type) override { return type != myRejected; }
    RkProductCheckerType type() const override { return 1; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }

private:
    RkProductType myRejected;
};
} // namespace

class TestRkProductTypeRegistry : public QObject
{
    Q_OBJECT
    QTemporaryDir myWritable;
    QTemporaryDir myInstalled;

private Q_SLOTS:
    void init()
    {
        for (QTemporaryDir* dir : {&myWritable, &myInstalled})
            for (const QString& file : QDir(dir->path()).entryList(QDir::Files))
                QFile::remove(dir->filePath(file));
        writeProduct(myInstalled.path(), "alb12.xml", "name='ALB12' class='book' binding='HARDCOVER'",
                     "<pages>fullcover,spine,normalpages</pages><productionnumbering>2,3,1</productionnumbering>");
        writeProduct(myInstalled.path(), "card.xml", "name='CARD1' class='card' binding='GIFT'");
        writeProduct(myInstalled.path(), "poster.XML", "name='PST1' class='deko' binding='canvas'",
                     "<classification cm='60x40' group='Leinwand'/>");
        writeProduct(myWritable.path(), "alb12-new.xml", "name='ALB12' class='book' binding='SOFTCOVER'");
        QFile text(myInstalled.filePath("notes.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("<products><product name='TXT1' class='book' binding='HARDCOVER'/></products>");
    }

    void writableFolderWins()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        QCOMPARE(registry.description(RkProductType("ALB12"))->coverType().value(), CoverTypeSoftcover);
        QVERIFY(registry.exists(RkProductType("PST1")));
        QVERIFY(!registry.exists(RkProductType("TXT1")));
        QCOMPARE(registry.allProducts().size(), 3);
    }

    void unknownTypesGetTheVoidDescription()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        const RkProductType unknown("NOPE");
        QCOMPARE(registry.description(unknown), registry.voidDescription());
        QVERIFY(!registry.exists(unknown));
        QVERIFY(registry.articleClass(unknown).isNull());
        QCOMPARE(registry.pageTypes(unknown, 9).size(), 1);
        QVERIFY(!registry.firstValidProduct(RkProductTypeList::buildFromCSV("NOPE,NADA")).isValid());
        QCOMPARE(registry.firstValidProduct(RkProductTypeList::buildFromCSV("NOPE,CARD1")).toString(),
                 QStringLiteral("CARD1"));
    }

    void secondLoadOnlyAdds()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        const RkProductTypeDescription* before = registry.description(RkProductType("CARD1"));
        writeProduct(myInstalled.path(), "card.xml", "name='CARD1' class='card' binding='HARDCOVER'");
        writeProduct(myInstalled.path(), "cal.xml", "name='CAL5' class='normal_calendar' binding='CALENDAR_SIMPLEX'");
        registry.load();
        QVERIFY(registry.exists(RkProductType("CAL5")));
        QCOMPARE(registry.description(RkProductType("CARD1")), before);
        QCOMPARE(registry.description(RkProductType("CARD1"))->coverType().value(), CoverTypeGift);
    }

    // Reloading swaps a new map in; readers on other threads keep working with
    // descriptions that stay valid.
    void readingWhileReloading()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        QThread* reader = QThread::create([&] {
            while (!stop) {
                if (!registry.exists(RkProductType("ALB12")))
                    ++wrong;
                registry.allProducts();
            }
        });
        reader->start();
        for (int i = 0; i < 20; ++i) {
            writeProduct(myInstalled.path(), QStringLiteral("new%1.xml").arg(i),
                         QStringLiteral("name='NEW%1' class='card' binding='GIFT'").arg(i));
            registry.load();
        }
        stop = true;
        QVERIFY(reader->wait(20000));
        delete reader;
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(registry.allProducts().size(), 23);
    }

    void findProducts()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        QVERIFY(registry.findProducts({}, {}).isEmpty());
        const auto cards = registry.findProducts({RkArticleClass(ArticleClassCard)}, {});
        QCOMPARE(cards.size(), 1);
        QVERIFY(cards.contains(RkProductType("CARD1")));
        QCOMPARE(registry.findProducts({}, {RkCoverType(CoverTypeCanvas), RkCoverType(CoverTypeSoftcover)}).size(), 2);
        QVERIFY(registry.hasArticleClass(RkProductType("ALB12"), RkArticleClass(RkArticleClassEnum(1 | 8))));
        QCOMPARE(registry.findAllIn(RkProductClassificationGroup("Leinwand")).size(), 1);
        QCOMPARE(registry.createProductClassifationManager(RkArticleClass(ArticleClassDeko))
                     .classificationName(RkProductType("PST1"), RkDistanceUnit(UNIT_CM)),
                 QStringLiteral("60x40"));
    }

    void pageFileOrder()
    {
        QFile::remove(myWritable.filePath("alb12-new.xml"));
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        QCOMPARE(registry.sortPageFileNameListInInternOrder(RkProductType("ALB12"), {"a", "b", "c"}),
                 QStringList({"c", "a", "b"}));
        QCOMPARE(registry.sortPageFileNameListInInternOrder(RkProductType(), {"b", "a"}), QStringList({"b", "a"}));
        QCOMPARE(registry.sortPageFileNameListInInternOrder(RkProductType("CARD1"), {"x", "y", "z"}),
                 QStringList({"x", "y", "z"}));
    }

    void availableProductsAskTheCheckers()
    {
        FolderRegistry registry(myWritable.path(), myInstalled.path());
        RejectingChecker database(RkProductType("CARD1"));
        RkProductCheckerRegistry::instance()->registerChecker(&database);
        RkProductCheckerRegistry::instance()->registerChecker(&registry);
        const RkProductTypeList available = registry.allAvailableProducts();
        RkProductCheckerRegistry::instance()->unregisterChecker(&database);
        RkProductCheckerRegistry::instance()->unregisterChecker(&registry);
        QCOMPARE(available.size(), 2);
        QVERIFY(!available.contains(RkProductType("CARD1")));
        QCOMPARE(registry.type(), 4);
        QVERIFY(registry.isValidBoxStyle(RkProductType("CARD1"), RkArticleVariants("boxstyle", "x")));
    }

    // The library's set-up makes the registry of current products the checker
    // of kind 4: a type without a description is then no longer available.
    void setupRegistersTheRegistryAsChecker()
    {
        const RkProductType unknown("NOPE42");
        RkProductCheckerRegistry* checkers = RkProductCheckerRegistry::instance();
        QVERIFY(checkers->isValid(unknown, 4));
        RkInitializerAbstract* initializer = nullptr;
        for (RkInitializerAbstract* registered : RkInitializer::instance()->registeredInitializers())
            if (dynamic_cast<RkProductPropertiesInitializer*>(registered))
                initializer = registered;
        QVERIFY(initializer);
        initializer->setup(0);
        QVERIFY(!checkers->isValid(unknown, 4));
        QVERIFY(checkers->isValid(unknown, 1));
        checkers->unregisterChecker(RkProductTypeConfigRegistry::instance());
    }

    void readerWarnsAboutBrokenFiles()
    {
        QFile broken(myInstalled.filePath("broken.xml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<products><product name='X'");
        broken.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not open .*broken.xml"));
        const auto read = RkProductTypeDescriptionReader(QDir(myInstalled.path())).readDir();
        QCOMPARE(read.size(), 3);
        qDeleteAll(read);
    }
};

RK_REGISTER_TEST(TestRkProductTypeRegistry)
#include "TestRkProductTypeRegistry.moc"
