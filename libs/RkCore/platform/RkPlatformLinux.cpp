#include "RkPlatformLinux.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "RkDBusBridgeLinux.h"
#include "RkHyphen.h"
#include "RkInstallationSettings.h"

#include <limits>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// The first (or, with takeLast, the last) capture of the expression in the lines.
QString capture(const QStringList& lines, const QRegularExpression& expression, bool takeLast = false)
{
    QString found;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = expression.match(line);
        if (match.hasMatch()) {
            found = match.captured(1);
            if (!takeLast)
                break;
        }
    }
    return found;
}

qint64 meminfoValue(const RkPlatformLinux* platform, const char* key)
{
    const QRegularExpression expression(QLatin1String(key) + QStringLiteral(":\\s*(\\d+)\\s*kB"));
    const QString value = capture(platform->getFileContentAsStringList(QStringLiteral("/proc/meminfo")), expression);
    if (value.isEmpty())
        return -1;
    bool ok = false;
    const qint64 kb = value.toLongLong(&ok);
    return ok ? kb : -1;
}

} // namespace

RkPlatformLinux::RkPlatformLinux() = default;

RkPlatformLinux::~RkPlatformLinux()
{
    delete myDBusBridge;
}

RkDBusBridgeLinux* RkPlatformLinux::dBusBridge()
{
    if (!myDBusBridge) {
        myDBusBridge = new RkDBusBridgeLinux(this);
        connect(myDBusBridge, &RkDBusBridgeLinux::devicesChanged, this, &RkPlatformLinux::devicesChanged);
    }
    return myDBusBridge;
}

void RkPlatformLinux::forbidComputerToSleep(bool)
{
    dBusBridge()->forbidComputerToSleep();
}

void RkPlatformLinux::allowComputerToSleep()
{
    dBusBridge()->allowComputerToSleep();
}

int RkPlatformLinux::numberOfCores() const
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count <= 0 ? 1 : int(count);
}

void RkPlatformLinux::setupPluginPaths(const QString&) {}

bool RkPlatformLinux::runProgram(const QString& program, const QList<QString>& arguments, const QString&) const
{
    return runProcessDetached(program, arguments);
}

qint64 RkPlatformLinux::memoryPhysicalKbTotal() const
{
    return meminfoValue(this, "MemTotal");
}

qint64 RkPlatformLinux::memoryPhysicalKbAvailable() const
{
    return meminfoValue(this, "MemFree");
}

qint64 RkPlatformLinux::memoryPageFileKbTotal() const
{
    return meminfoValue(this, "SwapTotal");
}

qint64 RkPlatformLinux::memoryPageFileKbAvailable() const
{
    return meminfoValue(this, "SwapFree");
}

