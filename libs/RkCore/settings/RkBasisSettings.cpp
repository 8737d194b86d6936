#include "RkBasisSettings.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "RkFileHandler.h"
#include "RkPlatformIndependent.h"
#include "RkSettingsLock.h"

namespace {
const QString theSuppressMoveAlwaysKey = QStringLiteral("suppressMoveProgramDialog_always");
const QString theGpuInfoKey = QStringLiteral("gpu_info");
const QString theOpenClMarker = QStringLiteral("[OpenCl=(");
const int theSoftwareRenderingRule = 23374;
const int thePassThroughPolicy = 5;
} // namespace

RkBasisSettings::RkBasisSettings()
    : myUseSoftwareRendering(QStringLiteral("useSoftwareRendering"), true),
      myForceLegacyLQF(QStringLiteral("forceLegacyLQF"), false),
      myTemporaryDirectory(QStringLiteral("temporaryDirectory"),
                           RkPlatformIndependent::instance()->appData().absolutePath() + QStringLiteral("/tmp")),
      myDpiScaleFactorRoundingPolicy(QStringLiteral("dpiScaleFactorRoundingPolicy"), thePassThroughPolicy)
{
    loadSettings();
}

QString RkBasisSettings::moveMeKey()
{
    return QStringLiteral("de.vebo-color.zepworks.moveMe");
}

RkProgramOption RkBasisSettings::runOption() const
{
    return myRunOption;
}

bool RkBasisSettings::hasRunOption(RkProgramOption option) const
{
    return myRunOption == option;
}

void RkBasisSettings::setRunOption(RkProgramOption option)
{
    myRunOption = option;
    if (option == PROGRAM_OPTION_MASTER_MODE)
        myQualityEngineType = QUALITY_ENGINE_BOTH;
}

bool RkBasisSettings::runsInMasterMode() const
{
    return hasRunOption(PROGRAM_OPTION_MASTER_MODE);
}

bool RkBasisSettings::runsInPriceUpdateMode() const
{
    return hasRunOption(PROGRAM_OPTION_PRICE_UPDATE);
}

bool RkBasisSettings::runsInSampleEditMode() const
{
    return hasRunOption(PROGRAM_OPTION_SAMPLE_EDIT);
}

bool RkBasisSettings::runsInCustomPlaceHolderMode() const
{
    return hasRunOption(PROGRAM_OPTION_CUSTOM_PLACEHOLDER);
}

bool RkBasisSettings::allowDialogs() const
{
    return !hasRunOption(PROGRAM_OPTION_BOOK_PROPOSAL);
}

bool RkBasisSettings::runsInInstallUpdateMode() const
{
    return myRunsInInstallUpdateMode;
}

void RkBasisSettings::setRunInInstallUpdateMode(bool on)
{
    myRunsInInstallUpdateMode = on;
}

bool RkBasisSettings::useSoftwareRendering() const
{
    return myUseSoftwareRendering.value();
}

void RkBasisSettings::setUseSoftwareRendering(bool on)
{
    if (!myUseSoftwareRendering.setValue(on))
        return;
    saveSettings();
    syncSettings();
}

bool RkBasisSettings::forceLegacyLQF() const
{
    if (runsInMasterMode())
        return true;
    if (RkPlatformIndependent::instance()->runningInSandbox())
        return true;
    return myForceLegacyLQF.value();
}

int RkBasisSettings::highDpiScaleFactorRoundingPolicy() const
{
    return runsInMasterMode() ? myDpiScaleFactorRoundingPolicy.value() : thePassThroughPolicy;
}

void RkBasisSettings::setHighDpiScaleFactorRoundingPolicy(int policy)
{
    if (myDpiScaleFactorRoundingPolicy.setValue(policy))
        saveSettings();
}

QString RkBasisSettings::temporaryDirectory()
{
    const QString path = myTemporaryDirectory.value();
    if (!RkFileHandler::mkPath(path))
        qWarning().noquote() << QStringLiteral("-- Temporäres Verzeichnis '%1' konnte nicht angelegt werden.").arg(path);
    return path;
}

void RkBasisSettings::setTemporaryDirectory(const QString& path)
{
    myTemporaryDirectory.setValue(path);
    saveSettings();
}

