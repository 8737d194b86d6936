#include "RkGeneralSettings.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUuid>

#include "RkDirectoryConfig.h"
#include "RkInstallationSettings.h"
#include "RkKeyAccount.h"
#include "RkLogMessageHandler.h"
#include "RkLogger.h"
#include "RkPlatformIndependent.h"
#include "RkProgramConfig.h"
#include "RkSettingsLock.h"
#include "RkXMLLoader.h"

const QString RkGeneralSettings::LAST_LIVE_CHECK = QStringLiteral("LastLiveCheck");
const QString RkGeneralSettings::FILTER_CONTROLLER_KEY = QStringLiteral("filtercontroller");
const QString RkGeneralSettings::LOG_FILENAME_KEY = QStringLiteral("LogFileNameNew");
const QString RkGeneralSettings::LOG_VERBOSE = QStringLiteral("LogVerbose");
const QString RkGeneralSettings::CRASHLOG_CUTOFF_DATE_IN_EPOCH = QStringLiteral("CrashLogEpoch");
const QString RkGeneralSettings::STARTUP_COUNTER = QStringLiteral("StartupCounter");
const QString RkGeneralSettings::SHUTDOWN_COUNTER = QStringLiteral("ShutdownCounter");
const QString RkGeneralSettings::DO_NOT_TRACK = QStringLiteral("DoNotTrack");
const QString RkGeneralSettings::SEND_USAGE_DATA_ON_SHUTDOWN = QStringLiteral("logOnShutdown");
const QString RkGeneralSettings::SEND_USAGE_DATA_ON_SHUTDOWN_DIALOG_SHOWN_COUNTER =
    QStringLiteral("logOnShutdownDialogShownCounter");
const QString RkGeneralSettings::CRASHLOGS_YET_TO_SEND = QStringLiteral("CrashLogsYetToSend");
const QString RkGeneralSettings::LOGFILES_NAMES = QStringLiteral("lflist");
const QString RkGeneralSettings::AUTOBOOK_LOGLINES = QStringLiteral("ablist");
const QString RkGeneralSettings::CRASH_UUID = QStringLiteral("CrashUUID");
const QString RkGeneralSettings::UPDATE_VERSION_ALLOWED = QStringLiteral("programUpdateVersionAllowed");
const QString RkGeneralSettings::LAST_RUN_WAS_RESET = QStringLiteral("lastRunWasReset");
const QString RkGeneralSettings::SUPPRESS_LOAD_WARNINGS = QStringLiteral("suppress_load_warnings");
const QString RkGeneralSettings::SATISFACTION_DIALOG_LAST_EPOCH = QStringLiteral("myUserSatisfactionDialogLastShownEpoch");
const QString RkGeneralSettings::SATISFACTION_DIALOG_LAST_VALUE = QStringLiteral("myUserSatisfactionDialogLastDecision");
const QString RkGeneralSettings::SATISFACTION_DIALOG_SHOW_COUNT = QStringLiteral("myUserSatisfactionDialogShownCounter");
const QString RkGeneralSettings::KEYACCOUNT_LAST_USED_EPOCH = QStringLiteral("lastUsedEpoch");
const QString RkGeneralSettings::KEYACCOUNT_LAST_USED_COUNTER = QStringLiteral("lastUsedCounter");
const QString RkGeneralSettings::SETTINGS_RESET_COUNTER = QStringLiteral("settingsResetCounter");
const QString RkGeneralSettings::DEEPLINK_BY_DOWNLOAD = QStringLiteral("deeplinkByDownload");
const QString RkGeneralSettings::IDS_TO_IGNORE = QStringLiteral("idsToIgnore");
const QString RkGeneralSettings::LOCALE = QStringLiteral("locale");
const QString RkGeneralSettings::LOCALE_CHANGED = QStringLiteral("localeChanged");

namespace {
const QString theExtendedTooltipsKey = QStringLiteral("UseExtendedTooltips");
const QDate theFirstLiveCheck(1970, 5, 26);
const int theKeptLogFileNames = 100;

RkGeneralSettings* theInstance = nullptr;

int nowInSeconds()
{
    return int(QDateTime::currentSecsSinceEpoch());
}

quint32 runningProgram()
{
    return RkProgramConfig::instance()->programID().id();
}

void usageLine(const QString& line)
{
    RkLogger::instance()->legacyLog(line, false);
}
} // namespace

RkGeneralSettings* RkGeneralSettings::instance()
{
    if (!theInstance) {
        theInstance = new RkGeneralSettings();
        theInstance->loadSettings();
    }
    return theInstance;
}

