#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkProgramID.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// Facts about this installation: where the programs of the system live, where
// the installation came from, when it was installed, updated and first
// started, whether the proposal service starts with the session, and whether
// the template white list must still be generated for this version.
class RKCORE_EXPORT RkInstallationSettings : public RkSettings, public RkSingleton<RkInstallationSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkInstallationSettings>;

public:
    static const QString RK_GROUP_NAME;
    static const QString SOFTWARE_SOURCE_KEY;
    static const QString DATE_OF_LAST_UPDATE_KEY;
    static const QString DATE_OF_FIRST_INSTALL_KEY;
    static const QString AUTOSTART_BOOKSERVICE;
    static const QString DATE_OF_FIRST_START_KEY;
    static const QString GENERATE_WHITELIST_KEY;

    // The empty text when no path is known.
    QString executablePath(const RkProgramID& id) const;
    // Kept in memory; the next saveSettings() stores it (programs 1, 2 and 8 only).
    void setExecutablePath(const RkProgramID& id, const QString& path);
    static QString programIdKey(const RkProgramID& id);
    static QList<RkProgramID> allProgrammIDs();

    QString softwareSource() const;
    void setSoftwareSource(const QString& source);
    QString distributionChannel() const;
    QDate dateOfLastUpdate() const;
    void setDateOfLastUpdate(const QDate& date);
    QDate dateOfInstallation() const;
    void setDateOfInstallation(const QDate& date);
    QDate dateOfFirstStart() const;
    void setDateOfFirstStart(const QDate& date);
    bool mustGenerateWhiteList() const;
    void setMustGenerateWhiteList(bool generate);

    bool autoStartService() const;
    void setAutoStartService(bool on, bool save);
    void applyAutoStartServiceSetting();

    // Forgets the per-version values (after the whole store was cleared).
    void resetAll();

    void loadSettings();
    void saveSettings();
    void setupInstance() override;
    void applyStartupRuleInternal(int rule) override;

Q_SIGNALS:
    void rozaVodeRuvevurStateChanged(bool on);

private:
    RkInstallationSettings();
    static QString partnerGroup();
    static QString versionGroup();

    QMap<quint32, QString> myExecutablePaths;
    RkConfigItem<QString> mySoftwareSource;
    RkConfigItem<QDate> myDateOfLastUpdate;
    RkConfigItem<QDate> myDateOfInstallation;
    RkConfigItem<bool> myAutoStartService;
    RkConfigItem<QDate> myDateOfFirstStart;
    RkConfigItem<bool> myMustGenerateWhiteList;
};
