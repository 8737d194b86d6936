#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>
#include <atomic>

#include "RkDirectoryConfig.h"
#include "RkKeyAccount.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkPlatformIndependent.h"
#include "RkTestHelpers.h"
#include "RkTestRegistry.h"
#include "RkVersionConfig.h"

namespace {
const char* const childVariable = "RK_DIRECTORY_CONFIG_CHILD";

RkDirectoryConfig* config()
{
    return RkDirectoryConfig::instance();
}

QString appData()
{
    return RkPlatformIndependent::instance()->appData().absolutePath();
}

using RkTestHelpers::writeFile;

void setAge(const QString& path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000 - seconds);
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Runs one test function of this class in a child process of its own.
QProcess* runChild(const QString& function, const QString& program = QCoreApplication::applicationFilePath())
{
    auto* child = new QProcess;
    child->setProcessChannelMode(QProcess::MergedChannels);
    RkTestHelpers::startTestChild(*child, QString::fromLatin1(childVariable), QStringLiteral("1"),
                                  {QStringLiteral("TestRkDirectoryConfig"), function}, program);
    child->waitForFinished(60000);
    return child;
}

QString localeName()
{
    return RkLocaleAndTranslationManager::instance()->name();
}

bool inChild()
{
    return qEnvironmentVariableIsSet(childVariable);
}
} // namespace

class TestRkDirectoryConfig : public QObject
{
    Q_OBJECT

    QString myShipped;   // R, set for the tests
    QString myWriteable; // W

private Q_SLOTS:
    void initTestCase()
    {
        const QString applicationFolder = QCoreApplication::applicationDirPath();
        const QString expected = QDir(applicationFolder).exists(QStringLiteral("Resources"))
                                     ? QDir(applicationFolder).absoluteFilePath(QStringLiteral("Resources"))
                                     : QDir(applicationFolder).absolutePath();
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Using resource path: %1").arg(expected)));
        QCOMPARE(config()->resourcePath(), expected);
        QCOMPARE(config()->applicationPath(), applicationFolder);
        QCOMPARE(QDir::searchPaths(QStringLiteral("icons")), QStringList{expected + "/guiwidgets/icons/"});
        QCOMPARE(config()->writeableResourcePath(), QString("./Resources"));
        QVERIFY(config()->useWriteableResourceDir());
        QCOMPARE(config()->weAreAUnitTest(), QCoreApplication::applicationFilePath().endsWith("Test"));

        RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(12));
        myShipped = QDir::home().absoluteFilePath(QStringLiteral("shipped"));
        QVERIFY(QDir().mkpath(myShipped));
        QVERIFY(config()->setResourcePath(myShipped));
        QCOMPARE(config()->resourcePath(), myShipped);

