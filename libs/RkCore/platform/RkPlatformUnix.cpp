#include "RkPlatformUnix.h"

#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

RkPlatformUnix::RkPlatformUnix() = default;

void RkPlatformUnix::msleep(unsigned int milliseconds) const
{
    timespec remaining;
    remaining.tv_sec = milliseconds / 1000;
    remaining.tv_nsec = long(milliseconds % 1000) * 1000000L;
    // A signal interrupts nanosleep; sleep on for what is left.
    while (nanosleep(&remaining, &remaining) == -1 && errno == EINTR) {
    }
}

void RkPlatformUnix::setIdleProcessPriority() const
{
    (void)setpriority(PRIO_PROCESS, 0, 19);
}

qint64 RkPlatformUnix::diskSpaceAvailable(const QDir& dir) const
{
    QString path = dir.absolutePath();
    while (!QDir(path).exists()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    return diskSpaceAvailablePlatformDependend(QDir(path));
}

int RkPlatformUnix::processID() const
{
    return int(getpid());
}

QDir RkPlatformUnix::programData() const
{
    QDir home = QDir::home();
    const QString name = QStringLiteral(".lqf");
    if (!home.exists(name))
        home.mkdir(name);
    home.cd(name);
    return home;
}

QDir RkPlatformUnix::appData() const
{
    return programData();
}

QFileInfo RkPlatformUnix::possibleLocationOfDropboxConfiguration() const
{
    return QFileInfo(homeDirPath() + QStringLiteral("/.dropbox/host.db"));
}

bool RkPlatformUnix::runProcessDetached(const QString& program, const QList<QString>& arguments) const
{
    static const QRegularExpression filterEmpty(QStringLiteral("^.+$"));
    QStringList kept;
    for (const QString& argument : arguments) {
        if (filterEmpty.match(argument).hasMatch())
            kept.append(argument);
    }
    return QProcess::startDetached(program, kept, QDir::currentPath());
}

bool RkPlatformUnix::setFileAccessRightsForEverybody(const QFileInfo& file) const
{
    if (!file.exists())
        return false;
    const QString path = file.absoluteFilePath();
    if (file.isDir()) {
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                               | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                                               | QFile::ReadOther | QFile::ExeOther);
    }
    // Everybody may read the file; only its owner may change it.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup | QFile::ReadOther);
}

void repairUnwriteAbleDirectories(const QString& path)
{
    RkPlatformIndependent* platform = RkPlatformIndependent::instance();
    if (platform->runningInSandbox())
        return;
    QStringList folders;
    QString current = path;
    for (int i = 0; i < 5; ++i) {
        const QDir dir(current);
        folders.prepend(dir.absolutePath());
        if (platform->hasReadWriteAccess(dir))
            break;
        current += QStringLiteral("/..");
    }
    for (const QString& folder : folders) {
        QProcess chmod;
        RkPlatformIndependent::runProcess(&chmod, QStringLiteral("chmod"), {QStringLiteral("u+rwx"), folder});
    }
}
