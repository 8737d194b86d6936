#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <typeinfo>

#include "RkBackgroundJobManager.h"
#include "RkBasisSettings.h"
#include "RkCommandLineParserAbstract.h"
#include "RkCoreInitializer.h"
#include "RkDirectoryConfig.h"
#include "RkFileSystemWatcher.h"
#include "RkInitializer.h"
#include "RkSingletonSlot.h"
#include "RkTestRegistry.h"

namespace {

template <class T>
bool singletonExists()
{
    return RkSingletonSlot::forType(typeid(T).name())->instance != nullptr;
}

RkCoreInitializer* coreInitializer()
{
    return dynamic_cast<RkCoreInitializer*>(RkInitializer::instance()->registeredInitializers().value(0));
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class TestRkCoreInitializer : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myDir.isValid());
        QVERIFY(coreInitializer());
    }

    void declaresTheCoreOptionsInOrder()
    {
        RkCommandLineParserAbstract parser;
        coreInitializer()->addCommandLineOptionHandlers(&parser);
        struct Expected
        {
            CommandLineOptionType type;
            QStringList names;
            QString valueName;
            QString defaultValue;
        };
        const QList<Expected> expected = {
            {CLO_BACKGROUNDJOBS, {"j", "J", "backgroundjobs"}, "Count", ""},
            {CLO_PROGRAMMODE, {"m", "M", "programmode"}, "Mode", "Normal-Operations"},
            {CLO_VERBOSE, {"v", "V", "verbose"}, "", ""},
            {CLO_CLEARSETTINGS, {"z", "Z", "clearsettings"}, "", ""},
            {CLO_CLEAR, {"clear"}, "tmp , addons", ""},
            {CLO_KEYACCOUNT, {"k", "K", "keyaccount"}, "Keyaccount number", ""},
            {CLO_RESOURCES, {"r", "R", "resources"}, "folder path", ""},
            {CLO_FATAL, {"fatal"}, "", ""},
        };
        const QString help = parser.parser().helpText();
        qsizetype previous = -1;
        for (const Expected& option : expected) {
            const QCommandLineOption* declared = parser.option(option.type);
            QVERIFY(declared);
            QCOMPARE(declared->names(), option.names);
            QCOMPARE(declared->valueName(), option.valueName);
            QCOMPARE(declared->defaultValues().value(0), option.defaultValue);
            const qsizetype at = help.indexOf(QRegularExpression(QStringLiteral("--%1\\b").arg(option.names.last())));
            QVERIFY2(at > previous, qPrintable(option.names.last()));
            previous = at;
        }
        const QString modeHelp = parser.option(CLO_PROGRAMMODE)->description();
        QCOMPARE(modeHelp.size(), 222);
        QVERIFY(modeHelp.endsWith(QLatin1String("Create [B]ook Proposal")));
        QCOMPARE(parser.option(CLO_BACKGROUNDJOBS)->description(),
                 QStringLiteral("Sets the number of background threads (defaults to 2*CPUs)."));
    }

    void commandLineSetsTheRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("runOption");
        QTest::newRow("nothing") << QStringList({"zep"}) << 0;
        QTest::newRow("price update") << QStringList({"zep", "-m", "P"}) << 2;
        QTest::newRow("book proposal") << QStringList({"zep", "--programmode", "b"}) << 9;
        QTest::newRow("clear settings") << QStringList({"zep", "-clearsettings"}) << 4;
    }
    void commandLineSetsTheRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, runOption);
        RkBasisSettings::instance()->setRunOption(PROGRAM_OPTION_NORMAL);
        RkCommandLineParserAbstract parser;
        coreInitializer()->addCommandLineOptionHandlers(&parser);
        parser.processCommandLine(arguments);
        QCOMPARE(int(RkBasisSettings::instance()->runOption()), runOption);
    }

    void setupWithoutBits()
    {
        const QString writeable = RkDirectoryConfig::instance()->writeableResourcePath();
        QVERIFY(!singletonExists<RkBackgroundJobManager>());
        coreInitializer()->setup(0);
        QCOMPARE(RkDirectoryConfig::instance()->writeableResourcePath(), writeable);
        QVERIFY(!singletonExists<RkFileSystemWatcher>());
        QVERIFY(singletonExists<RkBackgroundJobManager>());
    }

    void setupWithTheWatcherBit()
    {
        const QString writeable = RkDirectoryConfig::instance()->writeableResourcePath();
        coreInitializer()->setup(4);
        QVERIFY(singletonExists<RkFileSystemWatcher>());
        QCOMPARE(RkDirectoryConfig::instance()->writeableResourcePath(), writeable);
    }

    void setupWithTheResourceBit()
    {
        coreInitializer()->setup(1);
        const QString writeable = RkDirectoryConfig::instance()->writeableResourcePath();
        QVERIFY2(writeable.startsWith(QDir::homePath()), qPrintable(writeable));
        QVERIFY(QFileInfo(writeable).isDir());
    }

    void teardownEndsContainerFilesAndDatabases()
    {
        const QString entry = myDir.filePath(QStringLiteral("book.lqfx/Contents/a.jpg"));
        QVERIFY(writeFile(entry, "JPEG"));
        QVERIFY(QFileInfo(entry).isFile());
        QVERIFY(QFileInfo(myDir.filePath(QStringLiteral("book.lqfx"))).isFile()); // one file, not a folder
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("first"));
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second"));

        RkBackgroundJobManager::deleteInstance(); // as the program's shut-down does first
        coreInitializer()->teardown();
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!writeFile(myDir.filePath(QStringLiteral("book.lqfx/Contents/b.jpg")), "JPEG"));
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());

        coreInitializer()->teardown(); // again: nothing left to delete
        QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    }
};

RK_REGISTER_TEST(TestRkCoreInitializer)
#include "TestRkCoreInitializer.moc"
