#include "RkUndoController.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QUndoStack>
#include <QUndoView>

#include "RkMacro.h"
#include "RkUndoCommand.h"

RkUndoController* RkUndoController::myCurrentInstanceForZep = nullptr;

RkUndoController::RkUndoController() : myUndoStack(new QUndoStack)
{
    connect(myUndoStack, &QUndoStack::canUndoChanged, this, &RkUndoController::canUndoChanged);
    connect(myUndoStack, &QUndoStack::canRedoChanged, this, &RkUndoController::canRedoChanged);
}

RkUndoController::~RkUndoController()
{
    delete myUndoView;
    delete myUndoStack;
}

RkUndoController* RkUndoController::instanceForZep()
{
    static RkUndoController* myFallbackInstanceForZep = nullptr;
    if (myCurrentInstanceForZep)
        return myCurrentInstanceForZep;
    if (!myFallbackInstanceForZep)
        myFallbackInstanceForZep = new RkUndoController;
    myCurrentInstanceForZep = myFallbackInstanceForZep;
    return myCurrentInstanceForZep;
}

void RkUndoController::setInstanceForZep(RkUndoController* controller)
{
    if (controller)
        myCurrentInstanceForZep = controller;
}

RkUndoController* RkUndoController::instanceForFotoEditor()
{
    static RkUndoController* const myInstanceFotoEditor = new RkUndoController;
    return myInstanceFotoEditor;
}

bool RkUndoController::run(RkMacro* macro)
{
    if (!macro)
        return false;
    const bool result = macro->execute();
    delete macro;
    return result;
}

QUndoStack* RkUndoController::undoStack() const
{
    return myUndoStack;
}

void RkUndoController::push(RkUndoCommand* command)
{
    if (myUndoing || myRedoing)
        qWarning("Pushing a Command during an Undo corrupts our UndoStock. Stop this!");
    myUndoStack->push(command);
}

void RkUndoController::beginMacro(const QString& text)
{
    ++myMacroDepth;
    myUndoStack->beginMacro(text);
}

void RkUndoController::endMacro(const QString& text)
{
    Q_UNUSED(text);
    --myMacroDepth;
    myUndoStack->endMacro();
}

bool RkUndoController::isInsideMacro() const
{
    return myMacroDepth > 0;
}

int RkUndoController::currentMacroDepth() const
{
    return myMacroDepth;
}

void RkUndoController::clearUndoStack()
{
    myUndoStack->clear();
    myUndoStack->setClean();
}

void RkUndoController::setUndoLimit(int limit)
{
    myUndoStack->setUndoLimit(limit);
}

void RkUndoController::undo()
{
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)) {
        showUndoView();
        return;
    }
    myUndoing = true;
    if (myUndoStack->canUndo())
        myUndoStack->undo();
    myUndoing = false;
}

void RkUndoController::redo()
{
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)) {
        showUndoView();
        return;
    }
    myRedoing = true;
    if (myUndoStack->canRedo())
        myUndoStack->redo();
    myRedoing = false;
}

bool RkUndoController::canUndoOrRedo()
{
    return myUndoStack->canUndo() || myUndoStack->canRedo();
}

bool RkUndoController::areWeCurrentlyUndoing() const
{
    return myUndoing;
}

bool RkUndoController::areWeCurrentlyRedoing() const
{
    return myRedoing;
}

bool RkUndoController::areWeCurrentlyUndoingOrRedoing() const
{
    return myUndoing || myRedoing;
}

void RkUndoController::checkState()
{
    emit canUndoChanged(myUndoStack->canUndo());
    emit canRedoChanged(myUndoStack->canRedo());
}

RkUndoCommand* RkUndoController::lastCommand() const
{
    const int index = myUndoStack->index();
    if (index <= 0)
        return nullptr;
    // The stack hands out its commands as constant; they are ours to change.
    auto* command = const_cast<QUndoCommand*>(myUndoStack->command(index - 1));
    return dynamic_cast<RkUndoCommand*>(command);
}

QString RkUndoController::describeCommand(int index) const
{
    const QUndoCommand* command = myUndoStack->command(index);
    if (!command)
        return QStringLiteral("is a nullptr Pointer.");
    if (const auto* ours = dynamic_cast<const RkUndoCommand*>(command))
        return ours->describe();
    return command->text();
}

void RkUndoController::showUndoView()
{
    if (!myUndoView) {
        myUndoView = new QUndoView(myUndoStack);
        myUndoView->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
        myUndoView->setSelectionMode(QAbstractItemView::NoSelection);
        QItemSelectionModel* selection = myUndoView->selectionModel();
        // The view would move the stack to the chosen entry; it only scrolls.
        disconnect(selection, &QItemSelectionModel::currentChanged, nullptr, nullptr);
        QUndoView* view = myUndoView;
        connect(selection, &QItemSelectionModel::currentChanged, view,
                [view](const QModelIndex& current, const QModelIndex&) { view->scrollTo(current); });
    }
    myUndoView->show();
}
