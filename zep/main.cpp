#include <QApplication>

#include "RkCommandLineParserZep.h"
#include "RkInitializer.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    RkCommandLineParserZep parser;
    RkInitializer::instance()->addCommandLineOptionHandlers(&parser);
    parser.processCommandLine();

    // The interactive editor sets every library up with all option bits.
    RkInitializer::instance()->setup(15);
    RkInitializer::instance()->teardown();
    return 0;
}
