#include "RkProgressDialogController.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <limits>

#include "RkMainWindowHandle.h"
#include "RkPlatformIndependent.h"

RkProgressDialogController::RkProgressDialogController()
    : myState(0, 0, QString()), myLastUpdate(QDateTime::currentDateTimeUtc().addDays(-1))
{
    myUpdateTimer.setParent(this); // moves to the GUI thread with the controller
    myUpdateTimer.setSingleShot(true);
    connect(&myUpdateTimer, &QTimer::timeout, this, &RkProgressDialogController::fireUpdate);
    if (QCoreApplication* application = QCoreApplication::instance())
        moveToThread(application->thread());
}

RkProgressDialogController::~RkProgressDialogController()
{
    myUpdateTimer.stop();
    closeProgress(0);
}

Qt::WindowFlags RkProgressDialogController::createWindowFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint;
}

void RkProgressDialogController::createDialog()
{
    myDialog = new QProgressDialog(myState.labelText(), tr("Abbrechen"), 0, myState.totalSteps(), myParent,
                                   createWindowFlags());
    myDialog->setModal(true);
    myDialog->setWindowTitle(tr("Bitte warten"));
    myDialog->setMinimumSize(300, 100);
    myDialog->setAutoClose(false);
    // Otherwise a bar that reaches its maximum is emptied at once, and the
    // full bar that closeProgress() holds for a while would never show.
    myDialog->setAutoReset(false);
    connect(myDialog, &QObject::destroyed, this, &RkProgressDialogController::onDialogDeleted, Qt::DirectConnection);
    connect(myDialog, &QProgressDialog::canceled, this, &RkProgressDialogController::processCanceled);
}

void RkProgressDialogController::openProgress(const RkProgressState& state, QWidget* parent)
{
    QMutexLocker lock(&myMutex);
    myParent = parent;
    if (!parent) {
        RkMainWindowHandle* handle = RkMainWindowHandle::instance();
        if (handle->mainWindow() && handle->windowIsVisible())
            myParent = handle->mainWindow();
    }
    if (myDialog) {
        myDialog->deleteLater();
        myDialog = nullptr;
    }
    myState = state;
    createDialog();
    myDialog->show();
    QCoreApplication::processEvents();
    setCurrentState(state);
}

void RkProgressDialogController::openProgress(const QString& label, int totalSteps, int currentStep, QWidget* parent)
{
    openProgress(RkProgressState(totalSteps, currentStep, label), parent);
}

void RkProgressDialogController::initProgress(int totalSteps, QString text)
{
    openProgress(text, totalSteps, 0, nullptr);
}

void RkProgressDialogController::reopenProgress()
{
    if (myDialog)
        return;
    openProgress(RkProgressState(myState), myParent);
    fireUpdate();
}

void RkProgressDialogController::closeProgress(int seconds)
{
    {
        QMutexLocker lock(&myMutex);
        if (myDialog) {
            if (seconds > 0) {
                setProgress(myState.totalSteps());
                RkPlatformIndependent::instance()->sleepAndDoNotProcessEvents(static_cast<unsigned int>(seconds) * 1000);
            }
            RkPlatformIndependent::instance()->applicationProgressEnd(parentWindow());
            myDialog->cancel();
            QCoreApplication::processEvents();
            if (myDialog) { // processing events may have destroyed it
                myDialog->hide();
                myDialog->deleteLater();
                myDialog = nullptr;
            }
            RkMainWindowHandle* handle = RkMainWindowHandle::instance();
            if (!handle->modalWindowActive() && handle->mainWindow())
                handle->mainWindow()->activateWindow();
        }
    }
    emit progressHasClosed();
}

void RkProgressDialogController::setCurrentState(const RkProgressState& state)
{
    QMutexLocker lock(&myMutex);
    myState = state;
    startUpdateTimer();
}

void RkProgressDialogController::setTotalSteps(int totalSteps)
{
    QMutexLocker lock(&myMutex);
    myState.setTotalSteps(totalSteps);
    startUpdateTimer();
}

void RkProgressDialogController::setLabelText(QString text)
{
    QMutexLocker lock(&myMutex);
    myState.setLabelText(text);
    startUpdateTimer();
}

void RkProgressDialogController::setProgress(int count)
{
    QMutexLocker lock(&myMutex);
    myState.setCurrentStep(count);
    startUpdateTimer();
}

void RkProgressDialogController::setProgressWithTotal(qint64 currentStep, qint64 totalSteps)
{
    // The state counts in 32 bits: larger counts are scaled down together,
    // so that the bar still shows the right share.
    constexpr qint64 limit = std::numeric_limits<int>::max();
    while (currentStep > limit || totalSteps > limit || currentStep < -limit || totalSteps < -limit) {
        currentStep /= 2;
        totalSteps /= 2;
    }
    QMutexLocker lock(&myMutex);
    myState.setProgress(int(currentStep), int(totalSteps));
    startUpdateTimer();
}

