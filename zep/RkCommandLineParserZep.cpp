#include "RkCommandLineParserZep.h"

#include <QCoreApplication>

RkCommandLineParserZep::RkCommandLineParserZep()
{
    parser().setApplicationDescription(QCoreApplication::translate("Zepworks", "Zepworks photo product editor"));
}

QStringList RkCommandLineParserZep::evaluateCommandLine()
{
    return RkCommandLineParserAbstract::evaluateCommandLine();
}