RkGeneralSettings::RkGeneralSettings()
    : myFilterController(FILTER_CONTROLLER_KEY, QStringLiteral("1,1,8"), false),
      myLogFile(LOG_FILENAME_KEY, defaultLogfile(), true),
      myVerbose(LOG_VERBOSE, false, true),
      myUseExtendedTooltips(theExtendedTooltipsKey, false, false),
      myCrashLogEpoch(CRASHLOG_CUTOFF_DATE_IN_EPOCH, nowInSeconds(), false),
      myStartupCounter(STARTUP_COUNTER, 0, false),
      myShutdownCounter(SHUTDOWN_COUNTER, 0, false),
      myDoNotTrack(DO_NOT_TRACK, true, true),
      mySendUsageDataOnShutdown(SEND_USAGE_DATA_ON_SHUTDOWN, RkDecision(UNDECIDED), false),
      myUsageDialogShownCounter(SEND_USAGE_DATA_ON_SHUTDOWN_DIALOG_SHOWN_COUNTER, 0, false),
      myCrashLogsYetToSend(CRASHLOGS_YET_TO_SEND, QStringList(), true),
      myLogfilesNames(LOGFILES_NAMES, QStringList(), true),
      myAutoBookLoglines(AUTOBOOK_LOGLINES, QStringList(), false),
      myCrashUUID(CRASH_UUID, QUuid::createUuid().toString(QUuid::WithoutBraces), false),
      myUpdateVersionAllowed(UPDATE_VERSION_ALLOWED, true, false),
      myLastRunWasReset(LAST_RUN_WAS_RESET, false, false),
      mySuppressLoadWarnings(SUPPRESS_LOAD_WARNINGS, false, false),
      mySatisfactionLastEpoch(SATISFACTION_DIALOG_LAST_EPOCH, 0, false),
      mySatisfactionLastValue(SATISFACTION_DIALOG_LAST_VALUE, 0, false),
      mySatisfactionShowCount(SATISFACTION_DIALOG_SHOW_COUNT, 0, false),
      myKeyAccountLastUsedEpoch(KEYACCOUNT_LAST_USED_EPOCH, 0, true),
      myKeyAccountLastUsedCounter(KEYACCOUNT_LAST_USED_COUNTER, 0, true),
      mySettingsResetCounter(SETTINGS_RESET_COUNTER, 0, false),
      myDeeplinkByDownload(DEEPLINK_BY_DOWNLOAD, QString(), false),
      myIdsToIgnore(IDS_TO_IGNORE, QStringList(), true),
      myLocale(LOCALE, QString(), true),
      myLocaleChanged(LOCALE_CHANGED, false, true)
{
    myCrashUUIDOfThisSession = myCrashUUID.defaultValue();
}

QString RkGeneralSettings::partnerGroup()
{
    return RkKeyAccount::instance()->keyAccountId().toString();
}

// ---------------------------------------------------------------- persistence

void RkGeneralSettings::loadSettings()
{
    RkSettingsLock lock;
    myLastLiveCheck = readDateEntry(LAST_LIVE_CHECK, theFirstLiveCheck, true, false);
    load(&myFilterController);
    load(&myLogFile);
    load(&myVerbose);
    load(&myCrashLogEpoch);
    load(&myUseExtendedTooltips);
    load(&myStartupCounter);
    load(&myShutdownCounter);
    load(&myDoNotTrack);
    load(&myCrashLogsYetToSend);
    load(&myCrashUUID);
    load(&myLastRunWasReset);
    load(&myLogfilesNames);
    load(&myAutoBookLoglines);
    load(&mySuppressLoadWarnings);
    load(&myDeeplinkByDownload);
    load(&myUpdateVersionAllowed);
    updateLogFileVerbosity();
    load(&mySettingsResetCounter);
    load(&myIdsToIgnore);
    loadKADependentSettings();
}

void RkGeneralSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myFilterController);
    save(myLogFile);
    save(myVerbose);
    save(myUseExtendedTooltips);
    save(myCrashLogEpoch);
    save(myStartupCounter);
    save(myShutdownCounter);
    save(myDoNotTrack);
    save(myCrashLogsYetToSend);
    save(myCrashUUID);
    save(myLogfilesNames);
    save(myAutoBookLoglines);
    save(myUpdateVersionAllowed);
    save(mySettingsResetCounter);
    save(myDeeplinkByDownload);
    save(myIdsToIgnore);
    writeEntry(LAST_LIVE_CHECK, myLastLiveCheck, false);
    saveKADependendSettings();
}

