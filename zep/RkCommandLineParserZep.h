#pragma once

#include "RkCommandLineParserAbstract.h"

// The editor's command-line parser.
class RkCommandLineParserZep : public RkCommandLineParserAbstract
{
public:
    RkCommandLineParserZep();
    QStringList evaluateCommandLine() override;
};
