#include "RkLogger.h"

#include <QAction>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHostInfo>
#include <QMutexLocker>
#include <QSet>
#include <QSignalMapper>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>

#include "RkBasisSettings.h"
#include "RkDirectoryConfig.h"
#include "RkFileHandler.h"
#include "RkGeneralSettings.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkProgramConfig.h"
#include "RkVersionConfig.h"
#include "RkZIP.h"

namespace {

const int programIdEditor = 1;
const int programIdBookProposalService = 8;

// Part files of these fixed partner numbers go into the archive of the current one.
const int fixedKeyAccounts[] = {16523, 24441};

// Option keys whose values are never logged. Besides log-ins and passwords,
// everything that holds a credential: stored passwords under short names
// ("pwd", the proxy's "HttpProxyPwd"), refresh and access tokens, application
// keys and secrets.
const char* const hiddenKeyParts[] = {"login", "password", "passwd", "pwd", "token", "secret", "credential",
                                      "apikey", "api_key", "privatekey", "private_key", "deskey"};

// The e-mail-shaped stand-in for logged user names.
const char* const userNamePlaceholder = "USER@DOMAIN.INVALID";

// Whether the owner may write the file. The permission bits, not an access test:
// a part file closed in good order is read-only for its owner, and an access
// test says "writable" to a superuser whatever the bits are.
bool ownerWritable(const QFileInfo& file)
{
    return file.permissions().testFlag(QFileDevice::WriteOwner);
}

qint64 secondsOf(const QDateTime& time)
{
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

QDateTime birthOf(const QFileInfo& info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

QStringList uniqueKeys(const QStringList& first, const QStringList& second)
{
    QStringList keys;
    QSet<QString> seen;
    for (const QStringList* list : {&first, &second})
        for (const QString& key : *list)
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
    return keys;
}

// A part file closed in good order is read-only for its owner; it is made
// writable again so that it can go.
void removePartFile(const QFileInfo& file)
{
    QFile::setPermissions(file.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(file.absoluteFilePath());
}

} // namespace

RkLogger::RkLogger()
    : QObject(nullptr)
{
    myActionMapper = new QSignalMapper(this);
    myProcessText = base36Representation(RkPlatformIndependent::instance()->processID());
    mySessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    myCurrentOptions = readOptions();
    myLoggedOptions = myCurrentOptions;
    myPlainMode = enableTransParency();
    myLoggingOn = RkGeneralSettings::instance()->keepOnLogging();
    const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    if (!homes.isEmpty())
        myHomeSegment = QLatin1Char('/') + homes.first().split(QLatin1Char('/')).last();
    myHostName = QHostInfo::localHostName();
    connect(myActionMapper, &QSignalMapper::mappedString, this, &RkLogger::logRkAction);
    openFile();
    logOSStatus();
    logOptionStatus();
}

RkLogger::~RkLogger()
{
    QMutexLocker lock(&myFileMutex);
    delete myWriter;
    delete myFile;
}

void RkLogger::setupInstance()
{
    if (RkGeneralSettings::instance()->returnAndWipeLastRunWasResetFlag())
        log(QStringLiteral("ZEP ACTION:resetSettingsDetected"));
}

// ---------------------------------------------------------------------------
// Fixed forms

QString RkLogger::base36Representation(int theValue)
{
    return QString::number(theValue, 36).rightJustified(6, QLatin1Char('0'));
}

QString RkLogger::currentTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
}

int RkLogger::currentKeyAccount() const
{
    if (RkKeyAccount::instance()->isGeneric()) {
        const QHash<QString, QString> entries = RkBasisSettings::instance()->allRegistryEntries();
        const auto found = entries.constFind(QStringLiteral("GenericMasterKeyAccount"));
        if (found != entries.constEnd())
            return found.value().toInt();
    }
    return RkKeyAccount::instance()->keyAccountIdFromXML().id();
}

QString RkLogger::temporaryDirectory() const
{
    return RkBasisSettings::instance()->temporaryDirectory();
}

QString RkLogger::createLogFileNameString() const
{
    return logFileNameForSecond(QDateTime::currentSecsSinceEpoch());
}

QString RkLogger::logFileNameForSecond(qint64 theSecond) const
{
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(base36Representation(int(theSecond)), base36Representation(currentKeyAccount()),
                                  myProcessText);
    return QDir(temporaryDirectory()).absoluteFilePath(name);
}

int RkLogger::getPidFromFile(const QFileInfo& theFile)
{
    const QString path = theFile.absoluteFilePath();
    bool ok = false;
    const int pid = path.right(6).toInt(&ok, 36);
    return ok ? pid : 0;
}

QString RkLogger::fingerPrintOfVersion() const
{
    const QFileInfo resources(RkDirectoryConfig::instance()->resourcePath());
    return QStringLiteral("%1-%2").arg(base36Representation(int(secondsOf(birthOf(resources)))),
                                       base36Representation(int(secondsOf(resources.lastModified()))));
}

QString RkLogger::partFilePath() const
{
    QMutexLocker lock(&myFileMutex);
    return myPartFilePath;
}

// ---------------------------------------------------------------------------
// Censoring and encoding

QString RkLogger::censor(const QString& theText) const
{
    QString text = theText;
    // A home folder at the root would leave a segment of a lone slash; an
    // unknown host name an empty one. Neither names anybody.
    if (myHomeSegment.size() > 1)
        text.replace(myHomeSegment, QStringLiteral("/USER"));
    if (!myHostName.isEmpty())
        text.replace(myHostName, QStringLiteral("HOSTNAME"));
    text.replace(QLatin1Char('/'), QLatin1Char('@'));
    return text;
}

QByteArray RkLogger::encode(const QString& theText) const
{
    // Flipping every bit is its own inverse: encoding is decoding.
    const QByteArray bytes = theText.toLatin1();
    return myPlainMode ? bytes : decode(bytes);
}

void RkLogger::writeToStream(const QString& theText)
{
    QMutexLocker lock(&myFileMutex);
    if (!myWriter)
        return;
    const QByteArray bytes = encode(theText);
    myWriter->writeRawData(bytes.constData(), int(bytes.size()));
}

QByteArray RkLogger::decode(const QByteArray& theBytes)
{
    QByteArray bytes = theBytes;
    for (char& byte : bytes)
        byte = char(~byte);
    return bytes;
}

// ---------------------------------------------------------------------------
// Lines, opening and closing

void RkLogger::logLine(const QString& theLine, bool skipRepeatedLine)
{
    QMutexLocker lock(&myFileMutex);
    if (skipRepeatedLine && theLine == myLastLine)
        return;
    myLastLine = theLine;
    if (!openFile())
        return;
    const QString line = QStringLiteral("%1:%2: %3\n")
                             .arg(myPartClock.elapsed() / 1000)
                             .arg(myLineNumber)
                             .arg(censor(theLine));
    ++myLineNumber;
    writeToStream(line);
    if ((myPlainMode || myServiceFlag) && myFile)
        myFile->flush();
    emit newLoggedLine(line);
}

bool RkLogger::openFile()
{
    if (!myLoggingOn)
        return false;
    QMutexLocker lock(&myFileMutex);
    const QString continuedFrom = myPartFilePath;
    bool isNew = false;
    if (!myFile) {
        myLastPartSecond = std::max(QDateTime::currentSecsSinceEpoch(), myLastPartSecond + 1);
        myPartFilePath = logFileNameForSecond(myLastPartSecond);
        myFile = new QFile(myPartFilePath);
        isNew = QFileInfo(myPartFilePath).size() == 0;
    }
    if (!myFile->isOpen()) {
        if (myFile->open(QIODevice::ReadWrite | QIODevice::Append)) {
            myWriter = new QDataStream(myFile);
            if (!isNew)
                writeToStream(QStringLiteral("\n"));
            RkGeneralSettings::instance()->addLogfileName(myPartFilePath);
            writeHeader(continuedFrom);
            resetSessionCounter();
        } else {
            qWarning() << QStringLiteral("Log file open error: ") << int(myFile->error());
            delete myFile;
            myFile = nullptr;
            return false;
        }
    }
    return true;
}

QString RkLogger::ageLine(const QString& theName, const QString& thePath) const
{
    const qint64 age = QDateTime::currentSecsSinceEpoch() - secondsOf(birthOf(QFileInfo(thePath)));
    return QStringLiteral("lqf ageInSeconds: %2 %3%4 %5\n")
        .arg(theName)
        .arg(age)
        .arg(age <= 19 ? QStringLiteral(" FRESH") : QString())
        .arg(censor(thePath));
}

void RkLogger::writeHeader(const QString& continuedFrom)
{
    QMutexLocker lock(&myFileMutex);
    RkVersionConfig* version = RkVersionConfig::instance();
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    RkGeneralSettings* general = RkGeneralSettings::instance();
    const int programId = int(RkProgramConfig::instance()->programID());

    writeToStream(QStringLiteral("lqf start: %1 %2 %3\n")
                      .arg(currentTime())
                      .arg(QDateTime::currentSecsSinceEpoch())
                      .arg(myProcessText));
    writeToStream(QStringLiteral("lqf version: %1\n").arg(version->versionString()));
    writeToStream(QStringLiteral("lqf git_sha1: %1\n").arg(version->gitCommitString()));
    writeToStream(QStringLiteral("lqf git_short: %1\n").arg(version->gitCommitStringShort()));
    writeToStream(QStringLiteral("lqf builddate: %1\n").arg(version->buildDate().toString(Qt::ISODate)));
    writeToStream(QStringLiteral("lqf deploydate: %1\n").arg(version->deployDate().toString(Qt::ISODate)));
    writeToStream(QStringLiteral("lqf resources: %1\n").arg(fingerPrintOfVersion()));
    writeToStream(QStringLiteral("lqf keyaccount: %1\n").arg(currentKeyAccount()));
    writeToStream(QStringLiteral("lqf keyaccountFromXml: %1\n").arg(RkKeyAccount::instance()->keyAccountIdFromXML().id()));
    writeToStream(QStringLiteral("lqf anonid: %1 %2\n")
                      .arg(general->crashUUID())
                      .arg(general->crashUUIDWasCreatedInThisSession() ? 1 : 0));
    writeToStream(QStringLiteral("lqf session: %1\n").arg(mySessionId));
    writeToStream(QStringLiteral("lqf part: %1\n").arg(myPart));
    writeToStream(QStringLiteral("lqf programid: %1\n").arg(programId));
    if (programId == programIdBookProposalService)
        myServiceFlag = true;
    writeToStream(QStringLiteral("lqf logversion: 1.3\n"));
    writeToStream(QStringLiteral("lqf processorfeatures: %1\n").arg(platform->processorFeatures()));
    writeToStream(QStringLiteral("lqf machinefootprint: %1\n").arg(platform->machineFootprint()));
    if (!continuedFrom.isEmpty()) {
        writeToStream(QStringLiteral("lqf continuedfrom: %1\n").arg(QFileInfo(continuedFrom).fileName()));
    } else {
        const QString appData = platform->appData().absolutePath();
        writeToStream(ageLine(QStringLiteral("programdataDir"), appData));
        writeToStream(ageLine(QStringLiteral("temporaryDir"), temporaryDirectory()));
        writeToStream(ageLine(QStringLiteral("programdataZEPDir"), appData + QStringLiteral("/zep")));
    }
    const QString affiliate = RkKeyAccount::instance()->affiliateID();
    if (!affiliate.isEmpty())
        writeToStream(QStringLiteral("lqf affiliateid: %1\n").arg(affiliate));
    const int clients = checkForRunningClients();
    if (clients > 1)
        writeToStream(QStringLiteral("lqf totalclientsrunning: %1\n").arg(clients));
    const QStringList lastLogs = general->logFileNames();
    if (!lastLogs.isEmpty())
        writeToStream(QStringLiteral("lqf lastlogs: %1\n").arg(lastLogs.join(QLatin1Char(' '))));
    if (programId == programIdEditor) {
        const QStringList serviceLines = general->autoBookLoglines();
        for (const QString& line : serviceLines)
            writeToStream(QStringLiteral("rozavoderuvevur: %1\n").arg(censor(line)));
        general->setAutoBookLoglines(QStringList());
    }
    if (myFile)
        myFile->flush();
}

void RkLogger::writeFooter()
{
    QMutexLocker lock(&myFileMutex);
    const int clients = checkForRunningClients();
    if (clients > 1)
        writeToStream(QStringLiteral("lqf totalclientsrunning: %1\n").arg(clients));
    {
        QMutexLocker offsets(&myOffsetsMutex);
        if (!myClockOffsets.isEmpty())
            writeToStream(QStringLiteral("lqf minimumclockoffset: %1 milliseconds\n")
                              .arg(*std::min_element(myClockOffsets.cbegin(), myClockOffsets.cend())));
    }
    writeToStream(QStringLiteral("lqf stop: %1 %2 %3\n")
                      .arg(currentTime())
                      .arg(QDateTime::currentSecsSinceEpoch())
                      .arg(myProcessText));
}

void RkLogger::resetSessionCounter()
{
    QMutexLocker lock(&myFileMutex);
    myLineNumber = 1;
    myPartClock.restart();
}

void RkLogger::closeFile()
{
    QMutexLocker lock(&myFileMutex);
    qDebug() << "Closing Log" << myPart;
    logOptionChanges();
    logOptionStatus();
    if (myFile) {
        writeFooter();
        resetSessionCounter();
        ++myPart;
        delete myWriter;
        myWriter = nullptr;
        if (myFile->isOpen()) {
            myFile->flush();
            myFile->close();
            myFile->setPermissions(QFileDevice::ReadOwner);
            if (myPlainMode)
                copyCurrentLogfileToTransParencyDirectory();
        }
        delete myFile;
        myFile = nullptr;
    }
    accumulateLogFiles();
}

void RkLogger::setLogging(bool on)
{
    QMutexLocker lock(&myFileMutex);
    log(QStringLiteral("ZEP LOGSTATUS:%1").arg(on ? QStringLiteral("on") : QStringLiteral("off")));
    myLoggingOn = on;
    if (!on)
        closeFile();
}

int RkLogger::checkForRunningClients() const
{
    int count = 1;
    const QDir temp(temporaryDirectory());
    const QFileInfoList files = temp.entryInfoList({QStringLiteral("*-*-*")},
                                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    for (const QFileInfo& file : files) {
        const QString base = file.completeBaseName();
        if (base.size() == 20 && ownerWritable(file) && !base.endsWith(myProcessText)
            && platform->isClientRunning(getPidFromFile(file)))
            ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------
// Entries

void RkLogger::log(QString theLine)
{
    logLine(theLine, false);
}

void RkLogger::legacyLog(QString theLine, bool filterRepeatingLines)
{
    logLine(theLine, filterRepeatingLines);
}

void RkLogger::logAction(QString theLine)
{
    log(theLine);
}

void RkLogger::logRkAction(QString theLine)
{
    log(theLine);
}

void RkLogger::connectAction(QAction* theAction)
{
    if (!theAction)
        return;
    connect(theAction, &QAction::triggered, myActionMapper, qOverload<>(&QSignalMapper::map));
    myActionMapper->setMapping(theAction, theAction->objectName());
}

void RkLogger::logProjectSelectionScreen(QString theLine)
{
    log(QStringLiteral("ProjectSelectionScreen ACTION:%1").arg(theLine));
}

void RkLogger::logBulkUpload(QString theLine)
{
    log(QStringLiteral("BulkUpload ACTION:%1").arg(theLine));
}

void RkLogger::logVeboVaultiqs(QString theLine)
{
    log(QStringLiteral("VEBOVaultiqs ACTION:%1").arg(theLine));
}

void RkLogger::logDropEvent(QString theLine)
{
    log(QStringLiteral("Editor ACTION:dropEvent %1").arg(theLine));
}

void RkLogger::logApplyEvent(QString theLine)
{
    log(QStringLiteral("Editor ACTION:applyEvent %1").arg(theLine));
}

void RkLogger::logCalendarDesignDialog(QString theLine)
{
    log(QStringLiteral("CalenderDesignDialog ACTION:%1").arg(theLine));
}

void RkLogger::logQRUpload(QString theLine)
{
    log(QStringLiteral("QRUpload %1").arg(theLine));
}

void RkLogger::logOSM(QString theLine)
{
    log(QStringLiteral("OPENSTREETMAP %1").arg(theLine));
}

void RkLogger::logColorMenu()
{
    log(QStringLiteral("SHOWCOLORSELECTION"));
}

void RkLogger::logSelfMove(const QString& theLine)
{
    const QString line = QStringLiteral("ZEP ACTION:move %1").arg(theLine);
    qDebug().noquote() << line;
    log(line);
}

void RkLogger::logRozaVodeRuvevur(QString theLine)
{
    const QString line = QStringLiteral("RozaVodeRuvevur STAMP:%1 PID:%2 ACTION:%3")
                             .arg(base36Representation(int(QDateTime::currentSecsSinceEpoch())),
                                  base36Representation(RkPlatformIndependent::instance()->processID()), theLine);
    if (int(RkProgramConfig::instance()->programID()) == programIdBookProposalService)
        RkGeneralSettings::instance()->addAutoBookLogline(line);
    log(line);
}

void RkLogger::logDesigns(QString theId, QString theString, bool theStatusOnly)
{
    if (theStatusOnly)
        log(QStringLiteral("STATISTICS:SCENEDESIGNS ACTION:status ID:%1 VALUE:%2").arg(theId, theString));
    else if (theString != myLastDesignText)
        log(QStringLiteral("STATISTICS:SCENEDESIGNS ACTION:change ID:%1 FROM:%2 TO:%3")
                .arg(theId, myLastDesignText, theString));
    myLastDesignText = theString;
}

void RkLogger::logOSStatus()
{
    const QHash<QString, QString> info = RkPlatformIndependent::instance()->systemInfoHash();
    QStringList names = info.keys();
    names.sort();
    for (const QString& name : names)
        log(QStringLiteral("osdata NAME:%1 VALUE:%2").arg(name, info.value(name)));
}

bool RkLogger::dontShowThis(const QString& theKey)
{
    for (const char* part : hiddenKeyParts)
        if (theKey.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return theKey.contains(QLatin1String("SecurityScopedBookmarks"));
}

QString RkLogger::cleanOptionsValue(const QString& theKey, const QString& theValue) const
{
    QString value = theValue.trimmed();
    if (theKey.contains(QLatin1String("username")))
        value = QLatin1String(userNamePlaceholder);
    if (theKey.contains(QLatin1String("customer_data")))
        value = QStringLiteral("REDACTED");
    value.replace(QLatin1Char('\\'), QLatin1Char('/'));
    value.replace(QLatin1String(".xlqf/data.lqf"), QLatin1String(".xlqf"));
    return censor(value);
}

QMap<QString, QString> RkLogger::readOptions()
{
    const QHash<QString, QString> entries = RkBasisSettings::instance()->allRegistryEntries();
    QMap<QString, QString> options;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        options.insert(it.key(), it.value());
    return options;
}

void RkLogger::logOptionStatus()
{
    QMutexLocker lock(&myFileMutex);
    myCurrentOptions = readOptions();
    for (auto it = myCurrentOptions.constBegin(); it != myCurrentOptions.constEnd(); ++it)
        if (!dontShowThis(it.key()))
            log(QStringLiteral("OPTS: %1: %2").arg(it.key(), cleanOptionsValue(it.key(), it.value())));
}

void RkLogger::logOptionChanges()
{
    QMutexLocker lock(&myFileMutex);
    myCurrentOptions = readOptions();
    const QStringList keys = uniqueKeys(myCurrentOptions.keys(), myLoggedOptions.keys());
    for (const QString& key : keys) {
        if (dontShowThis(key))
            continue;
        const QString now = myCurrentOptions.value(key);
        const QString before = myLoggedOptions.value(key);
        if (now != before)
            log(QStringLiteral("OPTSC: %1: %2 TO: %3")
                    .arg(key, cleanOptionsValue(key, before), cleanOptionsValue(key, now)));
    }
    myLoggedOptions = myCurrentOptions;
}

void RkLogger::beginCart(bool)
{
    myCartLines.clear();
}

void RkLogger::logCartPosition(QString thePosition)
{
    myCartLines.append(thePosition);
}

void RkLogger::endCart(bool writeToLog)
{
    if (writeToLog) {
        log(QStringLiteral("CART BEGIN"));
        for (const QString& line : std::as_const(myCartLines))
            log(line);
        log(QStringLiteral("CART END"));
    }
    myCartLines.clear();
}

void RkLogger::logCartPositionNew(QString thePosition, int theUnitCount)
{
    myCurrentCart.insert(thePosition, theUnitCount);
}

void RkLogger::dumpCartChanges(bool, RkProgramModeID theCurrentmode)
{
    const QStringList positions = uniqueKeys(myCurrentCart.keys(), myPreviousCart.keys());
    QStringList changes;
    for (const QString& position : positions) {
        const int before = myPreviousCart.value(position, 0);
        const int now = myCurrentCart.value(position, 0);
        if (before != now)
            changes.append(QStringLiteral("CARTNEW FROM:%2 TO:%3 %1")
                               .arg(position, QString::number(before), QString::number(now)));
    }
    myPreviousCart = myCurrentCart;
    myCurrentCart.clear();
    if (changes.isEmpty() && !myPreviousCart.isEmpty())
        return;
    log(QStringLiteral("CARTNEW START MODE:%1").arg(theCurrentmode));
    for (const QString& change : std::as_const(changes))
        log(change);
    log(QStringLiteral("CARTNEW END MODE:%1").arg(theCurrentmode));
}

void RkLogger::addToOffSetTimes(int theValue)
{
    QMutexLocker lock(&myOffsetsMutex);
    myClockOffsets.append(theValue);
}

// ---------------------------------------------------------------------------
// The archive

QFileInfo RkLogger::mainLogFile() const
{
    return QFileInfo(QDir(temporaryDirectory()).absoluteFilePath(base36Representation(currentKeyAccount())
                                                                 + QStringLiteral(".tmp")));
}

QString RkLogger::logFilePath() const
{
    return mainLogFile().absoluteFilePath();
}

QString RkLogger::legacyLogFilePath()
{
    return QDir(RkBasisSettings::instance()->temporaryDirectory()).absoluteFilePath(QStringLiteral("rwstjg.tmp"));
}

QDir RkLogger::transParencyDirectory()
{
    return QDir(QDir(RkBasisSettings::instance()->temporaryDirectory())
                    .absoluteFilePath(QStringLiteral("decrypted_usage_logs")));
}

bool RkLogger::enableTransParency()
{
    return RkPlatformIndependent::instance()->hasReadWriteAccess(transParencyDirectory());
}

void RkLogger::copyCurrentLogfileToTransParencyDirectory()
{
    const QFileInfo part(partFilePath());
    RkFileHandler::copyFile(part, QFileInfo(transParencyDirectory().absoluteFilePath(part.fileName())), nullptr);
}

QString RkLogger::nameInZip(const QDir& theDir, const QFileInfo& theFile)
{
    return theDir.absoluteFilePath(theFile.completeBaseName()
                                   + (ownerWritable(theFile) ? QStringLiteral("-fail") : QStringLiteral("-okay")));
}

bool RkLogger::validForAccumulation(const QFileInfo& theFile) const
{
    if (!ownerWritable(theFile))
        return true;
    return !RkPlatformIndependent::instance()->isClientRunning(getPidFromFile(theFile));
}

QList<QFileInfo> RkLogger::listOfValidLogfiles() const
{
    QStringList patterns;
    patterns << QStringLiteral("*-%1-*").arg(base36Representation(currentKeyAccount()));
    for (int fixed : fixedKeyAccounts)
        patterns << QStringLiteral("*-%1-*").arg(base36Representation(fixed));
    const QDir temp(temporaryDirectory());
    QList<QFileInfo> valid;
    const QFileInfoList files = temp.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files)
        if (validForAccumulation(file))
            valid.append(file);
    const QFileInfo legacy = prepareLegacyLogfile();
    if (!legacy.filePath().isEmpty() && legacy.exists())
        valid.append(legacy);
    return valid;
}

QFileInfo RkLogger::prepareLegacyLogfile() const
{
    const QFileInfo legacy(legacyLogFilePath());
    if (!legacy.exists())
        return QFileInfo();
    const bool endedInGoodOrder = logfileEndContainsQUITorCLOSE(legacy);
    const QDateTime modified = legacy.lastModified();
    if (modified.date() >= QDate::currentDate() && !endedInGoodOrder)
        return QFileInfo(); // an earlier program version may still be writing it
    const QString target = QDir(temporaryDirectory())
                               .absoluteFilePath(QStringLiteral("%1-rwstjg-000000")
                                                     .arg(base36Representation(int(secondsOf(modified)))));
    QFile::rename(legacy.absoluteFilePath(), target);
    if (endedInGoodOrder)
        QFile::setPermissions(target, QFileDevice::ReadOwner);
    return QFileInfo(target);
}

bool RkLogger::logfileEndContainsQUITorCLOSE(const QFileInfo& theFile)
{
    QFile file(theFile.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > 50)
        file.seek(file.size() - 50);
    const QString end = QString::fromUtf8(decode(file.read(50)));
    return end.contains(QLatin1String("QUIT")) || end.contains(QLatin1String("CLOSE LOG"))
           || end.contains(QLatin1String("lqf stop: "));
}

bool RkLogger::addFilesToMainZip(const QList<QFileInfo>& theFiles)
{
    QMutexLocker lock(&myFileMutex);
    QTemporaryDir work;
    if (!work.isValid())
        return false;
    const QDir workDir(work.path());
    QStringList paths;
    const QFileInfo archive = mainLogFile();
    if (archive.exists() && archive.size() == 0) {
        QFile::remove(archive.absoluteFilePath());
        log(QStringLiteral("ANOMALY: Empty Logfile"));
    }
    if (QFileInfo::exists(archive.absoluteFilePath())) {
        if (!RkZIP(archive).unzipToDir(workDir, &paths))
            return false;
    }
    for (const QFileInfo& file : theFiles) {
        const QString target = nameInZip(workDir, file);
        QFile::remove(target);
        QFile::copy(file.absoluteFilePath(), target);
        paths.append(target);
    }
    paths.removeDuplicates();
    return RkZIP::zipFiles(paths, archive);
}

void RkLogger::accumulateLogFiles()
{
    QMutexLocker lock(&myFileMutex);
    QList<QFileInfo> files;
    for (const QFileInfo& file : listOfValidLogfiles()) {
        if (file.size() == 0)
            removePartFile(file);
        else
            files.append(file);
    }
    if (files.isEmpty())
        return;
    if (!addFilesToMainZip(files))
        return;
    for (const QFileInfo& file : std::as_const(files))
        removePartFile(file);
}

bool RkLogger::copyLogTo(const QFileInfo& theTarget)
{
    QMutexLocker lock(&myFileMutex);
    closeFile();
    const QString target = theTarget.absoluteFilePath();
    if (QFileInfo::exists(target))
        QFile::remove(target);
    return QFile::copy(logFilePath(), target);
}

bool RkLogger::zipLogTo(const QFileInfo& theTarget)
{
    QMutexLocker lock(&myFileMutex);
    closeFile();
    return RkZIP::zipFile(mainLogFile(), theTarget);
}

void RkLogger::deleteLog()
{
    QMutexLocker lock(&myFileMutex);
    QFile::remove(logFilePath());
}

void RkLogger::decodeLogFile(const QString& thePath)
{
    QFile stored(thePath);
    QFile text(thePath + QStringLiteral(".txt"));
    if (!stored.open(QIODevice::ReadOnly) || !text.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    if (stored.size() == 0)
        return;
    text.write(decode(stored.readAll()));
    text.write("\n");
}

QString RkLogger::currentContentOfLog()
{
    QMutexLocker lock(&myFileMutex);
    closeFile();
    QFile file(myPartFilePath);
    if (myPartFilePath.isEmpty() || !file.exists() || file.size() == 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    return QString::fromLatin1(myPlainMode ? bytes : decode(bytes));
}
