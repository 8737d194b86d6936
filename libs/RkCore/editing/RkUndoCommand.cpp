#include "RkUndoCommand.h"

#include "RkLogger.h"

RkUndoCommand::RkUndoCommand(const QString& text, QUndoCommand* parent, bool stopMerge)
    : QUndoCommand(text, parent), myStopMerge(stopMerge)
{
}

RkUndoCommand::~RkUndoCommand()
{
    // The carrier owns its stowaways; one that is also a framework child of
    // this command is deleted by the framework.
    QList<const QUndoCommand*> children;
    for (int i = 0; i < childCount(); ++i)
        children.append(child(i));
    for (RkUndoCommand* stowaway : std::as_const(myStowaways))
        if (!children.contains(stowaway))
            delete stowaway;
}

void RkUndoCommand::redo()
{
    if (fastRedoPossible()) {
        fastRedo();
    } else if (!isEmpty()) {
        recordStartState();
        doCoreAction();
        recordEndState();
    }
    for (RkUndoCommand* stowaway : std::as_const(myStowaways))
        stowaway->redo();
}

void RkUndoCommand::undo()
{
    for (auto it = myStowaways.crbegin(); it != myStowaways.crend(); ++it)
        (*it)->undo();
    undoCore();
}

bool RkUndoCommand::isEmpty() const
{
    return false;
}

QString RkUndoCommand::describe() const
{
    return QStringLiteral("Anonymous UndoCommand");
}

QString RkUndoCommand::textContent() const
{
    return QString();
}

bool RkUndoCommand::fastRedoPossible() const
{
    return false;
}

void RkUndoCommand::fastRedo()
{
    doCoreAction();
}

void RkUndoCommand::recordStartState() {}

void RkUndoCommand::recordEndState() {}

void RkUndoCommand::makeFinal()
{
    myFinal = true;
}

bool RkUndoCommand::isFinal() const
{
    return myFinal;
}

bool RkUndoCommand::stopMerge() const
{
    return myStopMerge;
}

void RkUndoCommand::addStowawayCommand(RkUndoCommand* command)
{
    if (!command || command == this || myStowaways.contains(command))
        return;
    myStowaways.append(command);
    setText(QStringLiteral("%1; %2").arg(text(), command->text()));
}

void RkUndoCommand::log(const QString& text) const
{
    RkLogger::instance()->legacyLog(text, false);
}
