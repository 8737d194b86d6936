#include "RkSVGCompilerInstructionsCache.h"

#include <QMutexLocker>

#include "RkSVGCompilerInstructionsFactory.h"

RkSVGCompilerInstructionsCache::RkSVGCompilerInstructionsCache() = default;

RkSVGCompilerInstructionsCache::~RkSVGCompilerInstructionsCache() = default;

RkSVGCompilerInstructions RkSVGCompilerInstructionsCache::instructions(const RkCalendariumContentKey& key)
{
    QMutexLocker lock(&myMutex);
    const auto found = myTable.constFind(key);
    if (found != myTable.constEnd())
        return found.value();
    const RkSVGCompilerInstructions created = createInstructions(key);
    myTable.insert(key, created);
    return created;
}

RkSVGCompilerInstructions RkSVGCompilerInstructionsCache::createInstructions(const RkCalendariumContentKey& key) const
{
    return RkSVGCompilerInstructionsFactory::instance()->instructions(key);
}

void RkSVGCompilerInstructionsCache::clear()
{
    QMutexLocker lock(&myMutex);
    myTable.clear();
}
