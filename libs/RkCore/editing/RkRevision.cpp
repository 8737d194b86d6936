#include "RkRevision.h"

QDebug operator<<(QDebug debug, const RkRevision& revision)
{
    debug << QString::number(revision.value());
    return debug;
}
