#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkKeyAccountFileTimeStampManager.h"
#include "RkResourceFile.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

using RkTestHelpers::writeFile;

class TestRkKeyAccountFileTimeStampManager : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

    // The data set file of a partner number in the shipped resource folder.
    QString dataSetPath(const QString& keyword, int keyAccount) const
    {
        return myResources.path() + "/" + RkResourceFile(RESOURCE_FILE_PRICES).subPath() + "/" + keyword + "-"
            + QString::number(keyAccount) + "-2.3.xml";
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(writeFile(myResources.filePath("config/keyaccount.xml"), "<c><keyAccount>100</keyAccount></c>"));
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
        // Created here, in the main thread, before the files are read from workers.
        QVERIFY(RkResourceFile(RESOURCE_FILE_PRICES).subPath().startsWith("locales/"));
        RkVersionConfig::instance();
        RkKeyAccount::instance()->keyAccountId();

        QVERIFY(writeFile(dataSetPath("prices", 100), "<prices timestamp=\"2024-05-06T07:08:09\"/>"));
        QVERIFY(writeFile(dataSetPath("terms", 100), "<terms/>"));
        QVERIFY(writeFile(dataSetPath("orderingdetails", 100), "<o timestamp=\"last week\"/>"));
        QVERIFY(writeFile(dataSetPath("resources", 100), "<broken"));
        QVERIFY(writeFile(dataSetPath("generickeyaccounts", 100), "<g timestamp=\"2023-01-02T03:04:05Z\"/>"));
        QVERIFY(writeFile(dataSetPath("prices", 200), "<prices timestamp=\"2025-01-01T00:00:00\"/>"));
    }

    void allDataTypes()
    {
        const QSet<RkKeyAccountDataType> types = RkKeyAccountFileTimeStampManager::allDataTypes();
        QCOMPARE(types.size(), 9);
        QVERIFY(types.contains(RkKeyAccountDataType(KEYACCOUNT_DATA_GENERIC_PARTNERCODE_KEYACCOUNT)));
        QVERIFY(types.contains(RkKeyAccountDataType(KEYACCOUNT_DATA_PNP_ARTICLES)));
        QVERIFY(!types.contains(RkKeyAccountDataType()));
    }

    void stampsAreKnownAfterCreation()
    {
        const RkKeyAccountFileTimeStampManager* manager = RkKeyAccountFileTimeStampManager::instance();
        QCOMPARE(manager->pricesTimeStamp(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        QCOMPARE(manager->timeStamp(KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS),
                 QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC));
        QVERIFY(!manager->termsTimeStamp().isValid()); // no attribute
        QVERIFY(!manager->orderingDetailsTimeStamp().isValid()); // malformed attribute
        QVERIFY(!manager->reloadableResourcesTimeStamp().isValid()); // malformed file
        QVERIFY(!manager->timeStamp(KEYACCOUNT_DATA_PRODUCTS).isValid()); // no file
        QVERIFY(!manager->timeStamp(KEYACCOUNT_DATA_NONE).isValid()); // never loaded
        QCOMPARE(manager->thread(), QCoreApplication::instance()->thread());
    }

    void partnerChangeReloadsAll()
    {
        const RkKeyAccountFileTimeStampManager* manager = RkKeyAccountFileTimeStampManager::instance();
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(200));
        QCOMPARE(manager->pricesTimeStamp(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        // The partner lists belong to the installation's number.
        QCOMPARE(manager->timeStamp(KEYACCOUNT_DATA_GENERIC_KEYACCOUNTS),
                 QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC));
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(100));
        QCOMPARE(manager->pricesTimeStamp(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }

    void singleReloadAndRecord()
    {
        RkKeyAccountFileTimeStampManager* manager = RkKeyAccountFileTimeStampManager::instance();
        QVERIFY(writeFile(dataSetPath("terms", 100), "<terms timestamp=\"2024-02-03T04:05:06\"/>"));
        QVERIFY(!manager->termsTimeStamp().isValid());
        manager->reloadTimeStamp(KEYACCOUNT_DATA_TERMS);
        QCOMPARE(manager->termsTimeStamp(), QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));

        const RkKeyAccountFileTimeStamp stamp(KEYACCOUNT_DATA_PRICES);
        QCOMPARE(stamp.dataType().value(), KEYACCOUNT_DATA_PRICES);
        QCOMPARE(stamp.currentTimeStamp(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        QVERIFY(QFile::remove(dataSetPath("prices", 100)));
        QVERIFY(!stamp.readTimeStampFromFile().isValid());
        manager->recordTimestamp(stamp);
        QCOMPARE(manager->pricesTimeStamp(), stamp.currentTimeStamp());
        manager->reloadTimeStamp(KEYACCOUNT_DATA_PRICES);
        QVERIFY(!manager->pricesTimeStamp().isValid());
    }

    void reloadFromSaturatedPoolDoesNotDeadlock()
    {
        // Every pool thread reloads at once: the workers must fall back to
        // reading in their own thread instead of waiting for the pool.
        QThreadPool* pool = QThreadPool::globalInstance();
        QVERIFY(writeFile(dataSetPath("prices", 100), "<prices timestamp=\"2024-05-06T07:08:09\"/>"));
        const int count = 3 * QThread::idealThreadCount() + 2;
        const int oldMaximum = pool->maxThreadCount();
        pool->setMaxThreadCount(count);
        QList<int> jobs(count);
        QFuture<void> future = QtConcurrent::map(pool, jobs, [](int&) {
            RkKeyAccountFileTimeStampManager::instance()->reloadTimeStamps();
        });
        QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 30000);
        pool->setMaxThreadCount(oldMaximum);
        QCOMPARE(RkKeyAccountFileTimeStampManager::instance()->pricesTimeStamp(),
                 QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }
};

RK_REGISTER_TEST(TestRkKeyAccountFileTimeStampManager)
#include "TestRkKeyAccountFileTimeStampManager.moc"
