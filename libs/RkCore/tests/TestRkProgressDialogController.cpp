#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>

#include "RkMainWindowHandle.h"
#include "RkProgressDialogController.h"
#include "RkTestRegistry.h"

namespace {
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestRkProgressDialogController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { deleteLaterNow(); }

    void openShowsAModalDialog()
    {
        RkProgressDialogController controller;
        QVERIFY(!controller.isOpen());
        controller.openProgress("Fotos laden", 10, 2);
        QProgressDialog* dialog = controller.progressDialog();
        QVERIFY(dialog);
        QVERIFY(controller.isOpen());
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QString("Bitte warten"));
        QCOMPARE(dialog->labelText(), QString("Fotos laden"));
        QCOMPARE(dialog->maximum(), 10);
        QCOMPARE(dialog->value(), 2);
        QCOMPARE(dialog->minimumSize(), QSize(300, 100));
        QVERIFY(!dialog->autoClose());
        QVERIFY(!dialog->autoReset());
        QCOMPARE(dialog->findChild<QPushButton*>()->text(), QString("Abbrechen"));
        QCOMPARE(int(RkProgressDialogController::createWindowFlags()), 266243);
        QCOMPARE(controller.currentLabelText(), QString("Fotos laden"));
        QCOMPARE(controller.totalSteps(), 10);
        QCOMPARE(controller.currentStep(), 2);
    }

    void mainWindowBecomesTheParent()
    {
        QWidget mainWindow;
        RkMainWindowHandle::instance()->init(&mainWindow);
        RkProgressDialogController controller;
        controller.openProgress("hidden main window", 3, 0);
        QCOMPARE(controller.progressDialog()->parentWidget(), nullptr);
        mainWindow.show();
        controller.openProgress("visible main window", 3, 0);
        QCOMPARE(controller.progressDialog()->parentWidget(), &mainWindow);
        QWidget other;
        controller.openProgress("explicit parent", 3, 0, &other);
        QCOMPARE(controller.progressDialog()->parentWidget(), &other);
        controller.closeProgress(0);
        RkMainWindowHandle::instance()->init(nullptr);
    }

    void refreshesAreThrottled()
    {
        RkProgressDialogController controller;
        QCOMPARE(controller.refreshInterval(), 500);
        controller.setRefreshInterval(3600 * 1000);
        controller.openProgress("Schritte", 100, 0); // refreshed at once
        QProgressDialog* dialog = controller.progressDialog();
        for (int step = 1; step <= 10; ++step)
            controller.setProgress(step);
        QCOMPARE(controller.currentStep(), 10);
        QCOMPARE(dialog->value(), 0); // not yet shown
        // Events run meanwhile; the refresh waits for the interval.
        QTest::qWait(20);
        QCOMPARE(dialog->value(), 0);

        // A state that is all done is shown at once.
        controller.setLabelText("Fertig");
        controller.setProgress(100);
        QCOMPARE(dialog->value(), 100);
        QCOMPARE(dialog->labelText(), QString("Fertig"));
    }

    void heldBackStepsAreShownAfterTheInterval()
    {
        RkProgressDialogController controller;
        controller.setRefreshInterval(10);
        controller.openProgress("Schritte", 100, 0);
        QProgressDialog* dialog = controller.progressDialog();
        for (int step = 1; step <= 10; ++step)
            controller.setProgress(step);
        QCOMPARE(dialog->value(), 0);
        QTRY_COMPARE(dialog->value(), 10);
    }

    void overflowShowsABusyBar()
    {
        RkProgressDialogController controller;
        controller.openProgress("Fotos", 10, 8);
        controller.increaseProgress(3);
        QCOMPARE(controller.totalSteps(), 0);
        QVERIFY(controller.allDone());
        QCOMPARE(controller.progressDialog()->maximum(), 0);
        controller.increaseProgress(0); // nothing
        QCOMPARE(controller.currentStep(), 0);
    }

    void largeCountsAreScaled()
    {
        RkProgressDialogController controller;
        controller.setProgressWithTotal(Q_INT64_C(6000000000), Q_INT64_C(8000000000));
        QVERIFY(controller.totalSteps() > 0);
        QCOMPARE(qRound(100.0 * controller.currentStep() / controller.totalSteps()), 75);
        controller.setProgressWithTotal(3, 4);
        QCOMPARE(controller.currentStep(), 3);
        QCOMPARE(controller.totalSteps(), 4);
    }

    void closeWithoutDialogStillReports()
    {
        RkProgressDialogController controller;
        QSignalSpy closed(&controller, &RkProgressDialogController::progressHasClosed);
        controller.closeProgress(0);
        QCOMPARE(closed.count(), 1);
    }

    void closeShowsTheFullBarFirst()
    {
        RkProgressDialogController controller;
        QSignalSpy closed(&controller, &RkProgressDialogController::progressHasClosed);
        QSignalSpy cancelled(&controller, &RkProgressDialogController::processCanceled);
        controller.openProgress("Speichern", 5, 1);
        QPointer<QProgressDialog> dialog = controller.progressDialog();
        // The GUI thread blocks while the full bar is held; a helper thread
        // looks at the bar in the middle of that second.
        std::atomic<int> seen{-2};
        QThread* observer = QThread::create([&seen, dialog] {
            QThread::msleep(500);
            seen = dialog->value();
        });
        QElapsedTimer clock;
        clock.start();
        observer->start();
        controller.closeProgress(1);
        QVERIFY(clock.elapsed() >= 1000);
        QVERIFY(observer->wait(5000));
        delete observer;
        QCOMPARE(seen.load(), 5);
        QCOMPARE(controller.currentStep(), 5);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(cancelled.count(), 0); // closing is no cancellation
        QCOMPARE(controller.progressDialog(), nullptr);
        QVERIFY(!controller.isOpen());
        QVERIFY(dialog && dialog->isHidden());
        deleteLaterNow();
        QVERIFY(!dialog);
    }

    void reopenKeepsTheState()
    {
        RkProgressDialogController controller;
        controller.openProgress("Laden", 8, 3);
        QProgressDialog* first = controller.progressDialog();
        controller.reopenProgress(); // open: nothing changes
        QCOMPARE(controller.progressDialog(), first);
        controller.closeProgress(0);
        controller.reopenProgress();
        QProgressDialog* second = controller.progressDialog();
        QVERIFY(second);
        QVERIFY(controller.isOpen());
        QCOMPARE(second->labelText(), QString("Laden"));
        QCOMPARE(second->maximum(), 8);
        QCOMPARE(second->value(), 3);
    }

    void replacedDialogDoesNotClearTheNewOne()
    {
        RkProgressDialogController controller;
        controller.openProgress("eins", 2, 0);
        QPointer<QProgressDialog> old = controller.progressDialog();
        controller.openProgress("zwei", 2, 0);
        QProgressDialog* current = controller.progressDialog();
        QVERIFY(current != old.data());
        deleteLaterNow();
        QVERIFY(!old);
        QCOMPARE(controller.progressDialog(), current);
        delete current; // destroyed from elsewhere
        QCOMPARE(controller.progressDialog(), nullptr);
    }

    void cancellation()
    {
        RkProgressDialogController controller;
        QVERIFY(!controller.wasCancelled());
        QSignalSpy cancelled(&controller, &RkProgressDialogController::processCanceled);
        controller.openProgress("Abbrechbar", 4, 0);
        QVERIFY(!controller.wasCancelled());
        QTest::mouseClick(controller.progressDialog()->findChild<QPushButton*>(), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(controller.wasCancelled());
    }

    void dialogOptions()
    {
        RkProgressDialogController controller;
        controller.setWindowTitle("ohne Dialog"); // no dialog: nothing happens
        controller.removeCancelButton();
        controller.openProgress("Optionen", 4, 0);
        QProgressDialog* dialog = controller.progressDialog();
        controller.setWindowTitle("Drucken");
        QCOMPARE(dialog->windowTitle(), QString("Drucken"));
        controller.setCancelButtonText("Stopp");
        QCOMPARE(dialog->findChild<QPushButton*>()->text(), QString("Stopp"));
        controller.removeCancelButton();
        QTRY_VERIFY(!dialog->findChild<QPushButton*>());
        controller.removeCloseButton();
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(controller.isOpen());
        controller.setProgressDialogVisible(false);
        QVERIFY(!controller.isOpen());
        QCOMPARE(controller.progressDialog(), dialog);
    }

    void saveAndRestoreState()
    {
        RkProgressDialogController controller;
        controller.openProgress("Buch", 10, 4);
        controller.saveState();
        controller.setCurrentState(RkProgressState(3, 1, "Seite"));
        QCOMPARE(controller.currentLabelText(), QString("Seite"));
        controller.restoreState();
        QCOMPARE(controller.currentLabelText(), QString("Buch"));
        QCOMPARE(controller.currentStep(), 4);
        QCOMPARE(controller.totalSteps(), 10);
        controller.restoreState(); // unmatched: nothing changes
        QCOMPARE(controller.currentStep(), 4);
    }

    void workerThreadsReportSafely()
    {
        RkProgressDialogController controller;
        controller.openProgress("Hintergrund", 1000, 0);
        QThread* worker = QThread::create([&controller] {
            for (int i = 0; i < 1000; ++i)
                controller.increaseProgress(1);
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(controller.currentStep(), 1000);
        // The refresh of the last step is done in the GUI thread.
        QTRY_COMPARE_WITH_TIMEOUT(controller.progressDialog()->value(), 1000, 3000);
    }

    void createdInAWorkerLivesInTheGuiThread()
    {
        RkProgressDialogController* created = nullptr;
        QThread* worker = QThread::create([&created] { created = new RkProgressDialogController; });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(created->thread(), QCoreApplication::instance()->thread());
        created->openProgress("verschoben", 2, 1);
        QVERIFY(created->isOpen());
        delete created;
    }

    void destructionCloses()
    {
        auto* controller = new RkProgressDialogController;
        QSignalSpy closed(controller, &RkProgressDialogController::progressHasClosed);
        controller->openProgress("Ende", 2, 0);
        QPointer<QProgressDialog> dialog = controller->progressDialog();
        delete controller;
        QCOMPARE(closed.count(), 1);
        deleteLaterNow();
        QVERIFY(!dialog);
    }
};

RK_REGISTER_TEST(TestRkProgressDialogController)
#include "TestRkProgressDialogController.moc"
