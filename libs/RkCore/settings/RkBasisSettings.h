#pragma once

#include <QString>
#include <optional>

#include "RkConfigItem.h"
#include "RkCoreExport.h"
#include "RkProgramOption.h"
#include "RkQualityEngineType.h"
#include "RkSettings.h"
#include "RkSingleton.h"

// What every library may need first: how the program was started, the
// temporary folder, the rendering and project-format switches, the graphics
// card information with the derived OpenCL availability, the photo-quality
// engine and a few environment switches.
class RKCORE_EXPORT RkBasisSettings : public RkSettings, public RkSingleton<RkBasisSettings>
{
    Q_OBJECT
    friend class RkSingleton<RkBasisSettings>;

public:
    RkProgramOption runOption() const;
    bool hasRunOption(RkProgramOption option) const;
    // Master mode also runs both photo-quality engines.
    void setRunOption(RkProgramOption option);
    bool runsInMasterMode() const;
    bool runsInPriceUpdateMode() const;
    bool runsInSampleEditMode() const;
    bool runsInCustomPlaceHolderMode() const;
    bool allowDialogs() const;
    bool runsInInstallUpdateMode() const;
    void setRunInInstallUpdateMode(bool on);

    bool useSoftwareRendering() const;
    void setUseSoftwareRendering(bool on);
    bool forceLegacyLQF() const;
    int highDpiScaleFactorRoundingPolicy() const;
    void setHighDpiScaleFactorRoundingPolicy(int policy);

    // The temporary folder, created first when missing.
    QString temporaryDirectory();
    void setTemporaryDirectory(const QString& path);

    RkQualityEngineType qualityEngineType() const;
    void setQualityEngineType(RkQualityEngineTypeEnum type);

    bool suppressMoveProgramDialog() const;
    void setSuppressMoveProgramDialog(bool suppress);

    QString gpuInfo();
    void setGpuInfo(const QString& info);
    void updateOpenGlAndClInfo();
    bool openClAvailable();

    bool runsWithSquish() const;
    bool useStaticImagePlaceholder() const;
    int testMoveAndRestartOnMac() const;

    void loadSettings();
    void saveSettings();
    void verifyAccessRights(bool suppressMoveProgramDialogAlways);
    void applyStartupRuleInternal(int rule) override;

    // The key under which the platform keeps the move-program answer.
    static QString moveMeKey();

private:
    RkBasisSettings();
    void restrictAccessRightsInTemporaryDirectory() const;

    RkConfigItem<bool> myUseSoftwareRendering;
    RkConfigItem<bool> myForceLegacyLQF;
    RkConfigItem<QString> myTemporaryDirectory;
    RkConfigItem<int> myDpiScaleFactorRoundingPolicy;

    bool myRunsInInstallUpdateMode = false;
    bool mySuppressMoveProgramDialog = false;
    RkProgramOption myRunOption = PROGRAM_OPTION_NORMAL;
    std::optional<bool> myOpenClAvailable;
    RkQualityEngineTypeEnum myQualityEngineType = QUALITY_ENGINE_TESSEL;
};
