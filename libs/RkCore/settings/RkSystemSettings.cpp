#include "RkSystemSettings.h"

#include <QDebug>


#include "RkCrypto.h"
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
    applyCryptoKey(*mySettings);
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

void RkSystemSettings::applyCryptoKey(const QSettings& store)
{
    const QString key = store.value(QStringLiteral("desKey")).toString();
    if (!key.isEmpty() && !RkCrypto::setDefaultKey(key))
        qWarning() << "+the configured key for stored secrets is too short; the default key is used";
}
