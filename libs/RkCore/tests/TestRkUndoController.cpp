#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QUndoView>

#include "RkMacro.h"
#include "RkTestRegistry.h"
#include "RkUndoCommand.h"
#include "RkUndoController.h"

namespace {
// Adds its amount to a shared counter.
class AddCommand : public RkUndoCommand
{
public:
    AddCommand(int* counter, int amount, const QString& text = QStringLiteral("add"))
        : RkUndoCommand(text, nullptr, false), myCounter(counter), myAmount(amount)
    {
    }
    void doCoreAction() override { *myCounter += myAmount; }
    void undoCore() override { *myCounter -= myAmount; }
    QString describe() const override { return QStringLiteral("add %1").arg(myAmount); }

private:
    int* myCounter;
    int myAmount;
};

// Pushes another command from inside its own redo.
class PushingCommand : public RkUndoCommand
{
public:
    PushingCommand(RkUndoController* controller, int* counter)
        : RkUndoCommand("pushing", nullptr, false), myController(controller), myCounter(counter)
    {
    }
    void doCoreAction() override {}
    void undoCore() override { myController->push(new AddCommand(myCounter, 100)); }

private:
    RkUndoController* myController;
    int* myCounter;
};

class ResultMacro : public RkMacro
{
public:
    ResultMacro(bool result, bool* deleted) : RkMacro(nullptr), myResult(result), myDeleted(deleted) {}
    ~ResultMacro() override { *myDeleted = true; }
    bool doCoreAction() const override { return myResult; }
    RkUndoController* undoController() const override { return nullptr; }

private:
    bool myResult;
    bool* myDeleted;
};
} // namespace

