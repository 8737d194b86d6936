#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <typeinfo>

#include "RkLogger.h"
#include "RkMacro.h"
#include "RkProgressDialogController.h"
#include "RkTestRegistry.h"
#include "RkUndoCommand.h"
#include "RkUndoController.h"

namespace {
// Writes through its pointers until it is deleted, which is when the undo
// controller holding it goes: every test declares the counters before the controller.
class AddCommand : public RkUndoCommand
{
public:
    AddCommand(int* counter, int amount, int* alive = nullptr)
        : RkUndoCommand(QStringLiteral("add %1").arg(amount), nullptr, false), myCounter(counter), myAmount(amount),
          myAlive(alive)
    {
        if (myAlive)
            ++*myAlive;
    }
    ~AddCommand() override
    {
        if (myAlive)
            --*myAlive;
    }
    bool isEmpty() const override { return myAmount == 0; }
    void doCoreAction() override { *myCounter += myAmount; }
    void undoCore() override { *myCounter -= myAmount; }

private:
    int* myCounter;
    int myAmount;
    int* myAlive;
};

// Pushes one command per amount; fails when told to, after pushing.
class AddEdit : public RkMacro
{
public:
    AddEdit(RkUndoController* controller, int* counter, QList<int> amounts,
            RkProgressDialogController* progress = nullptr)
        : RkMacro(progress), myController(controller), myCounter(counter), myAmounts(std::move(amounts))
    {
    }

    bool isEmpty() const override { return myAmounts.isEmpty(); }
    bool isSingleCommandMacro() const override { return mySingle; }
    bool doCoreAction() const override
    {
        ++myCoreRuns;
        for (int amount : myAmounts)
            pushCommand(new AddCommand(myCounter, amount));
        return mySucceeds;
    }
    RkUndoController* undoController() const override { return myController; }
    void finishMacro() const override { ++myFinished; }

    bool mySingle = false;
    bool mySucceeds = true;
    mutable int myCoreRuns = 0;
    mutable int myFinished = 0;

private:
    RkUndoController* myController;
    int* myCounter;
    QList<int> myAmounts;
};
} // namespace

class TestRkMacro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyEditDoesNothing()
    {
        int counter = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {});
        QVERIFY(edit.execute());
        QCOMPARE(controller.undoStack()->count(), 0);
        QCOMPARE(edit.myCoreRuns, 0);
        QCOMPARE(edit.myFinished, 0);
    }

    void singleCommandEditOpensNoMacro()
    {
        int counter = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {5});
        edit.mySingle = true;
        QVERIFY(edit.execute());
        QCOMPARE(controller.undoStack()->count(), 1);
        QCOMPARE(controller.undoStack()->command(0)->childCount(), 0);
        QCOMPARE(controller.undoStack()->text(0), QString("add 5"));
        QCOMPARE(edit.myFinished, 1);
        QCOMPARE(counter, 5);
    }

    void multiCommandEditIsOneUndoStep()
    {
        int counter = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {1, 2, 4});
        QVERIFY(edit.execute());
        QCOMPARE(controller.undoStack()->count(), 1);
        QCOMPARE(controller.undoStack()->command(0)->childCount(), 3);
        QCOMPARE(controller.undoStack()->text(0), QString::fromLatin1(typeid(AddEdit).name()));
        QCOMPARE(edit.myFinished, 0);
        QCOMPARE(controller.currentMacroDepth(), 0);
        QCOMPARE(counter, 7);
        controller.undo();
        QCOMPARE(counter, 0);
    }

    void failedActionStillClosesTheMacro()
    {
        int counter = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {1, 2});
        edit.mySucceeds = false;
        QVERIFY(!edit.execute());
        QCOMPARE(controller.currentMacroDepth(), 0);
        QCOMPARE(controller.undoStack()->count(), 1);
        QCOMPARE(controller.undoStack()->command(0)->childCount(), 2);
        QCOMPARE(counter, 3);
    }

    void emptyCommandsAreDeleted()
    {
        int counter = 0;
        int alive = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {3});
        edit.pushCommand(new AddCommand(&counter, 0, &alive));
        QCOMPARE(alive, 0);
        QCOMPARE(controller.undoStack()->count(), 0);
        edit.pushCommand(new AddCommand(&counter, 2, &alive));
        QCOMPARE(alive, 1);
        QCOMPARE(controller.undoStack()->count(), 1);
        QCOMPARE(counter, 2);

        AddEdit orphan(nullptr, &counter, {3});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no undo controller"));
        orphan.pushCommand(new AddCommand(&counter, 1, &alive));
        QCOMPARE(alive, 1); // not leaked
        QCOMPARE(counter, 2);
    }

    void macroTexts()
    {
        int counter = 0;
        RkUndoController controller;
        AddEdit edit(&controller, &counter, {1});
        edit.beginMacro(QStringLiteral(""));
        edit.pushCommand(new AddCommand(&counter, 1));
        edit.endMacro();
        edit.beginMacro(QString());
        edit.pushCommand(new AddCommand(&counter, 1));
        edit.endMacro();
        QCOMPARE(controller.undoStack()->text(0), QString(""));
        QCOMPARE(controller.undoStack()->text(1), edit.toString());
        QCOMPARE(edit.toString(), QString::fromLatin1(typeid(AddEdit).name()));

        AddEdit orphan(nullptr, &counter, {1});
        orphan.beginMacro("nothing"); // without a controller: nothing happens
        orphan.endMacro();
    }

    void rules()
    {
        int counter = 0;
        AddEdit edit(nullptr, &counter, {1});
        QCOMPARE(edit.rules(), 0);
        edit.setRules(1 | 256);
        QVERIFY(edit.hasRule(256));
        QVERIFY(edit.hasRule(2 | 256));
        QVERIFY(!edit.hasRule(2));
        QCOMPARE(edit.rules(), 257);
    }

    void withoutProgressDialog()
    {
        int counter = 0;
        AddEdit edit(nullptr, &counter, {1});
        QCOMPARE(edit.progressDialogController(), nullptr);
        QVERIFY(!edit.isCancelled());
        edit.setProgressSteps(4);
        edit.increaseProgress();
        edit.suspendProgressDialog();
        edit.resumeProgressDialog();
    }

    void drivesTheProgressDialog()
    {
        RkProgressDialogController progress;
        int counter = 0;
        AddEdit edit(nullptr, &counter, {1}, &progress);
        progress.openProgress("Bearbeiten", 2, 0);
        edit.setProgressSteps(5);
        edit.increaseProgress();
        QCOMPARE(progress.totalSteps(), 5);
        QCOMPARE(progress.currentStep(), 1);
        QVERIFY(!edit.isCancelled());

        QSignalSpy closed(&progress, &RkProgressDialogController::progressHasClosed);
        edit.suspendProgressDialog();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!progress.isOpen());
        edit.resumeProgressDialog();
        QVERIFY(progress.isOpen());
        QCOMPARE(progress.progressDialog()->value(), 1);

        progress.progressDialog()->cancel();
        QVERIFY(edit.isCancelled());
        progress.closeProgress(0);
    }

    void logWritesAUsageLine()
    {
        int counter = 0;
        AddEdit edit(nullptr, &counter, {1});
        QSignalSpy lines(RkLogger::instance(), &RkLogger::newLoggedLine);
        edit.log("ZEP ACTION: macro test line");
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().first().toString().contains("macro test line"));
    }
};

RK_REGISTER_TEST(TestRkMacro)
#include "TestRkMacro.moc"