void RkProgressDialogController::increaseProgress(int steps)
{
    if (steps == 0)
        return;
    QMutexLocker lock(&myMutex);
    myState.increaseProgress(steps);
    startUpdateTimer();
}

QString RkProgressDialogController::currentLabelText() const
{
    return myState.labelText();
}

int RkProgressDialogController::currentStep() const
{
    return myState.currentStep();
}

int RkProgressDialogController::totalSteps() const
{
    return myState.totalSteps();
}

bool RkProgressDialogController::allDone() const
{
    return myState.allDone();
}

void RkProgressDialogController::startUpdateTimer()
{
    // The dialog and the timer belong to the GUI thread; a state change from
    // a worker thread has its refresh done there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMutexLocker lock(&myMutex);
                startUpdateTimer();
            },
            Qt::QueuedConnection);
        return;
    }
    // In UTC: local time would consult the time zone on every reported step.
    if (myLastUpdate.secsTo(QDateTime::currentDateTimeUtc()) > 1 || myState.allDone())
        fireUpdate();
    else if (!myUpdateTimer.isActive())
        myUpdateTimer.start(myRefreshIntervalMs);
}

void RkProgressDialogController::setRefreshInterval(int milliseconds)
{
    QMutexLocker lock(&myMutex);
    myRefreshIntervalMs = std::max(0, milliseconds);
}

int RkProgressDialogController::refreshInterval() const
{
    QMutexLocker lock(&myMutex);
    return myRefreshIntervalMs;
}

void RkProgressDialogController::fireUpdate()
{
    QMutexLocker lock(&myMutex);
    if (!myDialog)
        return;
    myLastUpdate = QDateTime::currentDateTimeUtc();
    if (myDialog->labelText() != myState.labelText())
        myDialog->setLabelText(myState.labelText());
    if (myDialog->maximum() != myState.totalSteps())
        myDialog->setMaximum(myState.totalSteps());
    // Setting the value of a modal dialog processes events, which may end it.
    if (myDialog && myDialog->value() != myState.currentStep())
        myDialog->setValue(myState.currentStep());
    if (myShowApplicationProgressIndicator)
        RkPlatformIndependent::instance()->applicationProgressUpdate(myState.currentStep(), myState.totalSteps(),
                                                                      myState.labelText(), parentWindow());
}

void RkProgressDialogController::onDialogDeleted(QObject* theDialog)
{
    QMutexLocker lock(&myMutex);
    if (theDialog == myDialog)
        myDialog = nullptr;
}

bool RkProgressDialogController::wasCancelled()
{
    QCoreApplication::processEvents();
    return myDialog && myDialog->wasCanceled();
}

bool RkProgressDialogController::isOpen() const
{
    return myDialog && myDialog->isVisible();
}

QProgressDialog* RkProgressDialogController::progressDialog() const
{
    return myDialog;
}

QWindow* RkProgressDialogController::parentWindow() const
{
    return myParent ? myParent->windowHandle() : nullptr;
}

void RkProgressDialogController::setWindowTitle(const QString& title)
{
    if (myDialog)
        myDialog->setWindowTitle(title);
}

void RkProgressDialogController::setCancelButtonText(QString text)
{
    if (myDialog)
        myDialog->setCancelButtonText(text);
}

void RkProgressDialogController::removeCancelButton()
{
    if (myDialog)
        myDialog->setCancelButton(nullptr);
}

void RkProgressDialogController::removeCloseButton()
{
    if (!myDialog)
        return;
    // Changing the flags hides a window; a visible dialog is shown again.
    const bool visible = myDialog->isVisible();
    myDialog->setWindowFlags(myDialog->windowFlags() & ~Qt::WindowCloseButtonHint);
    if (visible)
        myDialog->show();
}

void RkProgressDialogController::setProgressDialogVisible(bool visible)
{
    if (myDialog)
        myDialog->setVisible(visible);
}

void RkProgressDialogController::setShowApplicationProgresIndicator(bool show)
{
    if (show == myShowApplicationProgressIndicator)
        return;
    myShowApplicationProgressIndicator = show;
    if (!show)
        RkPlatformIndependent::instance()->applicationProgressEnd(parentWindow());
}

void RkProgressDialogController::failure(QString theText)
{
    RkPlatformIndependent::instance()->applicationProgressStop(theText, nullptr);
}

void RkProgressDialogController::saveState()
{
    mySavedStates.append(myState);
}

void RkProgressDialogController::restoreState()
{
    // Only after a matching saveState; an unmatched call changes nothing.
    if (mySavedStates.isEmpty())
        return;
    setCurrentState(mySavedStates.takeLast());
}
