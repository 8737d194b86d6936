#pragma once

#include <QString>
#include <QtGlobal>

#include "RkCoreExport.h"

class RkProgressDialogController;
class RkUndoCommand;
class RkUndoController;

// Option bits of a compound edit; each concrete edit defines and reads its own.
typedef qint32 RkMacroRules;

// The base of every compound edit, a user operation that changes a project.
// The derived edit decides what to change in doCoreAction(); this base decides
// how the change reaches the undo stack: as one undo macro around all
// commands pushed during the action, or, for an action that pushes a single
// command, without a macro.
class RKCORE_EXPORT RkMacro
{
public:
    explicit RkMacro(RkProgressDialogController* progressDialogController);
    virtual ~RkMacro();

    // Runs the edit; an undo macro it opens is closed whatever the result.
    virtual bool execute() const;
    // Nothing to do: execute() succeeds at once.
    virtual bool isEmpty() const;
    // The run-time type name of the most derived class.
    virtual QString toString() const;
    // The action pushes exactly one command and needs no undo macro.
    virtual bool isSingleCommandMacro() const;
    virtual bool doCoreAction() const = 0;
    // A derived edit wraps it to add work after the core action.
    virtual bool executeCoreAction() const;
    virtual RkUndoController* undoController() const = 0;
    // Runs after a single-command action.
    virtual void finishMacro() const;

    void setRules(RkMacroRules rules);
    RkMacroRules rules() const;
    // Any bit of the argument set in the rules.
    bool hasRule(RkMacroRules rule) const;

    // Takes ownership; an empty command is deleted and never reaches the stack.
    void pushCommand(RkUndoCommand* command) const;
    // A null text names the macro after toString(); an empty one is kept.
    void beginMacro(const QString& text) const;
    void endMacro() const;

    RkProgressDialogController* progressDialogController() const;
    void suspendProgressDialog() const;
    void resumeProgressDialog() const;
    bool isCancelled() const;
    void increaseProgress() const;
    void setProgressSteps(int steps) const;

    // One line of the usage log.
    void log(const QString& text) const;

private:
    RkMacroRules myRules = 0;
    RkProgressDialogController* myProgressDialogController;
};
