#include "RkCommandLineOptionHandlerSetNumberOfBackgroundJobs.h"

#include <QDebug>
#include <QThreadPool>

#include "RkBackgroundJobManager.h"

void RkCommandLineOptionHandlerSetNumberOfBackgroundJobs::optionUsed(const QString& value)
{
    bool ok = false;
    const int count = value.toInt(&ok, 10);
    if (!ok) {
        qWarning().nospace() << value << " is not a number!";
        return;
    }
    // 0 lets the manager choose twice the processor cores; the global pool needs one at least.
    RkBackgroundJobManager::setPoolSize(count >= 0 ? count : 1);
    QThreadPool::globalInstance()->setMaxThreadCount(count > 0 ? count : 1);
}
