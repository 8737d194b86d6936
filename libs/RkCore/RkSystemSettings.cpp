#include "RkSystemSettings.h"


#include "RkPlatformIndependent.h"

RkSystemSettings::RkSystemSettings()
{
    const RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    const QString baseName = platform->applicationBaseName();
    if (platform->runningInSandbox())
        mySettings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, sandboxOrganisation(),
                                   sandboxApplication());
    else
        mySettings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vebo Color"),
                                   applicationNameFor(baseName));
}

RkSystemSettings::~RkSystemSettings()
{
    delete mySettings;
}

void RkSystemSettings::startSettings()
{
    mySettingsLock.lock();
}

void RkSystemSettings::endSettings()
{
    mySettingsLock.unlock();
}

QSettings* RkSystemSettings::settings() const
{
    return mySettings;
}

QString RkSystemSettings::applicationNameFor(const QString& baseName)
{
    if (baseName.endsWith(QLatin1String("Test")))
        return baseName;
    return QStringLiteral("Zepworks");
}

QString RkSystemSettings::sandboxOrganisation()
{
    return QStringLiteral("vebo-color.de");
}

QString RkSystemSettings::sandboxApplication()
{
    return QStringLiteral("zepAppStore");
}
