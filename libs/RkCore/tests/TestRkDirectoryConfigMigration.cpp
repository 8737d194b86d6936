#include <QTemporaryDir>
#include <QTest>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {
RkDirectoryConfig* config()
{
    return RkDirectoryConfig::instance();
}

using RkTestHelpers::writeFile;

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QFileDevice::Permissions mode(int octal)
{
    QFileDevice::Permissions result = RkTestHelpers::permissionsFromMode(octal);
    if (octal & 0400)
        result |= QFileDevice::ReadUser;
    if (octal & 0200)
        result |= QFileDevice::WriteUser;
    if (octal & 0100)
        result |= QFileDevice::ExeUser;
    return result;
}

int octal(const QString& path)
{
    return RkTestHelpers::modeFromPermissions(QFileInfo(path).permissions());
}

bool setMode(const QString& path, int octalMode)
{
    return QFile::setPermissions(path, mode(octalMode));
}
} // namespace

// The one-time move of the program's data and the repair of access rights.
class TestRkDirectoryConfigMigration : public QObject
{
    Q_OBJECT

    QString myZep; // the program's data folder

private Q_SLOTS:
    void initTestCase()
    {
        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(12));
        myZep = RkPlatformIndependent::instance()->appData().absolutePath() + "/zep";
        QVERIFY(!config()->shouldDeleteAfterSuccessfulMove());
    }

    // Here the program-data and the application-data folder are one folder.
    void moveIntoTheSameFolder()
    {
        QVERIFY(writeFile(myZep + "/projectRegistry/registry.xml", "<r/>"));
        const QString marker = myZep + "/moveCompleted.txt";
        QVERIFY(!QFileInfo::exists(marker));

        const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
        config()->moveProgramDataFiles();
        QCOMPARE(readFile(myZep + "/projectRegistry/registry.xml"), QByteArray("<r/>"));

        // The three lines twice, the second record on lines of its own.
        const QStringList lines = QString::fromUtf8(readFile(marker)).split('\n');
        QCOMPARE(lines.size(), 6);
        for (int record = 0; record < 2; ++record) {
            const QStringList part = lines.mid(record * 3, 3);
            QVERIFY(part.at(0).startsWith("Move performed on:    "));
            const QDateTime time = QDateTime::fromString(part.at(0).mid(22), Qt::ISODateWithMs);
            QVERIFY(time.isValid());
            QVERIFY(time >= before && time <= QDateTime::currentDateTime());
            QCOMPARE(part.at(1), "Data used to be here: " + myZep);
            QCOMPARE(part.at(2), "Data now found here:  " + myZep);
        }

        // Later calls find the marker and change nothing.
        config()->moveProgramDataFiles();
        QCOMPARE(QString::fromUtf8(readFile(marker)).split('\n').size(), 6);
    }

    void favoritesAreRescuedOnce()
    {
        QTemporaryDir oldFolder;
        QTemporaryDir newFolder;
        QVERIFY(writeFile(oldFolder.filePath("a/recycle_bin.xml"), "old a"));
        QVERIFY(writeFile(oldFolder.filePath("b/recycle_bin.xml"), "old b"));
        QVERIFY(writeFile(newFolder.filePath("b/recycle_bin.xml"), "new b"));
        QVERIFY(writeFile(oldFolder.filePath("c/other.xml"), "old c"));
        QVERIFY(writeFile(oldFolder.filePath("recycle_bin.xml"), "top"));

        config()->rescueOldFavorites(QDir(oldFolder.path()), QDir(newFolder.path()));
        QCOMPARE(readFile(newFolder.filePath("a/recycle_bin.xml")), QByteArray("old a"));
        QCOMPARE(readFile(newFolder.filePath("b/recycle_bin.xml")), QByteArray("new b"));
        QVERIFY(!QFileInfo::exists(newFolder.filePath("c")));
        QVERIFY(!QFileInfo::exists(newFolder.filePath("recycle_bin.xml")));

        // A second run overwrites nothing.
        QVERIFY(writeFile(oldFolder.filePath("a/recycle_bin.xml"), "changed"));
        config()->rescueOldFavorites(QDir(oldFolder.path()), QDir(newFolder.path()));
        QCOMPARE(readFile(newFolder.filePath("a/recycle_bin.xml")), QByteArray("old a"));
    }

    void repairOnlyTheGivenFolderWithMarker()
    {
        QVERIFY(writeFile(myZep + "/forceAccessRightCheck.txt"));
        const QString given = QDir::home().absoluteFilePath("given");
        QVERIFY(writeFile(given + "/f.txt"));
        QVERIFY(setMode(given + "/f.txt", 0600));
        const QString cart = config()->shopCartPath() + "cart.xml";
        QVERIFY(writeFile(cart));
        QVERIFY(setMode(cart, 0600));

        config()->repairFileAccessRights(given);
        QCOMPARE(octal(given + "/f.txt"), 0644);
        QCOMPARE(octal(cart), 0600);
        QVERIFY(!QFileInfo::exists(myZep + "/calendarEventFotos"));
        QVERIFY(QFile::remove(myZep + "/forceAccessRightCheck.txt"));
    }

    void repairGivesSharedReadAccess()
    {
        const QString given = QDir::home().absoluteFilePath("repair");
        QVERIFY(writeFile(given + "/f.txt"));
        QVERIFY(writeFile(given + "/sub/g.txt"));
        QVERIFY(writeFile(given + "/.hidden"));
        QVERIFY(setMode(given + "/f.txt", 0600));
        QVERIFY(setMode(given + "/sub/g.txt", 0777)); // writable for everybody before
        QVERIFY(setMode(given + "/sub", 0700));
        QVERIFY(setMode(given + "/.hidden", 0600));
        QVERIFY(setMode(given, 0700));
        const QString cart = config()->shopCartPath() + "cart.xml";
        QVERIFY(setMode(cart, 0600));
        QVERIFY(setMode(myZep, 0700));

        config()->repairFileAccessRights(given);
        QCOMPARE(octal(given + "/f.txt"), 0644);
        QCOMPARE(octal(given + "/sub"), 0755);
        QCOMPARE(octal(given + "/sub/g.txt"), 0644);
        QCOMPARE(octal(given + "/.hidden"), 0600);
        QCOMPARE(octal(given), 0700); // the folder itself is left alone
        QCOMPARE(octal(cart), 0644);
        QCOMPARE(octal(myZep), 0755);
        for (const char* name : {"calendarEventFotos", "projectRegistry", "projectBackups", "face_clustering"})
            QVERIFY2(QFileInfo(myZep + "/" + name).isDir(), name);
        QVERIFY(QFileInfo(myZep + "/12/fotoorder").isDir());
    }
};

RK_REGISTER_TEST(TestRkDirectoryConfigMigration)
#include "TestRkDirectoryConfigMigration.moc"
