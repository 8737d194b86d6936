#pragma once

#include <QObject>
#include <QString>

#include "RkCoreExport.h"

class QUndoStack;
class QUndoView;
class RkMacro;
class RkUndoCommand;

// Wraps one undo stack: counts the nesting of undo macros, warns about pushes
// while it undoes or redoes, offers a floating view of the stack and forwards
// the stack's can-undo and can-redo changes.
class RKCORE_EXPORT RkUndoController : public QObject
{
    Q_OBJECT

public:
    RkUndoController();
    // Deletes the view and the stack with every command on it.
    ~RkUndoController() override;

    // The controller the editor works with; a fallback one is created when
    // none has been set.
    static RkUndoController* instanceForZep();
    // A null controller is ignored.
    static void setInstanceForZep(RkUndoController* controller);
    // The one controller of the photo editor.
    static RkUndoController* instanceForFotoEditor();

    // Executes the compound edit and deletes it, whatever its result.
    bool run(RkMacro* macro);
    QUndoStack* undoStack() const;

    // The stack runs the command's redo once and takes ownership.
    virtual void push(RkUndoCommand* command);
    virtual void beginMacro(const QString& text);
    // Closes the innermost macro; the text is not used here.
    virtual void endMacro(const QString& text);

    bool isInsideMacro() const;
    int currentMacroDepth() const;
    void setUndoLimit(int limit);
    bool canUndoOrRedo();
    bool areWeCurrentlyUndoing() const;
    bool areWeCurrentlyRedoing() const;
    bool areWeCurrentlyUndoingOrRedoing() const;

    // The command that the next undo would revert, when it is one of ours.
    RkUndoCommand* lastCommand() const;
    QString describeCommand(int index) const;
    // A floating list of the stack; choosing an entry does not move the stack.
    void showUndoView();

Q_SIGNALS:
    void canRedoChanged(bool canRedo);
    void canUndoChanged(bool canUndo);

public Q_SLOTS:
    virtual void clearUndoStack();
    // With the Alt key held, these show the undo view instead.
    virtual void undo();
    virtual void redo();
    // Emits both states, changed or not.
    void checkState();

private:
    static RkUndoController* myCurrentInstanceForZep;

    QUndoStack* myUndoStack;
    QUndoView* myUndoView = nullptr;
    int myMacroDepth = 0;
    bool myUndoing = false;
    bool myRedoing = false;
};
