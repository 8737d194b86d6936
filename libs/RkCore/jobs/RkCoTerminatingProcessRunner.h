#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include "RkCoreExport.h"

// Base of the long-running child programs. The runner owns its process object,
// so destroying the runner ends a child that still runs: the child never
// outlives it. Subclasses name the program, interpret its output and may pass
// a cancel request to the child before it is terminated. Every step is logged
// with the prefix of logEntryStart().
class RKCORE_EXPORT RkCoTerminatingProcessRunner : public QObject
{
    Q_OBJECT
public:
    RkCoTerminatingProcessRunner();
    ~RkCoTerminatingProcessRunner() override;

    virtual bool isRunning() const;
    // Waits up to the given number of seconds while processing events; returns
    // at the first look that finds the child ended.
    virtual void waitForFinished(int seconds) const;
    virtual QStringList arguments();
    virtual void setArguments(const QList<QString>& arguments);
    virtual QString processFilePath() const = 0;
    virtual QString logEntryStart() const;
    virtual void log(const QString& text) const;
    virtual void logStartSucceeded() const;
    virtual void logStartFailed() const;
    // Consumes one piece of the child's output, line ends as line feeds only.
    virtual void parseProcessMessage(const QString& message) = 0;
    // Passes a cancel request to the child; true when that worked.
    virtual bool setCancelFlag(bool cancel);
    virtual void onProcessStarting();
    virtual void onProcessRunning();
    virtual void onProcessNotRunning();
    virtual void onCancelled();

    QProcess* process() const;
    bool progressCancelled();
    // Subclasses call this in their constructors.
    void initProcess();
    QProcess* createProcess();
    void start();
    // Asks the child to end, then ends it gracefully: the hard cancel follows
    // after the grace period.
    void cancelGracefully();
    void cancelTask();

    // How long a graceful cancel lets the child end by itself (3000 ms).
    void setGracePeriod(int milliseconds);
    int gracePeriod() const;
    // How long a hard cancel waits for the child to end after asking it to
    // terminate, before it kills it (2000 ms).
    void setTerminationWait(int milliseconds);
    int terminationWait() const;
    // How often waiting looks whether the child has ended (1000 ms).
    void setPollInterval(int milliseconds);
    int pollInterval() const;

Q_SIGNALS:
    void running(bool theIsRunning);

public Q_SLOTS:
    virtual void onStateChange(QProcess::ProcessState theNewState);
    virtual void onFinished(int theExitCode, QProcess::ExitStatus theExitStatus);
    virtual void onReadyReadStandardOutput();
    // Terminates the child, and kills it when it still runs after the termination wait.
    void cancel();

private:
    Q_DISABLE_COPY(RkCoTerminatingProcessRunner)

    QProcess* myProcess = nullptr;
    bool myCancelled = false;
    QStringList myArguments;
    int myGracePeriodMs = 3000;
    int myTerminationWaitMs = 2000;
    int myPollIntervalMs = 1000;

    // Processes events until the child has ended or the time is up.
    void waitWhileRunning(qint64 milliseconds) const;
};
