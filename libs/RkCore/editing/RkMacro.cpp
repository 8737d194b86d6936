#include "RkMacro.h"

#include <QDebug>
#include <typeinfo>

#include "RkLogger.h"
#include "RkProgressDialogController.h"
#include "RkUndoCommand.h"
#include "RkUndoController.h"

RkMacro::RkMacro(RkProgressDialogController* progressDialogController)
    : myProgressDialogController(progressDialogController)
{
}

RkMacro::~RkMacro() = default;

bool RkMacro::execute() const
{
    if (isEmpty())
        return true;
    if (isSingleCommandMacro()) {
        const bool result = executeCoreAction();
        finishMacro();
        return result;
    }
    beginMacro(QString());
    const bool result = executeCoreAction();
    endMacro();
    return result;
}

bool RkMacro::isEmpty() const
{
    return false;
}

QString RkMacro::toString() const
{
    return QString::fromLatin1(typeid(*this).name());
}

bool RkMacro::isSingleCommandMacro() const
{
    return false;
}

bool RkMacro::executeCoreAction() const
{
    return doCoreAction();
}

void RkMacro::finishMacro() const {}

void RkMacro::setRules(RkMacroRules rules)
{
    myRules = rules;
}

RkMacroRules RkMacro::rules() const
{
    return myRules;
}

bool RkMacro::hasRule(RkMacroRules rule) const
{
    return (myRules & rule) != 0;
}

void RkMacro::pushCommand(RkUndoCommand* command) const
{
    if (!command)
        return;
    if (command->isEmpty()) {
        delete command;
        return;
    }
    RkUndoController* controller = undoController();
    if (!controller) {
        // Nowhere to go: the command is owned here, so it is not leaked.
        qWarning() << "no undo controller for" << toString() << "- command dropped";
        delete command;
        return;
    }
    controller->push(command);
}

void RkMacro::beginMacro(const QString& text) const
{
    if (RkUndoController* controller = undoController())
        controller->beginMacro(text.isNull() ? toString() : text);
}

void RkMacro::endMacro() const
{
    if (RkUndoController* controller = undoController())
        controller->endMacro(toString());
}

RkProgressDialogController* RkMacro::progressDialogController() const
{
    return myProgressDialogController;
}

void RkMacro::suspendProgressDialog() const
{
    if (myProgressDialogController)
        myProgressDialogController->closeProgress(0);
}

void RkMacro::resumeProgressDialog() const
{
    if (myProgressDialogController)
        myProgressDialogController->reopenProgress();
}

bool RkMacro::isCancelled() const
{
    return myProgressDialogController && myProgressDialogController->wasCancelled();
}

void RkMacro::increaseProgress() const
{
    if (myProgressDialogController)
        myProgressDialogController->increaseProgress(1);
}

void RkMacro::setProgressSteps(int steps) const
{
    if (myProgressDialogController)
        myProgressDialogController->setTotalSteps(steps);
}

void RkMacro::log(const QString& text) const
{
    RkLogger::instance()->legacyLog(text, false);
}