RkQualityEngineType RkBasisSettings::qualityEngineType() const
{
    return RkQualityEngineType(myQualityEngineType);
}

void RkBasisSettings::setQualityEngineType(RkQualityEngineTypeEnum type)
{
    myQualityEngineType = type;
}

bool RkBasisSettings::suppressMoveProgramDialog() const
{
    return mySuppressMoveProgramDialog;
}

void RkBasisSettings::setSuppressMoveProgramDialog(bool suppress)
{
    mySuppressMoveProgramDialog = suppress;
    saveSettings();
}

QString RkBasisSettings::gpuInfo()
{
    RkSettingsLock lock;
    return value(theGpuInfoKey, QString(), false);
}

void RkBasisSettings::setGpuInfo(const QString& info)
{
    {
        RkSettingsLock lock;
        writeEntry(theGpuInfoKey, info, false);
    }
    myOpenClAvailable.reset();
}

void RkBasisSettings::updateOpenGlAndClInfo()
{
    myOpenClAvailable.reset();
}

bool RkBasisSettings::openClAvailable()
{
    if (!myOpenClAvailable.has_value())
        myOpenClAvailable = gpuInfo().contains(theOpenClMarker);
    return *myOpenClAvailable;
}

bool RkBasisSettings::runsWithSquish() const
{
    return qEnvironmentVariableIsSet("SQUISH_NO_CRASHHANDLER");
}

bool RkBasisSettings::useStaticImagePlaceholder() const
{
    return qEnvironmentVariableIsSet("RK_USE_STATIC_IMAGE_PLACEHOLDER");
}

int RkBasisSettings::testMoveAndRestartOnMac() const
{
    return qEnvironmentVariableIntValue("TEST_MOVE_AND_RESTART_ON_MAC");
}

void RkBasisSettings::loadSettings()
{
    RkSettingsLock lock;
    load(&myUseSoftwareRendering);
    load(&myTemporaryDirectory);
    load(&myForceLegacyLQF);
    load(&myDpiScaleFactorRoundingPolicy);
    const bool suppressAlways = readBoolEntry(theSuppressMoveAlwaysKey, false, false);
    verifyAccessRights(suppressAlways);
}

void RkBasisSettings::saveSettings()
{
    RkSettingsLock lock;
    save(myTemporaryDirectory);
    save(myUseSoftwareRendering);
    save(myForceLegacyLQF);
    save(myDpiScaleFactorRoundingPolicy);
    if (mySuppressMoveProgramDialog)
        RkPlatformIndependent::instance()->setApplicationInstanceSpecficInformation(moveMeKey(), QStringLiteral("no"));
}

void RkBasisSettings::verifyAccessRights(bool suppressMoveProgramDialogAlways)
{
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    restrictAccessRightsInTemporaryDirectory();
    if (!platform->hasReadWriteAccess(QDir(myTemporaryDirectory.value())))
        myTemporaryDirectory.setValue(myTemporaryDirectory.defaultValue());
    if (!platform->hasReadWriteAccess(QDir(QStringLiteral("/Applications"))) || suppressMoveProgramDialogAlways)
        mySuppressMoveProgramDialog = true;
    else
        mySuppressMoveProgramDialog = !platform->getApplicationInstanceSpecficInformation(moveMeKey()).isEmpty();
}

// Every entry below the temporary folder gets readable for everybody and
// writable for its owner only: folders 0755, files 0644 (0755 when the owner
// may execute them). Nothing is made writable for everybody. Symbolic links
// are left alone, so that no file outside the folder changes.
void RkBasisSettings::restrictAccessRightsInTemporaryDirectory() const
{
    const QString root = myTemporaryDirectory.value();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return;
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                          | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions executable = QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup
                                              | QFileDevice::ExeOther;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.isSymLink())
            continue;
        const bool runnable = entry.isDir() || entry.permission(QFileDevice::ExeOwner);
        QFile::setPermissions(entry.absoluteFilePath(), runnable ? shared | executable : shared);
    }
}

void RkBasisSettings::applyStartupRuleInternal(int rule)
{
    RkSettingsLock lock;
    if (rule != theSoftwareRenderingRule)
        return;
    setUseSoftwareRendering(true);
    saveSettings();
}
