#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>

#include "RkCoreExport.h"
#include "RkProgressState.h"

class QProgressDialog;
class QWidget;
class QWindow;

// Shows the progress of a long operation in a modal progress dialog and in
// the platform's application progress indicator. The operation may report
// every step: the dialog is refreshed at once when two seconds have passed
// since the last refresh or the work is complete, otherwise at most every
// half second. The state survives closing, so the dialog can be reopened
// with the same progress.
class RKCORE_EXPORT RkProgressDialogController : public QObject
{
    Q_OBJECT

public:
    // The controller lives in the GUI thread, whichever thread creates it.
    RkProgressDialogController();
    // Closes the dialog as closeProgress(0) does.
    ~RkProgressDialogController() override;

    // Without a parent, the main window becomes the parent when it is visible.
    // An open dialog is replaced.
    void openProgress(const RkProgressState& state, QWidget* parent = nullptr);
    void openProgress(const QString& label, int totalSteps, int currentStep, QWidget* parent = nullptr);
    // Opens the dialog again with the stored state, unless one is open.
    void reopenProgress();
    // With seconds > 0 the full bar stays visible that long first. Reports
    // progressHasClosed() whether a dialog was open or not.
    void closeProgress(int seconds);

    void setCurrentState(const RkProgressState& state);
    void setTotalSteps(int totalSteps);

    QString currentLabelText() const;
    int currentStep() const;
    int totalSteps() const;
    bool allDone() const;

    // Processes pending events first, so that the cancel button can act
    // while the work runs in the GUI thread.
    bool wasCancelled();
    bool isOpen() const;
    QProgressDialog* progressDialog() const;
    QWindow* parentWindow() const;

    void setWindowTitle(const QString& title);
    // The shortest time between two refreshes of a dialog whose work goes on (500 ms).
    void setRefreshInterval(int milliseconds);
    int refreshInterval() const;
    void removeCancelButton();
    void removeCloseButton();
    void setProgressDialogVisible(bool visible);
    void setShowApplicationProgresIndicator(bool show);

    // A sub-task borrows the dialog between these two.
    void saveState();
    void restoreState();

    static Qt::WindowFlags createWindowFlags();

Q_SIGNALS:
    void processCanceled();
    void progressHasClosed();

public Q_SLOTS:
    void increaseProgress(int steps = 1);
    void setProgress(int count);
    void setProgressWithTotal(qint64 currentStep, qint64 totalSteps);
    void setLabelText(QString text);
    void setCancelButtonText(QString text);
    void initProgress(int totalSteps, QString text);
    void failure(QString theText);
    void fireUpdate();
    void onDialogDeleted(QObject* theDialog);

private:
    void createDialog();
    void startUpdateTimer();

    mutable QRecursiveMutex myMutex;
    QProgressDialog* myDialog = nullptr;
    RkProgressState myState;
    QTimer myUpdateTimer;
    int myRefreshIntervalMs = 500;
    bool myShowApplicationProgressIndicator = true;
    QDateTime myLastUpdate;
    // Guarded, so that a parent deleted in between is not used.
    QPointer<QWidget> myParent;
    QList<RkProgressState> mySavedStates;
};
