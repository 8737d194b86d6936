#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include "RkCoreExport.h"

// The base of all undo commands of the program. It fixes the order in which
// the command's own change and the commands riding along with it
// (stowaways) are redone and undone: a stowaway is redone after its carrier
// and undone before it, so it always sees the state after the carrier's change.
class RKCORE_EXPORT RkUndoCommand : public QUndoCommand
{
public:
    RkUndoCommand(const QString& text, QUndoCommand* parent, bool stopMerge);
    // Deletes the stowaways.
    ~RkUndoCommand() override;

    void undo() override;
    void redo() override;

    // True when the command would change nothing; redo then skips the core action.
    virtual bool isEmpty() const;
    virtual QString describe() const;
    virtual QString textContent() const;
    virtual void undoCore() = 0;
    virtual void doCoreAction() = 0;
    virtual bool fastRedoPossible() const;
    virtual void fastRedo();
    virtual void recordStartState();
    virtual void recordEndState();

    // A final command accepts no further merges; it stays final.
    void makeFinal();
    bool isFinal() const;
    // When a command absorbs this one in a merge, it becomes final if this is set.
    bool stopMerge() const;

    // The command is undone and redone with this one from the next undo on;
    // this command takes ownership of it.
    void addStowawayCommand(RkUndoCommand* command);
    // One line of the usage log.
    void log(const QString& text) const;

private:
    bool myStopMerge;
    bool myFinal = false;
    QList<RkUndoCommand*> myStowaways;
};
