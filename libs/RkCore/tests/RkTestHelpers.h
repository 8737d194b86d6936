#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cmath>

// Small helpers shared by the core library's tests: fixture files written and
// read back, file modes, child runs of the test program, and geometry compared
// within rounding.
namespace RkTestHelpers {

// Writes the content, making the parent folders first; true when all of it was written.
inline bool writeFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Writes a stand-in program: a shell script with the body, which only the owner
// may read, change and run. Returns its path; empty when it could not be written.
inline QString writeScript(const QString& path, const QByteArray& body)
{
    if (!writeFile(path, "#!/bin/sh\n" + body + "\n"))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The whole content of the file; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Unix mode bits (0755 and the like) against Qt's permissions of owner, group
// and others, lowest bit first; Qt's "user" bits are left out.
inline constexpr QFileDevice::Permission theModeBits[] = {
    QFileDevice::ExeOther, QFileDevice::WriteOther, QFileDevice::ReadOther,
    QFileDevice::ExeGroup, QFileDevice::WriteGroup, QFileDevice::ReadGroup,
    QFileDevice::ExeOwner, QFileDevice::WriteOwner, QFileDevice::ReadOwner};

inline QFileDevice::Permissions permissionsFromMode(int mode)
{
    QFileDevice::Permissions result;
    for (int i = 0; i < 9; ++i)
        if (mode & (1 << i))
            result |= theModeBits[i];
    return result;
}

inline int modeFromPermissions(QFileDevice::Permissions permissions)
{
    int result = 0;
    for (int i = 0; i < 9; ++i)
        if (permissions & theModeBits[i])
            result |= 1 << i;
    return result;
}

// Starts the test program again with one more environment variable, which
// tells the child what to do; the arguments name the test class to run and,
// where given, its function.
inline void startTestChild(QProcess& child, const QString& variable, const QString& value,
                           const QStringList& arguments,
                           const QString& program = QCoreApplication::applicationFilePath())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
}

inline bool near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

inline bool near(const QRectF& a, const QRectF& b)
{
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

} // namespace RkTestHelpers
