#pragma once

#include <QString>
#include <QStringList>

#include "RkCoreExport.h"

// Acts on each value given for one command-line option. A switch is reported
// once, with an empty value.
class RKCORE_EXPORT RkCommandLineOptionHandlerAbstract
{
public:
    virtual ~RkCommandLineOptionHandlerAbstract();
    virtual void optionUsed(const QString& value) = 0;
    // The form the parser calls; override it to see the positional arguments.
    virtual void optionUsed(const QString& value, QStringList positionalArguments);
};
