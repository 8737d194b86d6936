#include <QApplication>
#include <QDir>

#include "RkCommandLineParserZep.h"
#include "RkGeneralSettings.h"
#include "RkInitializer.h"
#include "RkLogMessageHandler.h"
#include "RkProgramConfig.h"

namespace {
// Installs the debug log; the editor always keeps its "run.log", verbose or not.
void installLog()
{
    RkGeneralSettings* general = RkGeneralSettings::instance();
    const QFileInfo logFile = general->logFile();
    QDir().mkpath(logFile.absolutePath()); // the handler creates no folders
    RkLogMessageHandler::instance();       // creating it installs it
    RkLogMessageHandler::setVerbose(general->verbose(), logFile);
    if (!general->verbose())
        RkLogMessageHandler::handleLogFileNameChanged(logFile);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The editor is program 1: it names the settings group and the log file.
    RkProgramConfig::instance()->setProgramID(1);

    RkCommandLineParserZep parser;
    RkInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processCommandLine();

    installLog();
    // The interactive editor sets every library up with all option bits.
    RkInitializer::instance()->setup(15);
    RkInitializer::instance()->teardown();
    return 0;
}
