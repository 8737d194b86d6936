// Runs one registered test class: "<TestProgram> <TestClass> [QtTest options]".
// Every run gets its own temporary HOME and XDG folders, so that no test reads
// or writes the user's real settings, logs or data folders.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RkTestRegistry.h"

extern char** environ;

namespace {

// Runs the same arguments through a copy of this program named "<name>Program",
// beside a link to the resource folder, and returns its exit code.
int runAsProgram(char** argv)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/rktest-program-XXXXXX"));
    const QString copy = folder.path() + QLatin1Char('/') + QFileInfo(self).fileName() + QStringLiteral("Program");
    if (!folder.isValid() || !QFile::copy(self, copy)
        || !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        std::fprintf(stderr, "cannot copy the test program to run it as the program\n");
        return 2;
    }
    const QString resources = QFileInfo(self).absolutePath() + QStringLiteral("/Resources");
    if (QFileInfo::exists(resources))
        QFile::link(QFileInfo(resources).canonicalFilePath(), folder.path() + QStringLiteral("/Resources"));

    qputenv("RK_TEST_AS_PROGRAM", "1");
    const QByteArray program = QFile::encodeName(copy);
    argv[0] = const_cast<char*>(program.constData());
    pid_t child = 0;
    if (posix_spawn(&child, program.constData(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.constData());
        return 2;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || !RkTestRegistry::tests().contains(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: %s <TestClass> [QtTest options]\ntest classes:\n", argv[0]);
        for (const QString& name : RkTestRegistry::tests().keys())
            std::fprintf(stderr, "  %s\n", qPrintable(name));
        return 2;
    }
    const QString testName = QString::fromLocal8Bit(argv[1]);
    // Child processes that such a class starts itself run under the name it gives them.
    if (RkTestRegistry::runAsProgram().contains(testName) && !qEnvironmentVariableIsSet("RK_TEST_AS_PROGRAM"))
        return runAsProgram(argv);

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/rktest-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary home folder\n");
        return 2;
    }
    const QByteArray root = QFile::encodeName(home.path());
    const struct { const char* name; const char* sub; } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_DATA_HOME", "/.local/share"},
        {"XDG_CACHE_HOME", "/.cache"},
        {"XDG_STATE_HOME", "/.local/state"},
        {"XDG_RUNTIME_DIR", "/.runtime"},
        {"TMPDIR", "/tmp"},
    };
    for (const auto& folder : folders) {
        const QByteArray path = root + folder.sub;
        QDir().mkpath(QString::fromLocal8Bit(path));
        qputenv(folder.name, path);
    }
    QFile::setPermissions(QString::fromLocal8Bit(root + "/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // No test talks to the user's desktop session or the machine's services by
    // accident; tests that need a bus start their own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root + "/.runtime/no-session-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/.runtime/no-system-bus");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // QtTest sees the arguments without the test class name.
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;

    QApplication app(argc, argv);
    QObject* test = RkTestRegistry::tests().value(testName)();
    const int result = QTest::qExec(test, argc, argv);
    delete test;
    return result;
}
