#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#include <vector>

#include "RkPlatformLinux.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

namespace {

// A platform object of its own for every case: the trash is looked for once per object.
class TrashPlatform : public RkPlatformLinux
{
public:
    TrashPlatform() = default;
};

QString makeFile(const QString& path, const QByteArray& content = QByteArray(24, 'x'))
{
    RkTestHelpers::writeFile(path, content);
    return path;
}

using RkTestHelpers::readAll;

} // namespace

class TestRkPlatformLinuxTrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        mySavedHome = qgetenv("HOME");
        mySavedDataHome = qgetenv("XDG_DATA_HOME");
    }

    // Every case gets an empty home of its own and no XDG_DATA_HOME.
    void init()
    {
        myHome.reset(new QTemporaryDir);
        QVERIFY(myHome->isValid());
        qputenv("HOME", QFile::encodeName(myHome->path()));
        qunsetenv("XDG_DATA_HOME");
    }

    void cleanupTestCase()
    {
        qputenv("HOME", mySavedHome);
        qputenv("XDG_DATA_HOME", mySavedDataHome);
    }

    void firstMoveCreatesTheHomeTrash()
    {
        TrashPlatform platform;
        const QString trash = home("/.local/share/Trash");
        QCOMPARE(platform.trashLocations(), (QStringList{trash, home("/.trash")}));
        QVERIFY(!QFileInfo::exists(trash));

        const QString photo = makeFile(home("/Bilder/Urlaub am See/IMG_0001.jpg"));
        QVERIFY(platform.moveToTrash(QFileInfo(photo)));
        QVERIFY(!QFileInfo::exists(photo));
        QCOMPARE(readAll(trash + "/files/IMG_0001.jpg"), QByteArray(24, 'x'));
        const QStringList lines = QString::fromUtf8(readAll(trash + "/info/IMG_0001.jpg.trashinfo")).split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("[Trash Info]"));
        QCOMPARE(lines.at(1), QStringLiteral("Path=%1/Bilder/Urlaub%20am%20See/IMG_0001.jpg").arg(myHome->path()));
        static const QRegularExpression date(QStringLiteral("^DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$"));
        QVERIFY2(date.match(lines.at(2)).hasMatch(), qPrintable(lines.at(2)));
        QCOMPARE(lines.at(3), QString());
        QVERIFY(platform.canMoveToTrash());

        // The same name again goes next to the first.
        const QString second = makeFile(home("/Downloads/IMG_0001.jpg"), "abc");
        QVERIFY(platform.moveToTrash(QFileInfo(second)));
        QCOMPARE(readAll(trash + "/files/IMG_0001.1.jpg"), QByteArray("abc"));
        QVERIFY(QFileInfo::exists(trash + "/info/IMG_0001.1.jpg.trashinfo"));
        QCOMPARE(QSettings(trash + "/metadata", QSettings::IniFormat).value("Cached/Size").toLongLong(), 27);
    }

    void namesInTheTrash_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("complete suffix") << "holiday.tar.gz" << "holiday.tar.gz" << "holiday.1.tar.gz";
        QTest::newRow("no dot") << "Notes" << "Notes." << "Notes.1.";
        QTest::newRow("hidden file") << ".profile" << ".profile" << ".1.profile";
    }
    void namesInTheTrash()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TrashPlatform platform;
        const QString trash = home("/.local/share/Trash");
        QVERIFY(platform.moveToTrash(QFileInfo(makeFile(home("/a/") + fileName))));
        QVERIFY(platform.moveToTrash(QFileInfo(makeFile(home("/b/") + fileName))));
        QStringList expected{first, second};
        expected.sort();
        QCOMPARE(QDir(trash + "/files").entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        QVERIFY(QFileInfo::exists(trash + "/info/" + first + ".trashinfo"));
        QVERIFY(QFileInfo::exists(trash + "/info/" + second + ".trashinfo"));
    }

    void folderMovesWhole()
    {
        TrashPlatform platform;
        makeFile(home("/Projekt/inhalt.txt"));
        QVERIFY(platform.moveToTrash(QFileInfo(home("/Projekt"))));
        QCOMPARE(readAll(home("/.local/share/Trash/files/Projekt./inhalt.txt")), QByteArray(24, 'x'));
    }

    void pathCharactersAreTakenLiterally()
    {
        TrashPlatform platform;
        const QString file = makeFile(home("/Fotos #1/Grüße%41?.jpg"));
        QVERIFY(platform.moveToTrash(QFileInfo(file)));
        const QByteArray info = readAll(home("/.local/share/Trash/info/Grüße%41?.jpg.trashinfo"));
        const QByteArray expected =
            "Path=" + QFile::encodeName(myHome->path()) + "/Fotos%20%231/Gr%C3%BC%C3%9Fe%2541%3F.jpg\n";
        QVERIFY2(info.contains(expected), info.constData());
    }

    void whichTrashIsUsed()
    {
        // A complete trash under XDG_DATA_HOME wins over the home trash.
        makeFile(home("/.local/share/Trash/info/keep"));
        makeFile(home("/.local/share/Trash/files/keep"));
        makeFile(home("/data/Trash/info/keep"));
        makeFile(home("/data/Trash/files/keep"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home("/data")));
        {
            TrashPlatform platform;
            QVERIFY(platform.moveToTrash(QFileInfo(makeFile(home("/x.txt")))));
            QVERIFY(QFileInfo::exists(home("/data/Trash/files/x.txt")));
        }
        // One without "files" is passed over; the home trash is completed.
        QVERIFY(QDir(home("/data/Trash/files")).removeRecursively());
        QVERIFY(QDir(home("/.local/share/Trash/files")).removeRecursively());
        {
            TrashPlatform platform;
            QVERIFY(platform.moveToTrash(QFileInfo(makeFile(home("/y.txt")))));
            QVERIFY(QFileInfo::exists(home("/.local/share/Trash/files/y.txt")));
            QVERIFY(!QFileInfo::exists(home("/data/Trash/files")));
        }
        // Set but empty: the first candidate is /Trash at the root.
        qputenv("XDG_DATA_HOME", QByteArray());
        QCOMPARE(TrashPlatform().trashLocations().first(), QStringLiteral("/Trash"));
    }

    void sizeInTheMetadata_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<qint64>("after");
        QTest::newRow("added") << QByteArray("[Cached]\nSize=1000\n") << qint64(1024);
        QTest::newRow("not a number") << QByteArray("[Cached]\nSize=viel\n") << qint64(24);
        QTest::newRow("missing") << QByteArray() << qint64(24);
    }
    void sizeInTheMetadata()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, after);
        const QString trash = home("/.local/share/Trash");
        QVERIFY(QDir().mkpath(trash + "/info"));
        QVERIFY(QDir().mkpath(trash + "/files"));
        if (!before.isEmpty())
            makeFile(trash + "/metadata", before);
        TrashPlatform platform;
        QVERIFY(platform.moveToTrash(QFileInfo(makeFile(home("/z.bin")))));
        QCOMPARE(QSettings(trash + "/metadata", QSettings::IniFormat).value("Cached/Size").toLongLong(), after);
    }

    void failuresLeaveTheEntry()
    {
        TrashPlatform platform;
        QVERIFY(!platform.moveToTrash(QFileInfo(home("/missing.jpg"))));
        QVERIFY(platform.canMoveToTrash());
        const QString trash = home("/.local/share/Trash");

        // The files folder gone later: the rename fails and the information file goes again.
        QVERIFY(QDir(trash + "/files").removeRecursively());
        makeFile(trash + "/files", "no folder");
        const QString photo = makeFile(home("/keep.jpg"));
        QVERIFY(!platform.moveToTrash(QFileInfo(photo)));
        QVERIFY(QFileInfo::exists(photo));
        QVERIFY(!QFileInfo::exists(trash + "/info/keep.jpg.trashinfo"));

        // No information file possible: nothing is moved.
        QVERIFY(QDir(trash + "/info").removeRecursively());
        makeFile(trash + "/info", "no folder");
        QVERIFY(!platform.moveToTrash(QFileInfo(photo)));
        QVERIFY(QFileInfo::exists(photo));
    }

    void withoutATrashFilesAreDeleted()
    {
        // A file where the home trash's parent must be: no trash can be made.
        makeFile(home("/.local"), "in the way");
        TrashPlatform platform;
        const QString file = makeFile(home("/gone.txt"));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("no FreeDesktop.org trash location; deleting file permanently \"%1\"")
                                            .arg(file)));
        QVERIFY(platform.moveToTrash(QFileInfo(file)));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!platform.canMoveToTrash());
        QVERIFY(QDir().mkpath(home("/folder")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no FreeDesktop.org trash location")));
        QVERIFY(!platform.moveToTrash(QFileInfo(home("/folder"))));
        QVERIFY(QFileInfo(home("/folder")).isDir());
    }

    void equalNamesFromManyThreads()
    {
        TrashPlatform platform;
        constexpr int count = 8;
        std::vector<std::thread> threads;
        std::atomic<int> moved{0};
        for (int i = 0; i < count; ++i)
            makeFile(home("/t%1/same.txt").arg(i));
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this, &platform, &moved, i] {
                if (platform.moveToTrash(QFileInfo(home("/t%1/same.txt").arg(i))))
                    ++moved;
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(moved.load(), count);
        QCOMPARE(QDir(home("/.local/share/Trash/files")).entryList(QDir::Files).size(), count);
        QCOMPARE(QDir(home("/.local/share/Trash/info")).entryList(QDir::Files).size(), count);
    }

private:
    QString home(const QString& path) const { return myHome->path() + path; }

    std::unique_ptr<QTemporaryDir> myHome;
    QByteArray mySavedHome;
    QByteArray mySavedDataHome;
};

RK_REGISTER_TEST(TestRkPlatformLinuxTrash)
#include "TestRkPlatformLinuxTrash.moc"