void RkGeneralSettings::loadKADependentSettings()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    load(&mySatisfactionLastEpoch);
    load(&mySatisfactionLastValue);
    load(&mySatisfactionShowCount);
    load(&myKeyAccountLastUsedCounter);
    load(&myKeyAccountLastUsedEpoch);
    load(&myLocale);
    load(&myLocaleChanged);
    endGroup();
}

void RkGeneralSettings::saveKADependendSettings()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    save(mySatisfactionLastEpoch);
    save(mySatisfactionLastValue);
    save(mySatisfactionShowCount);
    save(myKeyAccountLastUsedCounter);
    save(myKeyAccountLastUsedEpoch);
    save(myLocale);
    save(myLocaleChanged);
    endGroup();
}

void RkGeneralSettings::loadKADependentUsageLogging()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    load(&mySendUsageDataOnShutdown);
    load(&myUsageDialogShownCounter);
    endGroup();
}

void RkGeneralSettings::saveKADependentUsageLogging()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    save(mySendUsageDataOnShutdown);
    save(myUsageDialogShownCounter);
    endGroup();
}

void RkGeneralSettings::clearAllSettings()
{
    usageLine(QStringLiteral("ZEP ACTION:resetSettings"));
    RkInstallationSettings* installation = RkInstallationSettings::instance();
    const QString crashUUID = myCrashUUID.value();
    const QStringList logfileNames = myLogfilesNames.value();
    const int resetCounter = mySettingsResetCounter.value();
    const QDate lastUpdate = installation->dateOfLastUpdate();
    const QDate installed = installation->dateOfInstallation();
    const QString source = installation->softwareSource();

    RkSettings::clearAllSettings();

    myCrashUUID.setValue(crashUUID);
    myLogfilesNames.setValue(logfileNames);
    mySettingsResetCounter.setValue(resetCounter + 1);
    installation->setDateOfLastUpdate(lastUpdate);
    installation->setDateOfInstallation(installed);
    installation->setSoftwareSource(source);
    installation->resetAll();
    myLastRunWasReset.setValue(true);

    RkSettingsLock lock;
    save(myCrashUUID);
    save(myLastRunWasReset);
    save(myLogfilesNames);
    save(mySettingsResetCounter);
    installation->saveSettings();
}

// ---------------------------------------------------------------- debug log

QString RkGeneralSettings::logfileNameDefault() const
{
    switch (runningProgram()) {
    case 1:
        return tr("run.log");
    case 2:
        return tr("vt.log");
    case 4:
        return tr("unit-test.log");
    case 8:
        return tr("autobook-service.log");
    default:
        return tr("generic.log");
    }
}

QFileInfo RkGeneralSettings::defaultLogfile() const
{
    const RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    QString folder;
    if (platform->runningInSandbox())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    else if (runningProgram() == 8)
        folder = RkDirectoryConfig::instance()->writableBasePath();
    else
        folder = platform->desktopPath();
    return QFileInfo(QDir(folder), logfileNameDefault());
}

QFileInfo RkGeneralSettings::logFile() const
{
    return myLogFile.value();
}

void RkGeneralSettings::setLogFile(const QFileInfo& file)
{
    if (myLogFile.setValue(file))
        updateLogFileName();
}

bool RkGeneralSettings::verbose() const
{
    return myVerbose.value();
}

void RkGeneralSettings::setVerbose(bool on)
{
    if (myVerbose.setValue(on))
        updateLogFileVerbosity();
}

void RkGeneralSettings::updateLogFileVerbosity()
{
    RkLogMessageHandler::setVerbose(verbose(), logFile());
}

void RkGeneralSettings::updateLogFileName()
{
    RkLogMessageHandler::handleLogFileNameChanged(logFile());
}

// ---------------------------------------------------------------- usage log

QStringList RkGeneralSettings::logFileNames() const
{
    return myLogfilesNames.value();
}

QString RkGeneralSettings::addLogfileName(const QString& path)
{
    QStringList names = myLogfilesNames.value();
    const QString last = names.isEmpty() ? QString() : names.last();
    names.append(QFileInfo(path).fileName());
    myLogfilesNames.setValue(names);
    saveSettings();
    return last;
}

void RkGeneralSettings::preenLogFilesNames()
{
    QStringList names = myLogfilesNames.value();
    if (names.size() <= theKeptLogFileNames)
        return;
    names = names.mid(names.size() - theKeptLogFileNames);
    myLogfilesNames.setValue(names);
}

QStringList RkGeneralSettings::autoBookLoglines() const
{
    return myAutoBookLoglines.value();
}

void RkGeneralSettings::setAutoBookLoglines(const QStringList& lines)
{
    myAutoBookLoglines.setValue(lines);
}

