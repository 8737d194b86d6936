#include "RkInstallationSettings.h"

#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkProgramConfig.h"
#include "RkSettingsLock.h"
#include "RkVersionConfig.h"

const QString RkInstallationSettings::RK_GROUP_NAME = QStringLiteral("installations");
const QString RkInstallationSettings::SOFTWARE_SOURCE_KEY = QStringLiteral("softwaresource");
const QString RkInstallationSettings::DATE_OF_LAST_UPDATE_KEY = QStringLiteral("dateOfLastUpdate");
const QString RkInstallationSettings::DATE_OF_FIRST_INSTALL_KEY = QStringLiteral("dateOfFirstInstallation");
const QString RkInstallationSettings::AUTOSTART_BOOKSERVICE = QStringLiteral("autoStartBookService");
const QString RkInstallationSettings::DATE_OF_FIRST_START_KEY = QStringLiteral("dateOfFirstStart");
const QString RkInstallationSettings::GENERATE_WHITELIST_KEY = QStringLiteral("mustGenerateWhiteList");

namespace {
const quint32 theServiceProgram = 8;
const int theAutoStartRule = 59347;
} // namespace

RkInstallationSettings::RkInstallationSettings()
    : mySoftwareSource(SOFTWARE_SOURCE_KEY, RkVersionConfig::instance()->softwareSource(), true),
      myDateOfLastUpdate(DATE_OF_LAST_UPDATE_KEY, RkVersionConfig::instance()->buildDate().date(), true),
      myDateOfInstallation(DATE_OF_FIRST_INSTALL_KEY, QDate::currentDate(), true),
      myAutoStartService(AUTOSTART_BOOKSERVICE, false, false),
      myDateOfFirstStart(DATE_OF_FIRST_START_KEY, QDate::currentDate(), true),
      myMustGenerateWhiteList(GENERATE_WHITELIST_KEY, true, true)
{
}

void RkInstallationSettings::setupInstance()
{
    loadSettings();
    saveSettings();
}

QString RkInstallationSettings::partnerGroup()
{
    return RkKeyAccount::instance()->keyAccountId().toString();
}

QString RkInstallationSettings::versionGroup()
{
    return RkVersionConfig::instance()->versionFormated();
}

QString RkInstallationSettings::executablePath(const RkProgramID& id) const
{
    return myExecutablePaths.value(id.id());
}

void RkInstallationSettings::setExecutablePath(const RkProgramID& id, const QString& path)
{
    myExecutablePaths.insert(id.id(), path);
}

QString RkInstallationSettings::programIdKey(const RkProgramID& id)
{
    return programNameIntern(id);
}

QList<RkProgramID> RkInstallationSettings::allProgrammIDs()
{
    return {RkProgramID(1), RkProgramID(2), RkProgramID(8)};
}

QString RkInstallationSettings::softwareSource() const
{
    return mySoftwareSource.value();
}

void RkInstallationSettings::setSoftwareSource(const QString& source)
{
    mySoftwareSource.setValue(source);
}

QString RkInstallationSettings::distributionChannel() const
{
    return RkVersionConfig::instance()->distributionChannel();
}

QDate RkInstallationSettings::dateOfLastUpdate() const
{
    return myDateOfLastUpdate.value();
}

void RkInstallationSettings::setDateOfLastUpdate(const QDate& date)
{
    myDateOfLastUpdate.setValue(date);
}

QDate RkInstallationSettings::dateOfInstallation() const
{
    return myDateOfInstallation.value();
}

void RkInstallationSettings::setDateOfInstallation(const QDate& date)
{
    myDateOfInstallation.setValue(date);
}

QDate RkInstallationSettings::dateOfFirstStart() const
{
    return myDateOfFirstStart.value();
}

void RkInstallationSettings::setDateOfFirstStart(const QDate& date)
{
    myDateOfFirstStart.setValue(date);
}

bool RkInstallationSettings::mustGenerateWhiteList() const
{
    return myMustGenerateWhiteList.value();
}

void RkInstallationSettings::setMustGenerateWhiteList(bool generate)
{
    if (myMustGenerateWhiteList.setValue(generate))
        saveSettings();
}

bool RkInstallationSettings::autoStartService() const
{
    return myAutoStartService.value();
}

void RkInstallationSettings::setAutoStartService(bool on, bool saveNow)
{
    const bool changed = myAutoStartService.setValue(on);
    if (programID().id() == theServiceProgram || saveNow) {
        RkSettingsLock lock;
        save(myAutoStartService);
        syncSettings();
    }
    if (changed)
        emit rozaVodeRuvevurStateChanged(on);
}

void RkInstallationSettings::applyAutoStartServiceSetting()
{
    if (programID().id() == theServiceProgram)
        return;
    RkPlatformIndependent::instance()->applyAutoStartServiceSettings(autoStartService());
}

void RkInstallationSettings::resetAll()
{
    {
        RkSettingsLock lock;
        for (const QString& key : {DATE_OF_FIRST_START_KEY, GENERATE_WHITELIST_KEY}) {
            startProgramDependend();
            deleteEntry(key);
            endProgramDependend();
            deleteEntry(key);
        }
    }
    myDateOfFirstStart.setValue(myDateOfFirstStart.defaultValue());
    myMustGenerateWhiteList.setValue(myMustGenerateWhiteList.defaultValue());
}

void RkInstallationSettings::loadSettings()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    beginGroup(RK_GROUP_NAME);
    for (const RkProgramID& id : allProgrammIDs()) {
        const QString path = value(programIdKey(id), QString(), false);
        if (!path.isEmpty())
            myExecutablePaths.insert(id.id(), path);
    }
    endGroup();
    beginGroup(versionGroup());
    load(&myDateOfFirstStart);
    load(&myMustGenerateWhiteList);
    endGroup();
    endGroup();
    load(&myDateOfLastUpdate);
    load(&myDateOfInstallation);
    load(&mySoftwareSource);
    load(&myAutoStartService);
}

void RkInstallationSettings::saveSettings()
{
    RkSettingsLock lock;
    beginGroup(partnerGroup());
    beginGroup(RK_GROUP_NAME);
    for (const RkProgramID& id : allProgrammIDs()) {
        const QString path = myExecutablePaths.value(id.id());
        if (!path.isEmpty())
            writeEntry(programIdKey(id), path, false);
    }
    endGroup();
    beginGroup(versionGroup());
    save(myDateOfFirstStart);
    save(myMustGenerateWhiteList);
    endGroup();
    endGroup();
    save(mySoftwareSource);
    save(myDateOfLastUpdate);
    save(myDateOfInstallation);
}

void RkInstallationSettings::applyStartupRuleInternal(int rule)
{
    RkSettingsLock lock;
    if (rule != theAutoStartRule)
        return;
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    if (autoStartService() && platform->macAutoBookStartUpFileIsMissing())
        platform->applyAutoStartServiceSettings(true);
    saveSettings();
}
