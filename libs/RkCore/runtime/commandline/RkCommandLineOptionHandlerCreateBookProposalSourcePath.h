#pragma once

#include <QStringList>

#include "RkCommandLineOptionHandlerAbstract.h"
#include "RkCoreExport.h"

// The editor's option "proposalSourcePath": collects the source paths of a
// book proposal, in the order given.
class RKCORE_EXPORT RkCommandLineOptionHandlerCreateBookProposalSourcePath : public RkCommandLineOptionHandlerAbstract
{
public:
    using RkCommandLineOptionHandlerAbstract::optionUsed;
    void optionUsed(const QString& value) override;
    QStringList sourcePaths() const { return mySourcePaths; }

private:
    QStringList mySourcePaths;
};
