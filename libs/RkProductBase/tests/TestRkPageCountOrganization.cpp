#include <QDomDocument>
#include <QMutex>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkPageCountOrganization.h"
#include "RkPageCountOrganizationListModel.h"
#include "RkPageOrganizationCalculator.h"
#include "RkFontSizeManager.h"
#include "RkPageOrganizationManager.h"
#include "RkSpineConfig.h"
#include "RkTestRegistry.h"

namespace {
// How long a test waits for a thread that should already be done; a deadlock
// shows as a thread that does not finish.
constexpr int ThreadWaitMs = 20000;

RkPageCountOrganization rule(int minimum, int maximum, int increment)
{
    return RkPageCountOrganization(RkIntRange(minimum, maximum), increment);
}

QDomElement parse(QDomDocument& document, const QString& xml)
{
    document.setContent(xml);
    return document.documentElement();
}

// Stands in for the article database's calculator: answers 24 to 96 in steps of
// 4, counts its calls and notes its own deletion.
class CountingCalculator : public RkPageOrganizationCalculator
{
public:
    explicit CountingCalculator(std::atomic<bool>* deleted = nullptr) : myDeleted(deleted) {}
    ~CountingCalculator() override
    {
        if (myDeleted)
            *myDeleted = true;
    }
    RkPageCountOrganization createPageOrganization(const RkProductType&) override
    {
        ++calls;
        return rule(24, 96, 4);
    }
    std::atomic<int> calls{0};

private:
    std::atomic<bool>* myDeleted;
};

// Takes the "database" lock while it computes, as the real calculator does.
class LockingCalculator : public RkPageOrganizationCalculator
{
public:
    RkPageCountOrganization createPageOrganization(const RkProductType&) override
    {
        ++calls;
        entered.release();
        otherHoldsDatabase.acquire();
        QMutexLocker lock(&databaseMutex);
        return rule(10, 20, 2);
    }
    QMutex databaseMutex;
    QSemaphore entered;
    QSemaphore otherHoldsDatabase;
    std::atomic<int> calls{0};
};
} // namespace

Q_DECLARE_METATYPE(RkPageCountOrganization)