qint64 RkPlatformLinux::memoryVirtualKbTotal() const
{
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return -1;
    if (limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<qint64>::max();
    return qint64(limit.rlim_cur >> 10);
}

qint64 RkPlatformLinux::memoryVirtualKbAvailable() const
{
    return memoryVirtualKbTotal() - usedMemory() / 1024;
}

QString RkPlatformLinux::OSVersion() const
{
    static QString theVersion;
    static QMutex theVersionMutex;
    QMutexLocker lock(&theVersionMutex);
    if (!theVersion.isEmpty())
        return theVersion;
    QProcess which;
    if (runProcess(&which, QStringLiteral("which"), {QStringLiteral("lsb_release")})) {
        QProcess release;
        if (runProcess(&release, QStringLiteral("lsb_release"), {QStringLiteral("-ds")}))
            theVersion = QString::fromUtf8(release.readAllStandardOutput()).trimmed();
    } else {
        utsname name;
        if (uname(&name) == 0)
            theVersion = QString::fromLocal8Bit(name.version);
    }
    return theVersion;
}

QString RkPlatformLinux::OSVersionID() const
{
    utsname name;
    if (uname(&name) != 0)
        return QString();
    return QStringLiteral("%1").arg(QString::fromLocal8Bit(name.release));
}

QString RkPlatformLinux::processorName() const
{
    static const QRegularExpression expression(QStringLiteral("model\\s*name\\s*:\\s*(.+)"));
    const QString name = capture(getFileContentAsStringList(QStringLiteral("/proc/cpuinfo")), expression);
    return name.isEmpty() ? QStringLiteral("unknown") : name.simplified();
}

int RkPlatformLinux::processorSpeed() const
{
    static const QRegularExpression expression(QStringLiteral("cpu\\s*MHz\\s*:\\s*(\\d+)"));
    const QString speed = capture(getFileContentAsStringList(QStringLiteral("/proc/cpuinfo")), expression, true);
    if (speed.isEmpty())
        return -1;
    return speed.toInt();
}

QString RkPlatformLinux::computerName() const
{
    return QStringLiteral("%1 - %2").arg(QHostInfo::localHostName(), OSVersion());
}

QString RkPlatformLinux::findSystemPicturesHome() const
{
    return getSpecialFolderStorageLocation(SFIUserPictures);
}

bool RkPlatformLinux::runProgramUpdate(const QString& updateFile, bool upgrade) const
{
    const QString perl = findProgramPath(QStringLiteral("perl"));
    if (perl.isEmpty()) {
        qWarning() << "Perl not found. Update failed.";
        return false;
    }
    // Without the updater the terminal would open and nothing would be updated, while
    // the caller takes the start for success and quits the program.
    const QString updater = applicationDirPath() + QStringLiteral("/updater.pl");
    if (!QFileInfo(updater).isFile()) {
        qWarning().noquote() << QStringLiteral("Updater %1 not found. Update failed.").arg(updater);
        return false;
    }
    QStringList command{perl, updater};
    if (upgrade)
        command << QStringLiteral("--upgrade");
    command << QStringLiteral("--installer") << updateFile;

    // Every terminal gets the updater's command line as separate arguments, never
    // as one text that the terminal might hand to a shell: the paths then reach the
    // script unchanged whatever characters they hold.
    static const QList<QPair<QString, QString>> terminals{
        {QStringLiteral("konsole"), QStringLiteral("-e")},
        {QStringLiteral("gnome-terminal"), QStringLiteral("--")},
        {QStringLiteral("xfce4-terminal"), QStringLiteral("-x")},
        {QStringLiteral("lxterminal"), QStringLiteral("-e")},
        {QStringLiteral("xterm"), QStringLiteral("-e")},
    };
    for (const auto& [name, option] : terminals) {
        const QString terminal = findProgramPath(name);
        if (terminal.isEmpty())
            continue;
        return runProcessDetached(terminal, QStringList{option} + command);
    }
    qWarning() << "Could not find konsole, gnome-terminal, xfce4-terminal, lxterminal or xterm. Update failed.";
    return false;
}

bool RkPlatformLinux::prepareProgrammUpdate(const QString&, const QString&)
{
    return true;
}

QStringList RkPlatformLinux::trashLocations() const
{
    QStringList locations;
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
        locations << qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    locations << mostCommonTrashLocation();
    locations << QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.trash");
    return locations;
}

QString RkPlatformLinux::mostCommonTrashLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.local/share/Trash");
}

void RkPlatformLinux::initializeTrash() const
{
    QMutexLocker locker(&myTrashMutex);
    if (myTrashInitialized)
        return;
    for (const QString& candidate : trashLocations()) {
        const QFileInfo folder(candidate);
        const QFileInfo info(candidate + QStringLiteral("/info"));
        const QFileInfo files(candidate + QStringLiteral("/files"));
        if (folder.isDir() && info.isDir() && files.isDir()) {
            myTrashLocation = folder.absoluteFilePath();
            myTrashInfoFolder = info.absoluteFilePath();
            myTrashFilesFolder = files.absoluteFilePath();
            break;
        }
    }
    if (myTrashLocation.isEmpty())
        createTrashLocation();
    myTrashInitialized = true;
}

void RkPlatformLinux::createTrashLocation() const
{
    QMutexLocker locker(&myTrashMutex);
    const QString trash = QFileInfo(mostCommonTrashLocation()).absoluteFilePath();
    const QString info = trash + QStringLiteral("/info");
    const QString files = trash + QStringLiteral("/files");
    for (const QString& folder : {trash, info, files}) {
        if (!QFileInfo(folder).exists())
            QDir().mkpath(folder);
    }
    if (QFileInfo(trash).isDir() && QFileInfo(info).isDir() && QFileInfo(files).isDir()) {
        myTrashLocation = trash;
        myTrashInfoFolder = info;
        myTrashFilesFolder = files;
    }
}

