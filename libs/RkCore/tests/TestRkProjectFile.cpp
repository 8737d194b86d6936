#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "RkProjectFile.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"

Q_DECLARE_METATYPE(RkProjectFile::Type)

namespace {
// A file of the given size.
bool writeFile(const QString& path, qint64 bytes)
{
    return RkTestHelpers::writeFile(path, QByteArray(bytes, 'x'));
}
} // namespace

class TestRkProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyIsNoProject()
    {
        const RkProjectFile none;
        QCOMPARE(none.type(), RkProjectFile::NoProject);
        QVERIFY(!none.isValid());
        QVERIFY(none.projectPath().isEmpty());
        const RkProjectFile empty{QString()};
        QCOMPARE(empty.type(), RkProjectFile::NoProject);
        QVERIFY(!empty.isValid());
        QVERIFY(none == empty);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<RkProjectFile::Type>("type");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("resources");
        QTest::addColumn<QString>("resourceName");

        QTest::newRow("plain") << "/d/My.Book.lqf" << "/d/My.Book.lqf" << RkProjectFile::PlainFile << true
                               << "/d/My.Book.lqf" << "/d/My.Book_lqf-Dateien" << "My.Book_lqf-Dateien";
        QTest::newRow("folder document")
            << "/d/Trip.xlqf/data.lqf" << "/d/Trip.xlqf" << RkProjectFile::Folder << true << "/d/Trip.xlqf/data.lqf"
            << "/d/Trip.xlqf/" << "";
        QTest::newRow("folder") << "/d/Trip.xlqf" << "/d/Trip.xlqf" << RkProjectFile::Folder << true
                                << "/d/Trip.xlqf/data.lqf" << "/d/Trip.xlqf/" << "";
        QTest::newRow("container document")
            << "/d/Trip.lqfx/Contents/data.lqf" << "/d/Trip.lqfx" << RkProjectFile::SingleFile << true
            << "/d/Trip.lqfx/Contents/data.lqf" << "/d/Trip.lqfx/Contents/" << "";
        QTest::newRow("container") << "/d/Trip.lqfx" << "/d/Trip.lqfx" << RkProjectFile::SingleFile << true
                                   << "/d/Trip.lqfx/Contents/data.lqf" << "/d/Trip.lqfx/Contents/" << "";
        // The container's document suffix is looked for first, wherever the folder's lies.
        QTest::newRow("both suffixes")
            << "/d/A.lqfx/Contents/data.lqf/B.xlqf/data.lqf" << "/d/A.lqfx" << RkProjectFile::SingleFile << true
            << "/d/A.lqfx/Contents/data.lqf" << "/d/A.lqfx/Contents/" << "";
        QTest::newRow("last occurrence")
            << "/d/A.xlqf/data.lqf/B.xlqf/data.lqf" << "/d/A.xlqf/data.lqf/B.xlqf" << RkProjectFile::Folder << true
            << "/d/A.xlqf/data.lqf/B.xlqf/data.lqf" << "/d/A.xlqf/data.lqf/B.xlqf/" << "";
        // Cut back without regard to case, but the form is told case-sensitively.
        QTest::newRow("upper-case container")
            << "/d/Trip.LQFX/Contents/data.lqf" << "/d/Trip.LQFX" << RkProjectFile::NoProject << false
            << "/d/Trip.LQFX" << "/d/Trip.LQFX" << "Trip.LQFX";
        QTest::newRow("no project") << "/d/photo.jpg" << "/d/photo.jpg" << RkProjectFile::NoProject << false
                                    << "/d/photo.jpg" << "/d/photo.jpg" << "photo.jpg";
    }

    void forms()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QFETCH(RkProjectFile::Type, type);
        QFETCH(bool, valid);
        QFETCH(QString, data);
        QFETCH(QString, resources);
        QFETCH(QString, resourceName);

        const RkProjectFile project(given);
        QCOMPARE(project.projectPath(), stored);
        QCOMPARE(project.projectFileInfo().filePath(), stored);
        QCOMPARE(project.type(), type);
        QVERIFY(project.matchesType(type));
        QCOMPARE(project.isSingleFile(), type == RkProjectFile::SingleFile);
        QCOMPARE(project.isValid(), valid);
        QCOMPARE(project.dataPath(), data);
        QCOMPARE(project.dataFileInfo().filePath(), data);
        QCOMPARE(project.resourcePath(), resources);
        QCOMPARE(project.resourcePathName(), resourceName);
        QCOMPARE(project.cloudPath(), stored + ".icloud.plist");
    }

    void fromFileInfoUsesTheAbsolutePath()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        const RkProjectFile project(QFileInfo(QStringLiteral("Book.xlqf/data.lqf")));
        QCOMPARE(project.projectPath(), QFileInfo(dir.path()).canonicalFilePath() + "/Book.xlqf");
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
    }

    void valueSemantics()
    {
        QVERIFY(!(RkProjectFile(QStringLiteral("/d/a.lqf")) == RkProjectFile(QStringLiteral("/d/A.lqf"))));
        QVERIFY(RkProjectFile(QStringLiteral("/d/a.xlqf/data.lqf")) == RkProjectFile(QStringLiteral("/d/a.xlqf")));
        RkProjectFile copy(QStringLiteral("/d/a.lqf"));
        const RkProjectFile other(QStringLiteral("/d/b.lqfx"));
        copy = other;
        QVERIFY(copy == other);
        std::unique_ptr<RkProjectFile> held = std::make_unique<RkProjectFile>(other);
        QCOMPARE(held->type(), RkProjectFile::SingleFile);
    }

    void sizes()
    {
        QTemporaryDir dir;
        // A container counts its one file only.
        const QString container = dir.filePath("Big.lqfx");
        QVERIFY(writeFile(container, 3145728));
        QCOMPARE(RkProjectFile(container).sizeInMB(), 3.0);

        // A plain project counts its file and its resource folder, also below it.
        const QString plain = dir.filePath("My.Book.lqf");
        QVERIFY(writeFile(plain, 100));
        QCOMPARE(RkProjectFile(plain).size(), 100.0);
        QVERIFY(QDir().mkpath(dir.filePath("My.Book_lqf-Dateien/sub")));
        QVERIFY(writeFile(dir.filePath("My.Book_lqf-Dateien/a.jpg"), 1000));
        QVERIFY(writeFile(dir.filePath("My.Book_lqf-Dateien/sub/.hidden"), 24));
        QCOMPARE(RkProjectFile(plain).size(), 1124.0);

        // A folder project counts its directory entry and everything in it.
        const QString folder = dir.filePath("Trip.xlqf");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/data.lqf", 500));
        QVERIFY(writeFile(folder + "/b.jpg", 2000));
        QCOMPARE(RkProjectFile(folder).size(), double(QFileInfo(folder).size() + 2500));
        QCOMPARE(RkProjectFile(dir.filePath("missing.lqf")).size(), 0.0);
    }

    void deleteFiles()
    {
        QTemporaryDir dir;
        const QString plain = dir.filePath("Book.lqf");
        QVERIFY(writeFile(plain, 10));
        QVERIFY(QDir().mkpath(dir.filePath("Book_lqf-Dateien")));
        QVERIFY(writeFile(dir.filePath("Book_lqf-Dateien/a.jpg"), 10));
        RkProjectFile plainProject(plain);
        QVERIFY(plainProject.deleteFiles());
        QVERIFY(!QFileInfo::exists(plain));
        QVERIFY(!QFileInfo::exists(dir.filePath("Book_lqf-Dateien")));

        // Without a resource folder only the file goes.
        const QString lonely = dir.filePath("Lonely.lqf");
        QVERIFY(writeFile(lonely, 10));
        RkProjectFile lonelyProject(lonely);
        QVERIFY(lonelyProject.deleteFiles());
        QVERIFY(!QFileInfo::exists(lonely));

        // A folder project is moved once, and that is reported as success.
        const QString folder = dir.filePath("Trip.xlqf");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/data.lqf", 10));
        RkProjectFile folderProject(folder + "/data.lqf");
        QVERIFY(folderProject.deleteFiles());
        QVERIFY(!QFileInfo::exists(folder));

        // A container is one file; a folder beside it that looks like resources stays.
        const QString container = dir.filePath("Box.lqfx");
        QVERIFY(writeFile(container, 10));
        QVERIFY(QDir().mkpath(dir.filePath("Box_lqf-Dateien")));
        RkProjectFile containerProject(container);
        QVERIFY(containerProject.deleteFiles());
        QVERIFY(!QFileInfo::exists(container));
        QVERIFY(QFileInfo::exists(dir.filePath("Box_lqf-Dateien")));

        RkProjectFile missing(dir.filePath("Gone.lqf"));
        QVERIFY(!missing.deleteFiles());
    }
};

RK_REGISTER_TEST(TestRkProjectFile)
#include "TestRkProjectFile.moc"
