#include "RkVersionConfig.h"

#include <QStringList>

#include "RkBuildIdentity.h"
#include "RkClientId.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"

const RkProgramVersion EXPECTED_VERSION = RkProgramVersion::decode(QStringLiteral(RK_PROGRAM_VERSION_TEXT));
const QString GIT_COMMIT_HASH = QStringLiteral(RK_GIT_COMMIT_HASH);
const QString GIT_COMMIT_DATE = QStringLiteral(RK_GIT_COMMIT_DATE);
const QString DRAVO_PROTOCOL_VERSION = QStringLiteral("2.3");

RkVersionConfig::RkVersionConfig() : RkXMLConfig(RkResourceFile(RESOURCE_FILE_VERSION), true)
{
    reload();
}

void RkVersionConfig::reload()
{
    RkXMLConfig::reload();

    const QString versionTag = QStringLiteral("version");
    RkProgramVersion version =
        RkProgramVersion::decode(getAttributeOfNode(versionTag, QStringLiteral("number"), QStringLiteral("0.0.0")));
    if (version != EXPECTED_VERSION) {
        // A file may raise the version; lowering it needs "force".
        const bool force = getBoolAttributeOfNode(versionTag, QStringLiteral("force"), false);
        if (!force && version < EXPECTED_VERSION) {
            qWarning().noquote() << "Versions auf " << EXPECTED_VERSION.prettyPrinted()
                                 << "gesetzt, konfigurierte Version war" << version.prettyPrinted();
            version = EXPECTED_VERSION;
        }
    }
    myVersion = version;

    const QString date = getAttributeOfNode(QStringLiteral("build"), QStringLiteral("date"), QString());
    myBuildDate = date.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(date, Qt::ISODate);

    myDistributionChannel =
        getAttributeOfNode(QStringLiteral("distribution"), QStringLiteral("channel"), QStringLiteral("default"));
    mySoftwareSource =
        getAttributeOfNode(QStringLiteral("distribution"), QStringLiteral("softwaresource"), QStringLiteral("DL"));
}

QString RkVersionConfig::versionString() const
{
    return myVersion.prettyPrinted();
}

RkProgramVersion RkVersionConfig::currentVersion() const
{
    return RkProgramVersion::decode(versionString());
}

QString RkVersionConfig::versionFormated() const
{
    QStringList parts = versionString().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (QString& part : parts)
        if (part.size() <= 2)
            part = (QStringLiteral("00") + part).right(2);
    return parts.join(QLatin1Char('.'));
}

QDateTime RkVersionConfig::buildDate() const
{
    return myBuildDate;
}

QString RkVersionConfig::buildDateFormated() const
{
    return myBuildDate.toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString RkVersionConfig::buildDateShort() const
{
    return myBuildDate.toString(QStringLiteral("yyyyMMdd"));
}

QDateTime RkVersionConfig::deployDate() const
{
    return QDateTime::fromMSecsSinceEpoch(GIT_COMMIT_DATE.toLongLong() * 1000).toLocalTime();
}

QString RkVersionConfig::distributionChannel() const
{
    return myDistributionChannel;
}

QString RkVersionConfig::softwareSource() const
{
    return mySoftwareSource;
}

bool RkVersionConfig::isAppStoreVersion() const
{
    if (RkPlatformIndependent::instance()->isMacAppStore())
        return true;
    return myDistributionChannel == QLatin1String("WinStore");
}

QString RkVersionConfig::clientVersion() const
{
    return versionString() + QLatin1Char('-') + buildDateShort();
}

QString RkVersionConfig::extendedClientVersion() const
{
    return clientVersion() + QLatin1Char('-') + distributionChannel();
}

QString RkVersionConfig::creatorVersion() const
{
    return RkKeyAccount::instance()->clientID().toString() + QLatin1Char('.') + versionFormated() + QLatin1Char('-')
        + buildDateFormated();
}

QString RkVersionConfig::dravoProtocolVersion() const
{
    return DRAVO_PROTOCOL_VERSION;
}

QString RkVersionConfig::gitCommitString() const
{
    return GIT_COMMIT_HASH;
}

QString RkVersionConfig::gitCommitStringShort() const
{
    return GIT_COMMIT_HASH.left(8);
}

bool RkVersionConfig::isFirstLessThanSecond(int first, int second)
{
    auto fold = [](int raw) {
        if (raw > 3999999)
            raw -= 4000000;
        if (raw > 2999999)
            raw -= 3000000;
        return raw;
    };
    return fold(first) < fold(second);
}