bool RkPlatformLinux::canMoveToTrash() const
{
    initializeTrash();
    QMutexLocker locker(&myTrashMutex);
    return !myTrashLocation.isEmpty();
}

bool RkPlatformLinux::moveToTrash(const QFileInfo& file) const
{
    if (!file.exists())
        return false;
    QMutexLocker locker(&myTrashMutex);
    initializeTrash();
    const QString source = file.absoluteFilePath();
    if (myTrashLocation.isEmpty()) {
        qWarning() << "no FreeDesktop.org trash location; deleting file permanently" << source;
        return QFile::remove(source);
    }

    // holiday.tar.gz, holiday.1.tar.gz, ...; Notes gets a trailing dot.
    const QString baseName = file.baseName();
    const QString suffix = file.completeSuffix();
    QString name;
    QString infoPath;
    QString target;
    for (qint64 n = 0;; ++n) {
        name = baseName + (n > 0 ? QStringLiteral(".%1").arg(n) : QString()) + u'.' + suffix;
        infoPath = myTrashInfoFolder + u'/' + name + QStringLiteral(".trashinfo");
        target = myTrashFilesFolder + u'/' + name;
        if (!QFileInfo::exists(infoPath) && !QFileInfo::exists(target))
            break;
    }

    // The path as a URL path, every character of the name taken literally ("#",
    // "?" and "%" included), so that the desktop restores to the right place.
    QUrl url;
    url.setPath(source, QUrl::DecodedMode);
    const QString text = QStringLiteral("[Trash Info]\nPath=%1\nDeletionDate=%2\n")
                             .arg(url.path(QUrl::FullyEncoded),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    QFile info(infoPath);
    if (!info.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    info.write(text.toUtf8());
    info.close();

    if (!QFile::rename(source, target)) {
        QFile::remove(infoPath);
        return false;
    }
    QSettings metadata(myTrashLocation + QStringLiteral("/metadata"), QSettings::IniFormat);
    metadata.beginGroup(QStringLiteral("Cached"));
    bool isNumber = false;
    qint64 size = metadata.value(QStringLiteral("Size")).toLongLong(&isNumber);
    if (!isNumber)
        size = 0;
    size += QFileInfo(target).size();
    metadata.setValue(QStringLiteral("Size"), size);
    metadata.endGroup();
    metadata.sync();
    return true;
}

bool RkPlatformLinux::hyphenationAvailable() const
{
    return RkHyphen::instance()->hyphenationAvailable();
}

QString RkPlatformLinux::softHyphenate(const QString& text) const
{
    return RkHyphen::instance()->softHyphenate(text);
}

bool RkPlatformLinux::is64BitOS() const
{
    utsname name;
    if (uname(&name) != 0)
        return false;
    return qstrcmp(name.machine, "x86_64") == 0;
}

void RkPlatformLinux::showFilesInFinder(const QList<QFileInfo>& files) const
{
    if (files.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(files.first().absolutePath()).canonicalFilePath());
    QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

QString RkPlatformLinux::injectedAffiliateID() const
{
    return QString();
}

QList<QFileInfo> RkPlatformLinux::crashLogsSinceEpoch(int seconds) const
{
    QList<QFileInfo> kept;
    const QDir folder = crashLogDirectory();
    const QFileInfoList logs = folder.entryInfoList({QStringLiteral("*.dump"), QStringLiteral("*.tqv")}, QDir::Files,
                                                    QDir::Name | QDir::Reversed);
    for (const QFileInfo& log : logs) {
        const QDateTime birth = log.birthTime();
        const QDateTime changed = log.metadataChangeTime();
        const qint64 birthSeconds = birth.isValid() ? birth.toMSecsSinceEpoch() / 1000 : 0;
        const qint64 changedSeconds = changed.toMSecsSinceEpoch() / 1000;
        const qint64 chosen = birth.isValid() ? birthSeconds : changedSeconds;
        qDebug() << QStringLiteral("checking epoch for crash log: %1; birth %2; metaDataChanged %3; %4 > %5?")
                        .arg(log.absoluteFilePath())
                        .arg(birthSeconds)
                        .arg(changedSeconds)
                        .arg(chosen)
                        .arg(seconds);
        if (chosen > seconds)
            kept.append(log);
    }
    return kept;
}

bool RkPlatformLinux::canHandleCrashLogs() const
{
    return true;
}

bool RkPlatformLinux::canRemoveCrashLog() const
{
    return true;
}

bool RkPlatformLinux::isProcessRunning(const int& pid) const
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

bool RkPlatformLinux::isClientRunning(const int& pid) const
{
    if (!isProcessRunning(pid))
        return false;
    static const QRegularExpression projectFile(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*.lqf*")));
    static const QRegularExpression webEngine(
        QRegularExpression::wildcardToRegularExpression(QStringLiteral("*qtwebengine*")));
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray link = QFile::encodeName(descriptors.absoluteFilePath(entry));
        char target[4096];
        const ssize_t length = readlink(link.constData(), target, sizeof(target) - 1);
        if (length <= 0)
            continue;
        const QString name = QFileInfo(QFile::decodeName(QByteArray(target, int(length)))).fileName();
        if (projectFile.match(name).hasMatch() || webEngine.match(name).hasMatch())
            return true;
    }
    return false;
}

void RkPlatformLinux::applyAutoStartServiceSettings(bool on) const
{
    const QStringList arguments{QStringLiteral("-serviceMode"), on ? QStringLiteral("i") : QStringLiteral("u")};
    const QFileInfo service(RkInstallationSettings::instance()->executablePath(RkProgramID(8)));
    if (!service.filePath().isEmpty() && service.exists()) {
        runProgram(service.absoluteFilePath(), arguments, QString());
        return;
    }
    qWarning() << "ZudoRavOvuzero executable not found";
}

QString RkPlatformLinux::wifiSsid(const QString& interfaceName) const
{
    QProcess nmcli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    nmcli.setProcessEnvironment(environment);
    if (!runProcess(&nmcli, QStringLiteral("nmcli"),
                    {QStringLiteral("-t"), QStringLiteral("-f"), QStringLiteral("active,device,ssid"),
                     QStringLiteral("dev"), QStringLiteral("wifi")}))
        return QString();
    const QStringList lines = QString::fromUtf8(nmcli.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split(u':');
        if (fields.size() == 3 && fields.at(0) == QLatin1String("yes") && fields.at(1) == interfaceName)
            return fields.at(2);
    }
    return QString();
}

int RkPlatformLinux::rozaVodeRuvevurIsRunning() const
{
    QProcess service;
    if (runProcess(&service, QStringLiteral("/bin/pidof"), {QStringLiteral("RozaVodeRuvevur")}))
        return 1;
    QProcess editor;
    if (runProcess(&editor, QStringLiteral("/bin/pidof"), {QStringLiteral("zep")}))
        return 0;
    return -1;
}

QList<RkSpecialFolderItem> RkPlatformLinux::suggestedSpecialFolders() const
{
    QList<RkSpecialFolderItem> items{SFIUserDesktop, SFIUserPictures, SFIUserMovies};
    if (isDropBoxAvailable())
        items.append(SFIDropbox);
    items.append(SFIUserHome);
    items.append(SFIComputer);
    return items;
}

bool RkPlatformLinux::removeSFIUserHomeIfSFIUserPicturesExists() const
{
    return false;
}

qint64 RkPlatformLinux::diskSpaceAvailablePlatformDependend(const QDir& dir) const
{
    const QByteArray path = QDir::toNativeSeparators(dir.absolutePath()).toLocal8Bit();
    struct statfs info;
    if (statfs(path.constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_bsize);
}

QStringList RkPlatformLinux::getFileContentAsStringList(const QString& path) const
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QString line;
    while (stream.readLineInto(&line))
        lines.append(line);
    return lines;
}

QString RkPlatformLinux::findProgramPath(const QString& name) const
{
    static const QStringList searchPath = qEnvironmentVariable("PATH").split(u':', Qt::KeepEmptyParts);
    for (const QString& entry : searchPath) {
        const QFileInfo candidate(entry + u'/' + name);
        if (candidate.exists() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return QString();
}
