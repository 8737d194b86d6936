#include <QApplication>

#include "RkCommandLineParserZep.h"
#include "RkInitializer.h"
#include "RkProgramConfig.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The editor is program 1: it names the settings group and the log file.
    RkProgramConfig::instance()->setProgramID(1);

    RkCommandLineParserZep parser;
    RkInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processCommandLine();

    // The interactive editor sets every library up with all option bits.
    RkInitializer::instance()->setup(15);
    RkInitializer::instance()->teardown();
    return 0;
}