class TestRkPageCountOrganization : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { RkPageOrganizationManager::instance()->setCalculator(nullptr); }

    void readFromProductData_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<RkPageCountOrganization>("expected");
        QTest::newRow("steps") << "<p pages='24' max_pages='96' page_step='4'/>" << rule(24, 96, 4);
        QTest::newRow("pieces") << "<p pages='24' max_pages='96' page_step='4' pieces='2'/>" << rule(48, 192, 4);
        QTest::newRow("nothing") << "<p/>" << rule(1, 1, 0);
        QTest::newRow("no number") << "<p pages='x'/>" << rule(0, 0, 0);
    }
    void readFromProductData()
    {
        QFETCH(QString, xml);
        QFETCH(RkPageCountOrganization, expected);
        QDomDocument document;
        QCOMPARE(RkPageCountOrganization::createFromProductsXML(parse(document, xml)), expected);
    }

    void pictureBoxDefaults()
    {
        QDomDocument document;
        QCOMPARE(RkPageCountOrganization::createFromProductsXMLForPictureBox(parse(document, "<p pieces='3'/>")),
                 rule(1, 30, 1));
    }

    void queries()
    {
        const RkPageCountOrganization book = rule(24, 96, 4);
        QVERIFY(book.isValid());
        QVERIFY(book.isConsistent());
        QVERIFY(!book.isValidPageCount(26));
        QVERIFY(book.isValidPageCount(28));
        QCOMPARE(book.countPackages(30), 1);
        QCOMPARE(book.numberOfPackages(), 19);
        QCOMPARE(book.pagesWithNExtraPackages(2), 32);
        QCOMPARE(book.minPagesWithPano(), 32);
        QCOMPARE(book.adaptedTo(30), rule(32, 96, 4));
        QCOMPARE(book.adaptedTo(20), book);
        QCOMPARE(book.clone(true), rule(24, 24, 4));
        QCOMPARE(book.dump(), QStringLiteral("min: 24; max: 96; increment: 4"));
        RkPageCountOrganization shifted = book;
        QCOMPARE(shifted -= 4, rule(20, 92, 4));
        QCOMPARE(shifted -= 20, rule(20, 92, 4));
        QVERIFY(rule(1, 1, 0).isValid());
        QVERIFY(rule(1, 1, 0).isOnePageProduct());
        QVERIFY(!rule(0, 0, 0).isValid());
        QVERIFY(!rule(10, 20, 0).isValid());
        QVERIFY(!rule(30, 20, 2).isValid());
        QVERIFY(rule(24, 98, 4).isValid());
        QVERIFY(!rule(24, 98, 4).isConsistent());
    }

    void constrain_data()
    {
        QTest::addColumn<RkPageCountOrganization>("organization");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("result");
        QTest::newRow("between steps goes up") << rule(24, 96, 4) << 25 << 28;
        QTest::newRow("valid stays") << rule(24, 96, 4) << 28 << 28;
        QTest::newRow("below") << rule(24, 96, 4) << 10 << 24;
        QTest::newRow("above") << rule(24, 96, 4) << 200 << 96;
        QTest::newRow("no increment") << rule(1, 1, 0) << 1 << 1;
        // Rounding up must not pass a maximum that is itself no valid count.
        QTest::newRow("maximum no valid count") << rule(40, 120, 6) << 120 << 118;
        QTest::newRow("just below such a maximum") << rule(24, 98, 4) << 97 << 96;
    }
    void constrain()
    {
        QFETCH(RkPageCountOrganization, organization);
        QFETCH(int, wanted);
        QFETCH(int, result);
        QCOMPARE(organization.constrain(wanted), result);
        QVERIFY(organization.constrain(wanted) <= organization.maxPages());
    }

    void listModel()
    {
        RkPageCountOrganizationListModel photos(true);
        photos.setPageOrganization(rule(1, 30, 1));
        QCOMPARE(photos.rowCount(), 30);
        QCOMPARE(photos.data(photos.index(0, 0)).toString(), QStringLiteral("1 Fotos"));
        QCOMPARE(photos.data(photos.index(29, 0)).toString(), QStringLiteral("30 Fotos"));
        QVERIFY(!photos.data(photos.index(0, 0), Qt::EditRole).isValid());
        QCOMPARE(photos.indexForPages(5), 4);
        RkPageCountOrganizationListModel pages(false);
        pages.setPageOrganization(rule(24, 96, 4));
        QCOMPARE(pages.data(pages.index(1, 0)).toString(), QStringLiteral("28 Seiten"));
        QCOMPARE(pages.highestValue(), 96);
        QCOMPARE(pages.lowestValue(), 24);
        // An inverted rule offers no count rather than a negative number of rows.
        pages.setPageOrganization(rule(50, 20, 2));
        QCOMPARE(pages.rowCount(), 0);
    }

    void managerCachesPerProductType()
    {
        auto* calculator = new CountingCalculator;
        RkPageOrganizationManager* manager = RkPageOrganizationManager::instance();
        manager->setCalculator(calculator);
        const RkProductType type(QStringLiteral("ALB12"));
        QCOMPARE(manager->organization(type), rule(24, 96, 4));
        QCOMPARE(manager->pageCountOrganzation(type), rule(24, 96, 4));
        QCOMPARE(calculator->calls.load(), 1);
        manager->clearCache();
        manager->organization(type);
        QCOMPARE(calculator->calls.load(), 2);
    }

    void managerReplacesCalculator()
    {
        std::atomic<bool> firstDeleted{false};
        auto* first = new CountingCalculator(&firstDeleted);
        RkPageOrganizationManager* manager = RkPageOrganizationManager::instance();
        manager->setCalculator(first);
        manager->organization(RkProductType(QStringLiteral("CAL1")));
        // Installing the installed calculator again keeps it alive and only clears.
        manager->setCalculator(first);
        QVERIFY(!firstDeleted);
        manager->organization(RkProductType(QStringLiteral("CAL1")));
        QCOMPARE(first->calls.load(), 2);
        auto* second = new CountingCalculator;
        manager->setCalculator(second);
        QVERIFY(firstDeleted);
        manager->organization(RkProductType(QStringLiteral("CAL1")));
        QCOMPARE(second->calls.load(), 1);
    }

    void managerWithoutCalculator()
    {
        RkPageOrganizationManager* manager = RkPageOrganizationManager::instance();
        manager->setCalculator(nullptr);
        QCOMPARE(manager->organization(RkProductType(QStringLiteral("ALB1"))), RkPageCountOrganization());
        QCOMPARE(manager->createPageOrganization(RkProductType(QStringLiteral("ALB1"))), RkPageCountOrganization());
    }

    // The database clears the cache under its own lock while a rule is being
    // computed under that same lock: both must finish.
    void clearingWhileComputingDoesNotDeadlock()
    {
        auto* calculator = new LockingCalculator;
        RkPageOrganizationManager* manager = RkPageOrganizationManager::instance();
        manager->setCalculator(calculator);
        const RkProductType type(QStringLiteral("ALB77"));

        RkPageCountOrganization computed;
        QThread* asking = QThread::create([&] { computed = manager->organization(type); });
        QThread* clearing = QThread::create([&] {
            calculator->entered.acquire();
            QMutexLocker lock(&calculator->databaseMutex);
            calculator->otherHoldsDatabase.release();
            manager->clearCache();
        });
        asking->start();
        clearing->start();
        QVERIFY(clearing->wait(ThreadWaitMs));
        QVERIFY(asking->wait(ThreadWaitMs));
        delete asking;
        delete clearing;
        QCOMPARE(computed, rule(10, 20, 2));

        // The rule was computed before the clearing, so it was not cached.
        calculator->otherHoldsDatabase.release();
        QCOMPARE(manager->organization(type), rule(10, 20, 2));
        QCOMPARE(calculator->calls.load(), 2);
        calculator->otherHoldsDatabase.release();
        QCOMPARE(manager->organization(type), rule(10, 20, 2));
        QCOMPARE(calculator->calls.load(), 2);
    }

    void spineWidths_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("width");
        QTest::newRow("26") << 26 << 70.0;
        QTest::newRow("29") << 29 << 70.0;
        QTest::newRow("30") << 30 << 75.0;
        QTest::newRow("33") << 33 << 75.0;
        QTest::newRow("40") << 40 << 85.0;
        QTest::newRow("below minimum") << 10 << 70.0;
    }
    void spineWidths()
    {
        QFETCH(int, pages);
        QFETCH(double, width);
        QDomDocument document;
        const RkSpineConfig spine = RkSpineConfig::createFromProductsXML(
            parse(document, "<product pages='26' max_pages='100' page_step='2'><composition units='mm'>"
                            "<spine packages_per_block='2' base_width='5' block_width='0.5' additional_width='1'/>"
                            "</composition></product>"));
        QCOMPARE(spine.spineWidth(pages).value(RkDistanceUnit(UNIT_PIXEL)), width);
        QCOMPARE(spine.coverReduceSize(), 10);
        QVERIFY(spine.isValid());
    }

    void spineReading()
    {
        QDomDocument document;
        const auto width = [&](const QString& xml) {
            return RkSpineConfig::createFromProductsXML(parse(document, xml)).spineWidth(50).value(
                RkDistanceUnit(UNIT_PIXEL));
        };
        QCOMPARE(width("<p><composition units='cm'><spine base_width='0.5'/></composition></p>"), 50.0);
        QCOMPARE(width("<p><composition units='furlong'><spine base_width='0.5'/></composition></p>"), 50.0);
        QCOMPARE(width("<p><composition><spine base_width='0.5'/></composition></p>"), 5.0);
        QCOMPARE(width("<p/>"), 0.0);
        const RkSpineConfig quarter = RkSpineConfig::createFromProductsXML(
            parse(document, "<p><composition><spine additional_width='1.75'/></composition></p>"));
        QCOMPARE(quarter.coverReduceSize(), 17);
    }

    void spineEquality()
    {
        const RkSpineConfig a(rule(24, 96, 4), 2, RkDistance(5, UNIT_MM), RkDistance(1, UNIT_MM), RkDistance(1, UNIT_MM));
        const RkSpineConfig b(rule(24, 96, 4), 2, RkDistance(50 * (1 + 1e-13), UNIT_PIXEL), RkDistance(1, UNIT_MM),
                              RkDistance(1, UNIT_MM));
        const RkSpineConfig c(rule(24, 96, 4), 2, RkDistance(5, UNIT_MM), RkDistance(1, UNIT_MM),
                              RkDistance(10 * (1 + 1e-13), UNIT_PIXEL));
        QVERIFY(a == b);
        QVERIFY(a != c);
    }

    void spineFontSize()
    {
        const RkSpineConfig narrow(rule(24, 96, 4), 0, RkDistance(0.1, UNIT_MM), RkDistance(), RkDistance());
        const QList<int> sizes = RkFontSizeManager::instance()->defaultFontSizes();
        QCOMPARE(narrow.spineMaxFontHeigth(24, QString()), sizes.first());
        const RkSpineConfig wide(rule(24, 96, 4), 0, RkDistance(50, UNIT_MM), RkDistance(), RkDistance());
        const int fitting = wide.spineMaxFontHeigth(24, QString());
        QVERIFY(fitting > sizes.first());
        QVERIFY(sizes.contains(fitting));
    }
};

RK_REGISTER_TEST(TestRkPageCountOrganization)
#include "TestRkPageCountOrganization.moc"