QString RkGeneralSettings::addAutoBookLogline(const QString& line)
{
    QStringList lines = myAutoBookLoglines.value();
    const QString last = lines.isEmpty() ? QString() : lines.last();
    lines.append(line);
    myAutoBookLoglines.setValue(lines);
    saveSettings();
    return last;
}

int RkGeneralSettings::startUpCounter() const
{
    return myStartupCounter.value();
}

int RkGeneralSettings::shutdownCounter() const
{
    return myShutdownCounter.value();
}

int RkGeneralSettings::settingsResetCounter() const
{
    return mySettingsResetCounter.value();
}

void RkGeneralSettings::incrementStartUpCounter()
{
    RkSettingsLock lock;
    myStartupCounter.setValue(myStartupCounter.value() + 1);
    save(myStartupCounter);
}

void RkGeneralSettings::incrementShutdownCounterAndRecordUsage()
{
    RkSettingsLock lock;
    myShutdownCounter.setValue(myShutdownCounter.value() + 1);
    myKeyAccountLastUsedCounter.setValue(myKeyAccountLastUsedCounter.value() + 1);
    myKeyAccountLastUsedEpoch.setValue(nowInSeconds());
    save(myShutdownCounter);
    beginGroup(partnerGroup());
    save(myKeyAccountLastUsedCounter);
    save(myKeyAccountLastUsedEpoch);
    endGroup();
}

void RkGeneralSettings::resetStartDownShutdownCounter()
{
    usageLine(QStringLiteral("RESET STARTUPCOUNTER %1 SHUTDOWNDOCOUNTER %2 TO 0 0 ")
                  .arg(myStartupCounter.value())
                  .arg(myShutdownCounter.value()));
    myStartupCounter.setValue(0);
    myShutdownCounter.setValue(0);
}

bool RkGeneralSettings::returnAndWipeLastRunWasResetFlag()
{
    const bool wasReset = myLastRunWasReset.value();
    myLastRunWasReset.setValue(false);
    return wasReset;
}

// ---------------------------------------------------------------- consent

bool RkGeneralSettings::doNotTrack() const
{
    return myDoNotTrack.value();
}

void RkGeneralSettings::setDoNotTrack(bool on)
{
    myDoNotTrack.setValue(on);
    saveSettings();
}

RkDecision RkGeneralSettings::sendLogOnShutDownDecision() const
{
    return mySendUsageDataOnShutdown.value();
}

bool RkGeneralSettings::sendTrackingDataToVebo() const
{
    return mySendUsageDataOnShutdown.value().toBool();
}

bool RkGeneralSettings::userAllowsTracking() const
{
    return mySendUsageDataOnShutdown.value().value() == DECIDE_YES;
}

void RkGeneralSettings::setSendTrackingDataToVebo(bool send)
{
    mySendUsageDataOnShutdown.setValue(RkDecision::fromBool(send));
    saveKADependentUsageLogging();
}

int RkGeneralSettings::userHasSeenWelcomeWizardCounter() const
{
    return myUsageDialogShownCounter.value();
}

void RkGeneralSettings::incrementUserHasSeenWelcomeWizardCounter()
{
    myUsageDialogShownCounter.setValue(myUsageDialogShownCounter.value() + 1);
    saveKADependentUsageLogging();
}

bool RkGeneralSettings::keepOnLogging() const
{
    return !(mySendUsageDataOnShutdown.value().value() == DECIDE_NO && myUsageDialogShownCounter.value() != 0);
}

bool RkGeneralSettings::userDoesNotWantToBeLogged() const
{
    return myUsageDialogShownCounter.value() != 0 && !sendTrackingDataToVebo();
}

void RkGeneralSettings::resetWelcomeWizardScreenSettings()
{
    if (userAllowsTracking())
        return;
    mySendUsageDataOnShutdown.setValue(RkDecision(UNDECIDED));
    myUsageDialogShownCounter.setValue(0);
    saveKADependentUsageLogging();
}

// ---------------------------------------------------------------- crash reports

QString RkGeneralSettings::crashUUID() const
{
    return myCrashUUID.value();
}

bool RkGeneralSettings::crashUUIDWasCreatedInThisSession() const
{
    return myCrashUUID.value() == myCrashUUIDOfThisSession;
}

int RkGeneralSettings::lastCrashLogCheck() const
{
    return myCrashLogEpoch.value();
}

void RkGeneralSettings::setLastCrashLogCheck(int epoch)
{
    if (myCrashLogEpoch.setValue(epoch))
        saveSettings();
}

QStringList RkGeneralSettings::crashLogsYetToSend() const
{
    return myCrashLogsYetToSend.value();
}

