#include "RkCoreInitializer.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QSqlDatabase>
#include <QWaitCondition>

#include "RkBackgroundJobManager.h"
#include "RkCommandLineOptionHandlerCleanUpFiles.h"
#include "RkCommandLineOptionHandlerClearAllSettings.h"
#include "RkCommandLineOptionHandlerCrashThisApp.h"
#include "RkCommandLineOptionHandlerKeyAccount.h"
#include "RkCommandLineOptionHandlerPathResources.h"
#include "RkCommandLineOptionHandlerSetNumberOfBackgroundJobs.h"
#include "RkCommandLineOptionHandlerUseMasterMode.h"
#include "RkCommandLineOptionHandlerVerbosity.h"
#include "RkCommandLineParserAbstract.h"
#include "RkDirectoryConfig.h"
#include "RkFileSystemWatcher.h"
#include "RkInitializer.h"
#include "RkKeyAccountFileTimeStampManager.h"
#include "RkLocaleAndTranslationManager.h"
#include "RkMonolithFileEngineHandler.h"

namespace {
RkCoreInitializer theCoreInitializer;

const RkInitializerOption refreshWriteableResources = 1;
const RkInitializerOption startFileSystemWatcher = 4;
} // namespace

RkCoreInitializer::RkCoreInitializer()
{
    // A pause of 100 ms while the library loads: a timed wait on a lock that
    // nobody will release.
    QMutex pause;
    QWaitCondition never;
    pause.lock();
    never.wait(&pause, QDeadlineTimer(100, Qt::CoarseTimer));
    pause.unlock();
    RkInitializer::instance()->registerInitializer(this);
}

RkCoreInitializer::~RkCoreInitializer() = default;

void RkCoreInitializer::addCommandLineOptionHandlers(RkCommandLineParserAbstract* parser)
{
    if (!parser)
        return;
    parser->addOption(CLO_BACKGROUNDJOBS, std::make_unique<RkCommandLineOptionHandlerSetNumberOfBackgroundJobs>(),
                      {QStringLiteral("j"), QStringLiteral("J"), QStringLiteral("backgroundjobs")},
                      QStringLiteral("Sets the number of background threads (defaults to 2*CPUs)."),
                      QStringLiteral("Count"));
    parser->addOption(CLO_PROGRAMMODE, std::make_unique<RkCommandLineOptionHandlerUseMasterMode>(),
                      {QStringLiteral("m"), QStringLiteral("M"), QStringLiteral("programmode")},
                      QStringLiteral("Switches the current Mode of the Program ([N]Normal-Operations | [M]aster Mode | "
                                     "Automatic [P]rice Update | [D]ump Productlist | [I]nteractive | Restore "
                                     "[F]actory Settings | Install [U]pdate Modus. | Create [B]ook Proposal"),
                      QStringLiteral("Mode"), QStringLiteral("Normal-Operations"));
    parser->addOption(CLO_VERBOSE, std::make_unique<RkCommandLineOptionHandlerVerbosity>(),
                      {QStringLiteral("v"), QStringLiteral("V"), QStringLiteral("verbose")},
                      QStringLiteral("Enable debug messages."));
    parser->addOption(CLO_CLEARSETTINGS, std::make_unique<RkCommandLineOptionHandlerClearAllSettings>(),
                      {QStringLiteral("z"), QStringLiteral("Z"), QStringLiteral("clearsettings")},
                      QStringLiteral("Clear all registry entries."));
    parser->addOption(CLO_CLEAR, std::make_unique<RkCommandLineOptionHandlerCleanUpFiles>(), {QStringLiteral("clear")},
                      QStringLiteral("Delete reloadable files"), QStringLiteral("tmp , addons"));
    parser->addOption(CLO_KEYACCOUNT, std::make_unique<RkCommandLineOptionHandlerKeyAccount>(),
                      {QStringLiteral("k"), QStringLiteral("K"), QStringLiteral("keyaccount")},
                      QStringLiteral("Overwrite keyaccount number in default.xml."),
                      QStringLiteral("Keyaccount number"));
    parser->addOption(CLO_RESOURCES, std::make_unique<RkCommandLineOptionHandlerPathResources>(),
                      {QStringLiteral("r"), QStringLiteral("R"), QStringLiteral("resources")},
                      QStringLiteral("Changes the start folder for the path of the resources in the preferences."),
                      QStringLiteral("folder path"));
    parser->addOption(CLO_FATAL, std::make_unique<RkCommandLineOptionHandlerCrashThisApp>(), {QStringLiteral("fatal")},
                      QStringLiteral("Crashes the App on start."));
}

void RkCoreInitializer::initPaths(RkInitializerOption option)
{
    if (option & refreshWriteableResources)
        RkDirectoryConfig::instance()->updateWriteableResourcePath();
}

void RkCoreInitializer::setup(RkInitializerOption option)
{
    initPaths(option);
    RkLocaleAndTranslationManager::instance()->installTranslations();
    if (!myFileEngineHandler)
        myFileEngineHandler = new RkMonolithFileEngineHandler;
    RkKeyAccountFileTimeStampManager::instance();
    if (option & startFileSystemWatcher)
        RkFileSystemWatcher::instance();
    RkBackgroundJobManager::instance();
}

void RkCoreInitializer::teardown()
{
    delete myFileEngineHandler;
    myFileEngineHandler = nullptr;
    // The program has ended its background work, so no connection is in use.
    const QStringList connections = QSqlDatabase::connectionNames();
    for (const QString& connection : connections)
        QSqlDatabase::removeDatabase(connection);
}
