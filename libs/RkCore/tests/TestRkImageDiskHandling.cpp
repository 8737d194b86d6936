#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>

#include <atomic>
#include <memory>

#include "RkBasisSettings.h"
#include "RkImageDiskHandling.h"
#include "RkTestRegistry.h"

namespace {
RkImageDiskHandling* handling()
{
    return RkImageDiskHandling::instance();
}

QString defaultFolder()
{
    return QDir(RkBasisSettings::instance()->temporaryDirectory() + QStringLiteral("/order")).absolutePath();
}
} // namespace

class TestRkImageDiskHandling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { handling()->resetTempDir(); }

    void defaultIsOrderInTheTemporaryFolder()
    {
        QVERIFY(defaultFolder().startsWith(QDir::homePath()));
        QDir(defaultFolder()).removeRecursively();
        const QDir folder = handling()->preparationDirectory();
        QCOMPARE(folder.absolutePath(), defaultFolder());
        QVERIFY(folder.exists());
    }

    void ownFolderUntilReset()
    {
        QTemporaryDir dir;
        const QString own = dir.filePath("orders/4711");
        handling()->useTempDir(QDir(own));
        QVERIFY(!QFileInfo::exists(own));
        const QDir folder = handling()->preparationDirectory();
        QCOMPARE(folder.absolutePath(), own);
        QVERIFY(folder.exists());
        const QFileInfo file = handling()->uniqueFileInPreparationDirectory(QStringLiteral("photo.JPG"));
        QCOMPARE(file.absolutePath(), own);

        handling()->resetTempDir();
        QCOMPARE(handling()->preparationDirectory().absolutePath(), defaultFolder());
    }

    void uniqueNames()
    {
        const QFileInfo first = handling()->uniqueFileInPreparationDirectory(QStringLiteral("photo.JPG"));
        const QFileInfo second = handling()->uniqueFileInPreparationDirectory(QFileInfo("/somewhere/else/photo.JPG"));
        QVERIFY(first.absoluteFilePath() != second.absoluteFilePath());
        for (const QFileInfo& file : {first, second}) {
            QCOMPARE(file.absolutePath(), defaultFolder());
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-z]{8}_1_photo\\.jpg$")).match(file.fileName()).hasMatch(),
                     qPrintable(file.fileName()));
        }
    }

    void folderThatCannotBeMadeIsStillReturned()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString own = dir.filePath("file/order");
        handling()->useTempDir(QDir(own));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral(" -- Verzeichnis '%1' konnte nicht angelegt werden").arg(own)));
        QCOMPARE(handling()->preparationDirectory().absolutePath(), own);
    }

    // While one thread switches the folder, every reader sees one of the two
    // folders, never a mixture.
    void switchingWhileOthersRead()
    {
        QTemporaryDir dir;
        const QString own = QDir(dir.filePath("own")).absolutePath();
        std::atomic<bool> stop{false};
        std::unique_ptr<QThread> switcher(QThread::create([&] {
            while (!stop) {
                handling()->useTempDir(QDir(own));
                handling()->resetTempDir();
            }
        }));
        switcher->start();
        const QList<int> rounds(8, 200);
        const QList<bool> results = QtConcurrent::blockingMapped(rounds, [&](int count) {
            for (int i = 0; i < count; ++i) {
                const QString path = handling()->preparationDirectory().absolutePath();
                if (path != own && path != defaultFolder())
                    return false;
            }
            return true;
        });
        stop = true;
        QVERIFY(switcher->wait(30000));
        QVERIFY(!results.contains(false));
    }
};

RK_REGISTER_TEST(TestRkImageDiskHandling)
#include "TestRkImageDiskHandling.moc"
