#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "RkMetaDataCache.h"
#include "RkMetadataTestFiles.h"
#include "RkTestRegistry.h"

using namespace RkMetadataTestFiles;

class TestRkMetaDataCache : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    RkMetaDataCache* cache() const { return RkMetaDataCache::instance(); }

private Q_SLOTS:
    void init() { cache()->clear(); }

    void readsOnceAndServesTheSameObject()
    {
        const QString file = jpegWith(myDir.filePath(QStringLiteral("once.jpg")), [](Exiv2::Image& image) {
            image.xmpData()["Xmp.xmp.Rating"] = 2;
        });
        const auto first = cache()->metaData(QFileInfo(file));
        QCOMPARE(first->adobeRating(), 2);
        // The file changes on disk; the cache keeps what it read.
        jpegWith(file, [](Exiv2::Image& image) { image.xmpData()["Xmp.xmp.Rating"] = 5; });
        const auto second = cache()->metaData(QFileInfo(file));
        QCOMPARE(second.get(), first.get());
        QCOMPARE(second->adobeRating(), 2);

        cache()->invalidate(QFileInfo(file));
        QCOMPARE(first->adobeRating(), 2);
        const auto third = cache()->metaData(QFileInfo(file));
        QVERIFY(third.get() != first.get());
        QCOMPARE(third->adobeRating(), 5);
    }

    void changesAreSeenByLaterCallers()
    {
        const QString file = writeFile(myDir.filePath(QStringLiteral("shared.jpg")), jpegBytes());
        cache()->metaData(QFileInfo(file))->setVeboRating(3);
        QCOMPARE(cache()->metaData(QFileInfo(file))->veboRating(), 3);
    }

    void keyIsTheAbsolutePath()
    {
        const QString file = writeFile(myDir.filePath(QStringLiteral("relative.jpg")), jpegBytes());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(myDir.path());
        const auto relative = cache()->metaData(QFileInfo(QStringLiteral("relative.jpg")));
        QDir::setCurrent(previous);
        QCOMPARE(cache()->metaData(QFileInfo(file)).get(), relative.get());

        const QString link = myDir.filePath(QStringLiteral("link.jpg"));
        QVERIFY(QFile::link(file, link));
        QVERIFY(cache()->metaData(QFileInfo(link)).get() != relative.get());
    }

    void unknownSizesAreNotCached()
    {
        const QFileInfo missing(myDir.filePath(QStringLiteral("missing.jpg")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("caught exception with errorCode=")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Größe nicht bekannt bei")));
        const auto first = cache()->metaData(missing);
        QCOMPARE(first->unrotatedSize(), QSize(-1, -1));
        QVERIFY(!cache()->contains(missing));

        // A photo still being copied: its bytes hold no image yet. Reading it
        // from bytes must not keep that for good.
        const QString arriving = writeFile(myDir.filePath(QStringLiteral("arriving.jpg")), QByteArray(10, '\0'));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Groesse nicht bekannt bei")));
        const auto partial = cache()->metaData(QFileInfo(arriving), QByteArray(10, '\0'));
        QCOMPARE(partial->unrotatedSize(), QSize(-1, -1));
        QVERIFY(!cache()->contains(QFileInfo(arriving)));
        writeFile(arriving, jpegBytes(40, 30));
        QCOMPARE(cache()->metaData(QFileInfo(arriving), readFile(arriving))->unrotatedSize(), QSize(40, 30));
        QVERIFY(cache()->contains(QFileInfo(arriving)));
    }

    void handedOutEntriesOutliveClear()
    {
        const QString file = writeFile(myDir.filePath(QStringLiteral("held.jpg")), jpegBytes(50, 40));
        const auto held = cache()->metaData(QFileInfo(file));
        cache()->clear();
        QVERIFY(!cache()->contains(QFileInfo(file)));
        QCOMPARE(held->unrotatedSize(), QSize(50, 40));
        QVERIFY(cache()->metaData(QFileInfo(file)).get() != held.get());
    }

    // Loader threads read entries while another thread clears and invalidates
    // the cache: every entry a thread holds stays usable.
    void clearWhileOthersRead()
    {
        QStringList files;
        for (int i = 0; i < 8; ++i)
            files.append(writeFile(myDir.filePath(QStringLiteral("busy%1.jpg").arg(i)), jpegBytes(20 + i, 10)));
        std::atomic<bool> stop{false};
        std::atomic<int> wrong{0};
        QList<QThread*> readers;
        for (int t = 0; t < 4; ++t) {
            readers.append(QThread::create([&, t] {
                for (int round = 0; round < 60; ++round) {
                    const int i = (round + t) % files.size();
                    const auto entry = cache()->metaData(QFileInfo(files.at(i)));
                    QThread::yieldCurrentThread();
                    if (entry->unrotatedSize() != QSize(20 + i, 10))
                        ++wrong;
                }
            }));
            readers.last()->start();
        }
        QThread* clearer = QThread::create([&] {
            while (!stop) {
                cache()->clear();
                cache()->invalidate(QFileInfo(files.first()));
                QThread::yieldCurrentThread();
            }
        });
        clearer->start();
        for (QThread* reader : readers) {
            reader->wait();
            delete reader;
        }
        stop = true;
        clearer->wait();
        delete clearer;
        QCOMPARE(wrong.load(), 0);
    }
};

RK_REGISTER_TEST(TestRkMetaDataCache)
#include "TestRkMetaDataCache.moc"