        if (inChild())
            return;
        config()->updateWriteableResourcePath();
        myWriteable = config()->writeableResourcePath();
        QCOMPARE(myWriteable,
                 appData() + "/zep/12/" + RkVersionConfig::instance()->versionFormated() + "/resources");
        QVERIFY(QFileInfo(myWriteable).isDir());
        QVERIFY(QFileInfo(myWriteable + "/locales/" + localeName()).isDir());
    }

    void missingResourceFolderIsRefused()
    {
        const QString missing = QDir::home().absoluteFilePath("nowhere");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nowhere.*does not exist"));
        QVERIFY(!config()->setResourcePath(missing));
        QCOMPARE(config()->resourcePath(), myShipped);
    }

    void resourceChoosesTheCurrentCopy_data()
    {
        QTest::addColumn<int>("shippedAge");   // seconds; -1: no such file
        QTest::addColumn<int>("writeableAge"); // seconds; -1: no such file
        QTest::addColumn<bool>("writeableIsCurrent");
        QTest::newRow("same time") << 10 << 10 << true;
        QTest::newRow("writeable older") << 10 << 20 << false;
        QTest::newRow("writeable newer") << 20 << 10 << true;
        QTest::newRow("only writeable") << -1 << 10 << true;
        QTest::newRow("only shipped") << 10 << -1 << false;
        QTest::newRow("neither") << -1 << -1 << false;
    }
    void resourceChoosesTheCurrentCopy()
    {
        QFETCH(int, shippedAge);
        QFETCH(int, writeableAge);
        QFETCH(bool, writeableIsCurrent);
        const QString name = QStringLiteral("config/%1.xml").arg(QTest::currentDataTag()).replace(' ', '_');
        const QString shipped = myShipped + "/" + name;
        const QString writeable = myWriteable + "/" + name;
        if (shippedAge >= 0) {
            QVERIFY(writeFile(shipped));
            setAge(shipped, shippedAge);
        }
        if (writeableAge >= 0) {
            QVERIFY(writeFile(writeable));
            setAge(writeable, writeableAge);
        }
        const QString current = writeableIsCurrent ? writeable : shipped;
        QCOMPARE(config()->resource(name, false), current);
        QCOMPARE(config()->mostCurrentResource(QFileInfo(shipped), QFileInfo(writeable)).absoluteFilePath(), current);
        // Forced, the writeable copy is named whether it exists or not.
        QCOMPARE(config()->resource(name, true), writeable);
    }

    void resourceWithoutWriteableFolder()
    {
        QVERIFY(writeFile(myWriteable + "/only.txt"));
        config()->setUseWriteableResourceDir(false);
        const QString forced = config()->resource("only.txt", true);
        const QString lookedUp = config()->resource("only.txt", false);
        config()->setUseWriteableResourceDir(true);
        QCOMPARE(forced, myShipped + "/only.txt");
        QCOMPARE(lookedUp, myShipped + "/only.txt");
        QCOMPARE(config()->resource("only.txt", false), myWriteable + "/only.txt");
    }

    void resourcePathsAreClean()
    {
        QCOMPARE(config()->resource("a//b/../c.txt", true), myWriteable + "/a/c.txt");
        QCOMPARE(config()->resource("./international/"), myShipped + "/international/");
        QCOMPARE(config()->startScreenHtmlPath("index.html", true), myWriteable + "/startscreen/html/index.html");
        QCOMPARE(config()->startScreenPnPArticleDir().absolutePath(), myWriteable + "/startscreen/html/pnp");
        QCOMPARE(config()->pyrrelDir().absolutePath(), myWriteable + "/pyrrel");
        QCOMPARE(config()->pyrrelFile("p.zip"), myWriteable + "/pyrrel/p.zip");
        QCOMPARE(config()->htmlPath("x.css"), myShipped + "/html/x.css");
        QCOMPARE(config()->productsDir(true).absolutePath(), myWriteable + "/products");
        QCOMPARE(config()->productsDir(false).absolutePath(), myShipped + "/products");
        QCOMPARE(config()->translationDirectory().absolutePath(), myShipped + "/international");
        QCOMPARE(config()->pathToIcons(), myShipped + "/guiwidgets/icons/");
        QCOMPARE(config()->guiwidgetsIconsFile("a.png").absoluteFilePath(), myShipped + "/guiwidgets/icons/a.png");
        // Pure path operations create nothing.
        QVERIFY(!QFileInfo::exists(myWriteable + "/pyrrel"));
    }

    void assetStaysInsideItsFolder()
    {
        const QString upload = myShipped + "/html/qrupload";
        QVERIFY(writeFile(upload + "/page.html"));
        QVERIFY(writeFile(upload + "/sub/deep.js"));
        // A sibling whose name begins like the upload folder.
        QVERIFY(writeFile(myShipped + "/html/qruploadSecret/key.txt"));
        QVERIFY(writeFile(myShipped + "/outside.txt"));
        QVERIFY(QFile::link(myShipped + "/outside.txt", upload + "/link.txt"));
        QVERIFY(writeFile(myShipped + "/html/assets/app.js"));
        QVERIFY(writeFile(myShipped + "/html/oauthSupport/assets/own.js"));

        QCOMPARE(config()->qrUploadAsset("page.html"), upload + "/page.html");
        QCOMPARE(config()->qrUploadAsset("sub/../sub/deep.js"), upload + "/sub/deep.js");
        QCOMPARE(config()->qrUploadAsset("../qruploadSecret/key.txt"), QString());
        QCOMPARE(config()->qrUploadAsset("../../outside.txt"), QString());
        QCOMPARE(config()->qrUploadAsset("link.txt"), QString());
        QCOMPARE(config()->qrUploadAsset("missing.html"), QString());
        QCOMPARE(config()->qrUploadAsset("assets/app.js"), myShipped + "/html/assets/app.js");
        QCOMPARE(config()->qrUploadAsset("assets/../../outside.txt"), QString());
        QCOMPARE(config()->oAuthSupportAsset("assets/own.js"), myShipped + "/html/oauthSupport/assets/own.js");
        // The general folder is only a fallback for names beginning with "assets".
        QCOMPARE(config()->asset(QDir(myShipped + "/html/qrupload"), "../assets/app.js"), QString());
    }

    void styleSheetIsReadAsUtf8()
    {
        QVERIFY(writeFile(myShipped + "/style/main.qss", QString("QLabel { font: \"Süd\"; }").toUtf8()));
        QCOMPARE(config()->loadStyleSheet("style/main.qss"), QString("QLabel { font: \"Süd\"; }"));
        QCOMPARE(config()->loadStyleSheet("style/missing.qss"), QString());
    }

    void programDataFolders()
    {
        const QString zep = appData() + "/zep/";
        QCOMPARE(config()->appDataVendorAppPath(), zep);
        QCOMPARE(config()->programDataZepPath("x").absoluteFilePath(), zep + "x");
        QVERIFY(!QFileInfo::exists(zep + "x"));
        QCOMPARE(config()->programDataZepDir("projectRegistry").absolutePath(), zep + "projectRegistry");
        QVERIFY(QFileInfo(zep + "projectRegistry").isDir());
        QVERIFY(config()->zariRezoderazuDir().exists());
        QCOMPARE(config()->zariRezoderazuDir().absolutePath(), zep + "face_clustering");
        QCOMPARE(QDir::cleanPath(config()->bookProposalFolder().absoluteFilePath()), zep + "bookProposals");
        QCOMPARE(config()->findBookProposalFile("p1.xml").absoluteFilePath(), zep + "bookProposals/p1.xml");
    }

    void partnerFolders()
    {
        const QString base = appData() + "/zep/12";
        QCOMPARE(config()->writableBasePath(), base);
        QCOMPARE(config()->versionIndependentWritableResource("a.xml"), base + "/a.xml");
        QCOMPARE(config()->userDictionary().absolutePath(), base + "/userDictionary");
        QVERIFY(!QFileInfo::exists(base + "/fotoorder"));
        QCOMPARE(config()->fotoOrderPath(), base + "/fotoorder/");
        QCOMPARE(config()->shopCartPath(), base + "/shopcart/");
        QVERIFY(QFileInfo(base + "/fotoorder").isDir());
        QVERIFY(QFileInfo(base + "/shopcart").isDir());
        QCOMPARE(config()->pathInWritableBasePath("addons"), base + "/addons");
        QVERIFY(QFileInfo(base + "/addons").isDir());
    }

    void writableAreaIsComparedByFolders_data()
    {
        QTest::addColumn<QString>("relative"); // below the application-data folder
        QTest::addColumn<bool>("inside");
        QTest::newRow("the base itself") << "zep/12" << true;
        QTest::newRow("below") << "zep/12/shopcart/cart.xml" << true;
        QTest::newRow("another partner with the same start") << "zep/123/shopcart/cart.xml" << false;
        QTest::newRow("climbing out") << "zep/12/../13/x.xml" << false;
        QTest::newRow("beside") << "zep/x.xml" << false;
    }
    void writableAreaIsComparedByFolders()
    {
        QFETCH(QString, relative);
        QFETCH(bool, inside);
        QCOMPARE(config()->isLocatedInWritableArea(QFileInfo(appData() + "/" + relative)), inside);
    }

    void ignorableFolders_data()
    {
        QTest::addColumn<QString>("folder"); // below HOME; "@tmp" stands for the temporary folder
        QTest::addColumn<bool>("keepProjectFolders");
        QTest::addColumn<bool>("ignorable");
        QTest::newRow("missing") << "work/missing" << false << false;
        QTest::newRow("plain") << "work/photos" << false << false;
        QTest::newRow("project container") << "work/book.lqfx" << false << true;
        QTest::newRow("project container kept") << "work/book.lqfx" << true << false;
        QTest::newRow("project folder") << "work/book.xlqf" << false << true;
        QTest::newRow("project folder kept") << "work/book.xlqf" << true << false;
        QTest::newRow("project resources") << "work/book_lqf-Dateien" << true << true;
        QTest::newRow("hidden") << "work/.cache" << false << true;
        QTest::newRow("installation") << "work/install" << false << true;
        QTest::newRow("resources") << "shipped/html" << false << true;
        QTest::newRow("program data") << ".lqf/zep/12/shopcart" << false << true;
        QTest::newRow("temporary") << "@tmp/unpacked" << true << true;
    }
    void ignorableFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, keepProjectFolders);
        QFETCH(bool, ignorable);
        QVERIFY(writeFile(QDir::home().absoluteFilePath("work/install/libRkCore.so")));
        QString path = QDir::home().absoluteFilePath(folder);
        if (folder.startsWith("@tmp"))
            path = appData() + "/tmp" + folder.mid(4);
        if (!folder.contains("missing"))
            QVERIFY(QDir().mkpath(path));
        QCOMPARE(config()->isIgnorableFolder(path, keepProjectFolders), ignorable);
    }

    void largeFiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("large");
        QTest::newRow("msdos") << "msdos" << false;
        QTest::newRow("FAT32") << "FAT32" << false;
        QTest::newRow("fat16") << "fat16" << false;
        QTest::newRow("vfat") << "vfat" << false;
        QTest::newRow("VFAT") << "VFAT" << false;
        QTest::newRow("ext4") << "ext4" << true;
        QTest::newRow("ntfs") << "ntfs" << true;
        QTest::newRow("exfat") << "exfat" << true;
        QTest::newRow("unknown") << "" << true;
    }
    void largeFiles()
    {
        QFETCH(QString, type);
        QFETCH(bool, large);
        QCOMPARE(RkDirectoryConfig::supportsFilesLarger2GBOnType(type), large);
    }

    void largeFilesOnThisDisk()
    {
        // A file is judged by the file system of its folder.
        QVERIFY(writeFile(myShipped + "/big.bin"));
        const bool expected = RkDirectoryConfig::supportsFilesLarger2GBOnType(
            QString::fromUtf8(QStorageInfo(myShipped).fileSystemType()));
        QCOMPARE(RkDirectoryConfig::supportsFilesLarger2GB(myShipped + "/big.bin"), expected);
        QCOMPARE(RkDirectoryConfig::supportsFilesLarger2GB(myShipped), expected);
    }

    // The process ends with exit code 1 when the writeable resource folder cannot be made.
    void exitsWithoutWriteableFolder()
    {
        if (inChild()) {
            RkKeyAccount::instance()->setKeyAccountNumber(RkKeyAccountId(77));
            QVERIFY(writeFile(appData() + "/zep/77")); // a file where a folder must go
            config()->updateWriteableResourcePath();
            QFAIL("still running");
        }
        std::unique_ptr<QProcess> child(runChild(QTest::currentTestFunction()));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 1);
        QVERIFY(child->readAll().contains("/zep/77/"));
    }

    void exitsWithoutLocaleFolder()
    {
        if (inChild()) {
            QVERIFY(writeFile(myShipped + "/locales")); // a file where a folder must go
            config()->setUseWriteableResourceDir(false);
            config()->createLocaleDirectory();
            QFAIL("still running");
        }
        std::unique_ptr<QProcess> child(runChild(QTest::currentTestFunction()));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 1);
        const QString expected = QStringLiteral(" locales/%1: directory could not be created.")
                                     .arg(localeName());
        QVERIFY(QString::fromUtf8(child->readAll()).contains(expected));
    }

    void localeFolderInShippedResources()
    {
        config()->setUseWriteableResourceDir(false);
        config()->createLocaleDirectory();
        config()->setUseWriteableResourceDir(true);
        QVERIFY(QFileInfo(myShipped + "/locales/" + localeName()).isDir());
    }

    // A program whose name ends with "Test" always uses the shipped copies.
    void unitTestProgramUsesShippedCopies()
    {
        if (inChild()) {
            QVERIFY(config()->weAreAUnitTest());
            config()->updateWriteableResourcePath();
            QVERIFY(writeFile(config()->writeableResourcePath() + "/w.txt"));
            QCOMPARE(config()->resource("w.txt", true), myShipped + "/w.txt");
            QCOMPARE(config()->resource("w.txt", false), myShipped + "/w.txt");
            return;
        }
        QTemporaryDir folder;
        const QString program = folder.filePath("RkCoreTest");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        std::unique_ptr<QProcess> child(runChild(QTest::currentTestFunction(), program));
        QVERIFY2(child->exitCode() == 0, child->readAll().constData());
    }

    void pathsChangeWhileOthersRead()
    {
        // A partner switch sets the paths again while background work reads them.
        RkDirectoryConfig* config = RkDirectoryConfig::instance();
        const QString previous = config->resourcePath();
        QTemporaryDir first, second;
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        QList<QFuture<void>> readers;
        for (int i = 0; i < 3; ++i)
            readers.append(QtConcurrent::run([&] {
                while (!stop) {
                    const QString path = config->resourcePath();
                    if (path != first.path() && path != second.path() && path != previous)
                        ++bad;
                }
            }));
        for (int i = 0; i < 20000; ++i)
            // A fresh text each time, so the replaced one is freed at once.
            QVERIFY(config->setResourcePath(QString::fromUtf8((i % 2 ? first.path() : second.path()).toUtf8())));
        stop = true;
        for (auto& reader : readers)
            reader.waitForFinished();
        QCOMPARE(bad.load(), 0);
        config->setResourcePath(previous);
    }
};

RK_REGISTER_TEST_AS_PROGRAM(TestRkDirectoryConfig)
#include "TestRkDirectoryConfig.moc"
