#include "RkCommandLineOptionHandlerAbstract.h"

RkCommandLineOptionHandlerAbstract::~RkCommandLineOptionHandlerAbstract() = default;

void RkCommandLineOptionHandlerAbstract::optionUsed(const QString& value, QStringList)
{
    optionUsed(value);
}