void RkGeneralSettings::setCrashLogsYetToSend(const QStringList& paths)
{
    myCrashLogsYetToSend.setValue(paths);
    saveSettings();
}

void RkGeneralSettings::setCrashLogsYetToSend(const QList<QFileInfo>& files)
{
    QStringList paths;
    for (const QFileInfo& file : files)
        paths.append(file.absoluteFilePath());
    setCrashLogsYetToSend(paths);
}

// ---------------------------------------------------------------- other values

bool RkGeneralSettings::programUpdateAllowed() const
{
    return myUpdateVersionAllowed.value();
}

void RkGeneralSettings::setProgramUpdateAllowed(bool allowed)
{
    myUpdateVersionAllowed.setValue(allowed);
    saveSettings();
}

bool RkGeneralSettings::suppressLoadWarnings() const
{
    return mySuppressLoadWarnings.value();
}

void RkGeneralSettings::setSuppressLoadWarnings(bool suppress)
{
    mySuppressLoadWarnings.setValue(suppress);
}

bool RkGeneralSettings::useExtendedTooltips() const
{
    return myUseExtendedTooltips.value();
}

void RkGeneralSettings::setUseExtendedTooltips(bool use)
{
    myUseExtendedTooltips.setValue(use);
}

QString RkGeneralSettings::filterControllerSettings() const
{
    return myFilterController.value();
}

void RkGeneralSettings::setFilterControllerSettings(const QString& text)
{
    if (myFilterController.setValue(text))
        saveSettings();
}

QStringList RkGeneralSettings::idsToIgnore() const
{
    return myIdsToIgnore.value();
}

void RkGeneralSettings::setIDsToIgnore(const QStringList& ids)
{
    myIdsToIgnore.setValue(ids);
    saveSettings();
}

QString RkGeneralSettings::locale() const
{
    return myLocale.value();
}

void RkGeneralSettings::setLocale(const QString& locale)
{
    if (!myLocale.setValue(locale))
        return;
    myLocaleChanged.setValue(true);
    saveSettings();
}

bool RkGeneralSettings::localeChanged() const
{
    return myLocaleChanged.value();
}

void RkGeneralSettings::setLocaleChanged(bool changed)
{
    if (myLocaleChanged.setValue(changed))
        saveSettings();
}

int RkGeneralSettings::userSatisfactionDialogLastShownEpoch() const
{
    return mySatisfactionLastEpoch.value();
}

int RkGeneralSettings::userSatisfactionDialogLastDecision() const
{
    return mySatisfactionLastValue.value();
}

int RkGeneralSettings::userSatisfactionDialogShownCounter() const
{
    return mySatisfactionShowCount.value();
}

void RkGeneralSettings::updateUserSatisfactionDialogData(int decision)
{
    mySatisfactionLastEpoch.setValue(nowInSeconds());
    mySatisfactionShowCount.setValue(mySatisfactionShowCount.value() + 1);
    mySatisfactionLastValue.setValue(decision);
    saveSettings();
}

QDate RkGeneralSettings::dateOfLastLiveCheck() const
{
    return myLastLiveCheck;
}

void RkGeneralSettings::setLastLiveCheck(const QDate& date)
{
    myLastLiveCheck = date;
    saveSettings();
}

bool RkGeneralSettings::hasDeeplinkByDownLoad() const
{
    return !myDeeplinkByDownload.value().isEmpty();
}

void RkGeneralSettings::setDeeplinkByDownload(const QString& link)
{
    myDeeplinkByDownload.setValue(link);
}

QUrl RkGeneralSettings::deeplinkByDownLoad()
{
    const QString stored = myDeeplinkByDownload.value();
    if (runningProgram() != 1 || stored.isEmpty())
        return QUrl();
    QString decoded = QUrl::fromPercentEncoding(stored.toUtf8());
    decoded = QUrl::fromPercentEncoding(decoded.toUtf8());
    const QUrl url(decoded, QUrl::TolerantMode);
    myDeeplinkByDownload.setValue(QString());
    saveSettings();
    usageLine(QStringLiteral("ZEP ACTION:deepLinkByDownLoad VALUE:%1").arg(stored));
    return url;
}

QString RkGeneralSettings::developerFont() const
{
    const QFileInfo file(RkPlatformIndependent::instance()->desktopPath() + QStringLiteral("/ZEPTESTFONT.xml"));
    return RkXMLLoader::loadDocumentElement(file).attribute(QStringLiteral("font"));
}

int RkGeneralSettings::generateOneOrTwo()
{
    return int(QRandomGenerator::global()->bounded(1, 3));
}
