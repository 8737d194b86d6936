#pragma once

// Set-up shared by the benchmarks, which all run in one program.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace RkBenchHelpers {

// Points HOME and XDG_CONFIG_HOME at a temporary folder, once per program, so
// that no benchmark reads or writes the user's own settings, logs or folders.
inline void isolateHome()
{
    static QTemporaryDir* const home = [] {
        auto* dir = new QTemporaryDir;
        qputenv("HOME", QFile::encodeName(dir->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->path() + QStringLiteral("/.config")));
        return dir;
    }();
    Q_UNUSED(home);
}

// Creates the widget application (off screen unless a platform is set) if
// there is none yet.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "RkBenchmarks";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

} // namespace RkBenchHelpers
