#include "RkCommandLineOptionHandlerCreateBookProposalSourcePath.h"

void RkCommandLineOptionHandlerCreateBookProposalSourcePath::optionUsed(const QString& value)
{
    mySourcePaths.append(value);
}
