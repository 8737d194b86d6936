#pragma once

#include <QDateTime>
#include <QString>

#include "RkCoreExport.h"
#include "RkProgramVersion.h"
#include "RkSingleton.h"
#include "RkXMLConfig.h"

// Values that the build compiles into the core library.
// The version of the code itself.
RKCORE_EXPORT extern const RkProgramVersion EXPECTED_VERSION;
// The source-control commit of the build: 40 hexadecimal digits.
RKCORE_EXPORT extern const QString GIT_COMMIT_HASH;
// The time of that commit, in seconds since 1970-01-01 00:00 UTC.
RKCORE_EXPORT extern const QString GIT_COMMIT_DATE;
// The order-server protocol version this code speaks.
RKCORE_EXPORT extern const QString DRAVO_PROTOCOL_VERSION;

// The program's version in effect and the build's identity: the version file
// of the resource folder combined with the values compiled into the library.
class RKCORE_EXPORT RkVersionConfig : public RkXMLConfig, public RkSingleton<RkVersionConfig>
{
    Q_OBJECT
    friend class RkSingleton<RkVersionConfig>;

public:
    QString versionString() const;
    RkProgramVersion currentVersion() const;
    // Every part of one or two characters widened to two digits: 5.2.13 gives 05.02.13.
    QString versionFormated() const;
    QDateTime buildDate() const;
    QString buildDateFormated() const;
    QString buildDateShort() const;
    QDateTime deployDate() const;
    QString distributionChannel() const;
    QString softwareSource() const;
    bool isAppStoreVersion() const;
    QString clientVersion() const;
    QString extendedClientVersion() const;
    QString creatorVersion() const;
    QString dravoProtocolVersion() const;
    QString gitCommitString() const;
    QString gitCommitStringShort() const;

    // Compares raw versions after folding the 3.x and 4.x lines onto 0.x.
    static bool isFirstLessThanSecond(int first, int second);

    // Reached through the base's slot; no slot of its own.
    void reload() override;

private:
    RkVersionConfig();

    RkProgramVersion myVersion;
    QString myDistributionChannel;
    QString mySoftwareSource;
    QDateTime myBuildDate;
};