class TestRkUndoController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pushUndoRedo()
    {
        RkUndoController controller;
        QSignalSpy canUndo(&controller, &RkUndoController::canUndoChanged);
        QSignalSpy canRedo(&controller, &RkUndoController::canRedoChanged);
        int counter = 0;
        QCOMPARE(controller.lastCommand(), nullptr);
        QVERIFY(!controller.canUndoOrRedo());

        auto* add = new AddCommand(&counter, 5);
        controller.push(add);
        QCOMPARE(counter, 5); // the stack runs redo at push
        QCOMPARE(controller.lastCommand(), add);
        QCOMPARE(canUndo.count(), 1);
        QCOMPARE(canUndo.last().first().toBool(), true);

        controller.undo();
        QCOMPARE(counter, 0);
        QCOMPARE(controller.lastCommand(), nullptr);
        QCOMPARE(canRedo.last().first().toBool(), true);
        QVERIFY(controller.canUndoOrRedo());
        QVERIFY(!controller.areWeCurrentlyUndoingOrRedoing());

        controller.undo(); // nothing left to undo
        QCOMPARE(counter, 0);
        controller.redo();
        QCOMPARE(counter, 5);
        controller.redo();
        QCOMPARE(counter, 5);
    }

    void macrosGroupCommands()
    {
        RkUndoController controller;
        int counter = 0;
        controller.beginMacro("three");
        QVERIFY(controller.isInsideMacro());
        controller.push(new AddCommand(&counter, 1));
        controller.push(new AddCommand(&counter, 2));
        controller.push(new AddCommand(&counter, 4));
        controller.endMacro("ignored");
        QCOMPARE(controller.currentMacroDepth(), 0);
        QCOMPARE(controller.undoStack()->count(), 1);
        QCOMPARE(controller.undoStack()->command(0)->childCount(), 3);
        QCOMPARE(controller.undoStack()->text(0), QString("three"));
        QCOMPARE(counter, 7);
        controller.undo();
        QCOMPARE(counter, 0);
        // A macro is not one of our commands.
        QCOMPARE(controller.describeCommand(0), QString("three"));
    }

    void unmatchedEndMacro()
    {
        RkUndoController controller;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("endMacro"));
        controller.endMacro(QString());
        QCOMPARE(controller.currentMacroDepth(), -1);
        QVERIFY(!controller.isInsideMacro());
    }

    void pushWhileUndoingWarnsButPushes()
    {
        RkUndoController controller;
        int counter = 0;
        controller.push(new PushingCommand(&controller, &counter));
        QTest::ignoreMessage(QtWarningMsg, "Pushing a Command during an Undo corrupts our UndoStock. Stop this!");
        controller.undo();
        QCOMPARE(counter, 100);
    }

    void describeCommand()
    {
        RkUndoController controller;
        int counter = 0;
        controller.push(new AddCommand(&counter, 3));
        QCOMPARE(controller.describeCommand(0), QString("add 3"));
        QCOMPARE(controller.describeCommand(1), QString("is a nullptr Pointer."));
        QCOMPARE(controller.describeCommand(-1), QString("is a nullptr Pointer."));
    }

    void clearAndLimit()
    {
        RkUndoController controller;
        int counter = 0;
        controller.setUndoLimit(2);
        for (int i = 0; i < 4; ++i)
            controller.push(new AddCommand(&counter, 1));
        QCOMPARE(controller.undoStack()->count(), 2);
        controller.clearUndoStack();
        QCOMPARE(controller.undoStack()->count(), 0);
        QVERIFY(controller.undoStack()->isClean());
        QCOMPARE(controller.lastCommand(), nullptr);
    }

    void checkStateEmitsBoth()
    {
        RkUndoController controller;
        QSignalSpy canUndo(&controller, &RkUndoController::canUndoChanged);
        QSignalSpy canRedo(&controller, &RkUndoController::canRedoChanged);
        controller.checkState();
        QCOMPARE(canUndo.count(), 1);
        QCOMPARE(canRedo.count(), 1);
        QCOMPARE(canUndo.first().first().toBool(), false);
    }

    void altShowsTheViewInstead()
    {
        RkUndoController controller;
        int counter = 0;
        controller.push(new AddCommand(&counter, 1));
        QWidget window;
        window.show();
        QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));
        controller.undo();
        QCOMPARE(counter, 1);
        QCOMPARE(controller.undoStack()->index(), 1);
        // The view is a window of its own, without parent.
        const auto views = [] {
            QList<QUndoView*> found;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* view = qobject_cast<QUndoView*>(widget))
                    found.append(view);
            return found;
        };
        QCOMPARE(views().size(), 1);
        QUndoView* shown = views().first();
        QVERIFY(shown->isVisible());
        QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(shown->selectionMode(), QAbstractItemView::NoSelection);
        controller.redo(); // Alt still held: the same view again
        QCOMPARE(views().size(), 1);
        QTest::keyRelease(&window, Qt::Key_Alt);
        QVERIFY(!QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier));

        // Choosing an entry in the view does not move the stack.
        shown->setCurrentIndex(shown->model()->index(0, 0));
        QCOMPARE(controller.undoStack()->index(), 1);
        controller.undo();
        QCOMPARE(counter, 0);
    }

    void runDeletesTheMacro()
    {
        RkUndoController controller;
        bool deleted = false;
        QVERIFY(controller.run(new ResultMacro(true, &deleted)));
        QVERIFY(deleted);
        deleted = false;
        QVERIFY(!controller.run(new ResultMacro(false, &deleted)));
        QVERIFY(deleted);
    }

    void processWideControllers()
    {
        RkUndoController* fallback = RkUndoController::instanceForZep();
        QVERIFY(fallback);
        QCOMPARE(RkUndoController::instanceForZep(), fallback);
        RkUndoController model;
        RkUndoController::setInstanceForZep(&model);
        QCOMPARE(RkUndoController::instanceForZep(), &model);
        RkUndoController::setInstanceForZep(nullptr);
        QCOMPARE(RkUndoController::instanceForZep(), &model);
        RkUndoController::setInstanceForZep(fallback); // before model goes
        QVERIFY(RkUndoController::instanceForFotoEditor());
        QCOMPARE(RkUndoController::instanceForFotoEditor(), RkUndoController::instanceForFotoEditor());
        QVERIFY(RkUndoController::instanceForFotoEditor() != fallback);
    }
};

RK_REGISTER_TEST(TestRkUndoController)
#include "TestRkUndoController.moc"
