#include "RkCoTerminatingProcessRunner.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "RkPlatformIndependent.h"

RkCoTerminatingProcessRunner::RkCoTerminatingProcessRunner()
    : QObject(nullptr)
{
}

RkCoTerminatingProcessRunner::~RkCoTerminatingProcessRunner() = default;

bool RkCoTerminatingProcessRunner::isRunning() const
{
    return myProcess && myProcess->state() != QProcess::NotRunning;
}

void RkCoTerminatingProcessRunner::waitForFinished(int seconds) const
{
    waitWhileRunning(qint64(seconds) * 1000);
}

void RkCoTerminatingProcessRunner::waitWhileRunning(qint64 milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    while (isRunning()) {
        const qint64 left = milliseconds - timer.elapsed();
        if (left <= 0)
            return;
        RkPlatformIndependent::instance()->sleepAndProcessEvents(int(std::min<qint64>(left, myPollIntervalMs)));
    }
}

void RkCoTerminatingProcessRunner::setGracePeriod(int milliseconds)
{
    myGracePeriodMs = std::max(0, milliseconds);
}

int RkCoTerminatingProcessRunner::gracePeriod() const
{
    return myGracePeriodMs;
}

void RkCoTerminatingProcessRunner::setTerminationWait(int milliseconds)
{
    myTerminationWaitMs = std::max(0, milliseconds);
}

int RkCoTerminatingProcessRunner::terminationWait() const
{
    return myTerminationWaitMs;
}

void RkCoTerminatingProcessRunner::setPollInterval(int milliseconds)
{
    myPollIntervalMs = std::max(1, milliseconds);
}

int RkCoTerminatingProcessRunner::pollInterval() const
{
    return myPollIntervalMs;
}

QStringList RkCoTerminatingProcessRunner::arguments()
{
    return myArguments;
}

void RkCoTerminatingProcessRunner::setArguments(const QList<QString>& arguments)
{
    myArguments = arguments;
}

QString RkCoTerminatingProcessRunner::logEntryStart() const
{
    return QStringLiteral("coTerminatingProcess: ");
}

void RkCoTerminatingProcessRunner::log(const QString& text) const
{
    qInfo().noquote() << logEntryStart() + text;
}

void RkCoTerminatingProcessRunner::logStartSucceeded() const
{
    log(QStringLiteral("started") + myProcess->program());
}

void RkCoTerminatingProcessRunner::logStartFailed() const
{
    log(QStringLiteral("waitForStarted failed for error %1, program %2")
            .arg(int(myProcess->error()))
            .arg(myProcess->program()));
}

bool RkCoTerminatingProcessRunner::setCancelFlag(bool)
{
    return true;
}

void RkCoTerminatingProcessRunner::onProcessStarting()
{
    log(QStringLiteral("process running"));
}

void RkCoTerminatingProcessRunner::onProcessRunning()
{
    log(QStringLiteral("process running"));
}

void RkCoTerminatingProcessRunner::onProcessNotRunning()
{
    log(QStringLiteral("process not running"));
}

void RkCoTerminatingProcessRunner::onCancelled()
{
    log(QStringLiteral("process cancelled"));
}

QProcess* RkCoTerminatingProcessRunner::process() const
{
    return myProcess;
}

bool RkCoTerminatingProcessRunner::progressCancelled()
{
    return myCancelled;
}

void RkCoTerminatingProcessRunner::initProcess()
{
    if (!myProcess)
        myProcess = createProcess();
}

QProcess* RkCoTerminatingProcessRunner::createProcess()
{
    // A child of the runner: its destructor kills a child program that still runs.
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setProgram(processFilePath());
    connect(process, &QProcess::stateChanged, this, &RkCoTerminatingProcessRunner::onStateChange,
            Qt::DirectConnection);
    connect(process, &QProcess::finished, this, &RkCoTerminatingProcessRunner::onFinished, Qt::DirectConnection);
    connect(process, &QProcess::readyReadStandardOutput, this,
            &RkCoTerminatingProcessRunner::onReadyReadStandardOutput, Qt::DirectConnection);
    return process;
}

void RkCoTerminatingProcessRunner::start()
{
    if (isRunning()) {
        log(QStringLiteral("not started as process state is: %1").arg(int(myProcess->state())));
        return;
    }
    setCancelFlag(false);
    myProcess->setArguments(arguments());
    myProcess->start(QIODevice::ReadWrite | QIODevice::Unbuffered);
    if (myProcess->waitForStarted(30000))
        logStartSucceeded();
    else
        logStartFailed();
}

void RkCoTerminatingProcessRunner::cancelGracefully()
{
    if (!isRunning())
        return;
    log(QStringLiteral("about to cancel gracefully"));
    myCancelled = true;
    if (setCancelFlag(true))
        QTimer::singleShot(myGracePeriodMs, this, &RkCoTerminatingProcessRunner::cancel);
    else
        cancel();
}

void RkCoTerminatingProcessRunner::cancelTask()
{
    cancelGracefully();
}

void RkCoTerminatingProcessRunner::onStateChange(QProcess::ProcessState theNewState)
{
    switch (theNewState) {
    case QProcess::Starting:
        log(QStringLiteral("process starting"));
        myCancelled = false;
        onProcessStarting();
        break;
    case QProcess::Running:
        onProcessRunning();
        break;
    case QProcess::NotRunning:
        onProcessNotRunning();
        break;
    }
}

void RkCoTerminatingProcessRunner::onFinished(int theExitCode, QProcess::ExitStatus theExitStatus)
{
    log(QStringLiteral("finished, exit code %1, exit status %2").arg(theExitCode).arg(int(theExitStatus)));
}

void RkCoTerminatingProcessRunner::onReadyReadStandardOutput()
{
    QString text = QString::fromUtf8(myProcess->readAll());
    text.remove(u'\r');
    parseProcessMessage(text);
    log(QStringLiteral("\n%1").arg(text));
}

void RkCoTerminatingProcessRunner::cancel()
{
    if (!isRunning()) {
        log(QStringLiteral("no cancel required as the process is not running"));
        return;
    }
    log(QStringLiteral("about to cancel"));
    myProcess->terminate();
    // A child that obeys ends within the wait; one that does not is killed.
    waitWhileRunning(myTerminationWaitMs);
    if (isRunning()) {
        log(QStringLiteral("force process termination using kill"));
        myProcess->kill();
    }
    onCancelled();
}
