#pragma once

#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkDecision.h"
#include "RkSettings.h"

// The settings that belong to no single feature: the debug-log file and its
// verbosity, start and shut-down counters, consent to usage logging, crash
// report bookkeeping, the satisfaction dialog, the remembered locale and the
// bookkeeping of a settings reset.
class RKCORE_EXPORT RkGeneralSettings : public RkSettings
{
    Q_OBJECT

public:
    static const QString LAST_LIVE_CHECK;
    static const QString FILTER_CONTROLLER_KEY;
    static const QString LOG_FILENAME_KEY;
    static const QString LOG_VERBOSE;
    static const QString CRASHLOG_CUTOFF_DATE_IN_EPOCH;
    static const QString STARTUP_COUNTER;
    static const QString SHUTDOWN_COUNTER;
    static const QString DO_NOT_TRACK;
    static const QString SEND_USAGE_DATA_ON_SHUTDOWN;
    static const QString SEND_USAGE_DATA_ON_SHUTDOWN_DIALOG_SHOWN_COUNTER;
    static const QString CRASHLOGS_YET_TO_SEND;
    static const QString LOGFILES_NAMES;
    static const QString AUTOBOOK_LOGLINES;
    static const QString CRASH_UUID;
    static const QString UPDATE_VERSION_ALLOWED;
    static const QString LAST_RUN_WAS_RESET;
    static const QString SUPPRESS_LOAD_WARNINGS;
    static const QString SATISFACTION_DIALOG_LAST_EPOCH;
    static const QString SATISFACTION_DIALOG_LAST_VALUE;
    static const QString SATISFACTION_DIALOG_SHOW_COUNT;
    static const QString KEYACCOUNT_LAST_USED_EPOCH;
    static const QString KEYACCOUNT_LAST_USED_COUNTER;
    static const QString SETTINGS_RESET_COUNTER;
    static const QString DEEPLINK_BY_DOWNLOAD;
    static const QString IDS_TO_IGNORE;
    static const QString LOCALE;
    static const QString LOCALE_CHANGED;

    // Created, published and then loaded on the first call; make the first
    // call before other threads use these settings.
    static RkGeneralSettings* instance();

    void loadSettings();
    void saveSettings();
    void loadKADependentSettings();
    void saveKADependendSettings();
    void loadKADependentUsageLogging();
    void saveKADependentUsageLogging();
    // Empties the store but keeps the crash UUID, the usage-log names, the
    // reset counter (plus one) and the installation's dates and source.
    void clearAllSettings();

    // Debug-log file and verbosity.
    QString logfileNameDefault() const;
    QFileInfo defaultLogfile() const;
    QFileInfo logFile() const;
    void setLogFile(const QFileInfo& file);
    bool verbose() const;
    void setVerbose(bool on);
    void updateLogFileVerbosity();
    void updateLogFileName();

    // Usage-log bookkeeping.
    QStringList logFileNames() const;
    QString addLogfileName(const QString& path);
    void preenLogFilesNames();
    QStringList autoBookLoglines() const;
    void setAutoBookLoglines(const QStringList& lines);
    QString addAutoBookLogline(const QString& line);
    int startUpCounter() const;
    int shutdownCounter() const;
    int settingsResetCounter() const;
    void incrementStartUpCounter();
    void incrementShutdownCounterAndRecordUsage();
    void resetStartDownShutdownCounter();
    bool returnAndWipeLastRunWasResetFlag();

    // Consent to usage logging.
    bool doNotTrack() const;
    void setDoNotTrack(bool on);
    RkDecision sendLogOnShutDownDecision() const;
    bool sendTrackingDataToVebo() const;
    bool userAllowsTracking() const;
    void setSendTrackingDataToVebo(bool send);
    int userHasSeenWelcomeWizardCounter() const;
    void incrementUserHasSeenWelcomeWizardCounter();
    bool keepOnLogging() const;
    bool userDoesNotWantToBeLogged() const;
    void resetWelcomeWizardScreenSettings();

    // Crash reporting.
    QString crashUUID() const;
    bool crashUUIDWasCreatedInThisSession() const;
    int lastCrashLogCheck() const;
    void setLastCrashLogCheck(int epoch);
    QStringList crashLogsYetToSend() const;
    void setCrashLogsYetToSend(const QStringList& paths);
    void setCrashLogsYetToSend(const QList<QFileInfo>& files);

    // Other values.
    bool programUpdateAllowed() const;
    void setProgramUpdateAllowed(bool allowed);
    bool suppressLoadWarnings() const;
    void setSuppressLoadWarnings(bool suppress);
    bool useExtendedTooltips() const;
    void setUseExtendedTooltips(bool use);
    QString filterControllerSettings() const;
    void setFilterControllerSettings(const QString& text);
    QStringList idsToIgnore() const;
    void setIDsToIgnore(const QStringList& ids);
    QString locale() const;
    void setLocale(const QString& locale);
    bool localeChanged() const;
    void setLocaleChanged(bool changed);
    int userSatisfactionDialogLastShownEpoch() const;
    int userSatisfactionDialogLastDecision() const;
    int userSatisfactionDialogShownCounter() const;
    void updateUserSatisfactionDialogData(int decision);
    QDate dateOfLastLiveCheck() const;
    void setLastLiveCheck(const QDate& date);
    bool hasDeeplinkByDownLoad() const;
    void setDeeplinkByDownload(const QString& link);
    // Takes the stored deep link (editor only).
    QUrl deeplinkByDownLoad();
    QString developerFont() const;
    static int generateOneOrTwo();

private:
    RkGeneralSettings();
    static QString partnerGroup();

    QDate myLastLiveCheck;
    RkConfigItem<QString> myFilterController;
    RkConfigItem<QFileInfo> myLogFile;
    RkConfigItem<bool> myVerbose;
    RkConfigItem<bool> myUseExtendedTooltips;
    RkConfigItem<int> myCrashLogEpoch;
    RkConfigItem<int> myStartupCounter;
    RkConfigItem<int> myShutdownCounter;
    RkConfigItem<bool> myDoNotTrack;
    RkConfigItem<RkDecision> mySendUsageDataOnShutdown;
    RkConfigItem<int> myUsageDialogShownCounter;
    RkConfigItem<QStringList> myCrashLogsYetToSend;
    RkConfigItem<QStringList> myLogfilesNames;
    RkConfigItem<QStringList> myAutoBookLoglines;
    RkConfigItem<QString> myCrashUUID;
    RkConfigItem<bool> myUpdateVersionAllowed;
    RkConfigItem<bool> myLastRunWasReset;
    RkConfigItem<bool> mySuppressLoadWarnings;
    RkConfigItem<int> mySatisfactionLastEpoch;
    RkConfigItem<int> mySatisfactionLastValue;
    RkConfigItem<int> mySatisfactionShowCount;
    RkConfigItem<int> myKeyAccountLastUsedEpoch;
    RkConfigItem<int> myKeyAccountLastUsedCounter;
    RkConfigItem<int> mySettingsResetCounter;
    RkConfigItem<QString> myDeeplinkByDownload;
    RkConfigItem<QStringList> myIdsToIgnore;
    RkConfigItem<QString> myLocale;
    RkConfigItem<bool> myLocaleChanged;
    QString myCrashUUIDOfThisSession;
};
