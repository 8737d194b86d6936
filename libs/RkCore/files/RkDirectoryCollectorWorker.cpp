#include "RkDirectoryCollectorWorker.h"

void RkDirectoryCollectorWorker::doStuff(const QString& path)
{
    myResults.append(path);
}

QStringList RkDirectoryCollectorWorker::results()
{
    myResults.sort(Qt::CaseSensitive);
    return myResults;
}
