#include "RkMainWindowHandle.h"

#include <QApplication>

void RkMainWindowHandle::init(QWidget* mainWindow)
{
    myMainWindow = mainWindow;
}

QWidget* RkMainWindowHandle::mainWindow() const
{
    return myMainWindow;
}

bool RkMainWindowHandle::windowIsVisible() const
{
    return myMainWindow && myMainWindow->isVisible();
}

QWidget* RkMainWindowHandle::firstModalWindow() const
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        const Qt::WindowModality modality = widget->windowModality();
        if ((modality == Qt::ApplicationModal || modality == Qt::WindowModal) && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

QWidget* RkMainWindowHandle::activeModalWindow() const
{
    if (QWidget* modal = firstModalWindow())
        return modal;
    return myMainWindow;
}

bool RkMainWindowHandle::modalWindowActive()
{
    return firstModalWindow() != nullptr;
}

void RkMainWindowHandle::setAssistantIsRunning(bool running)
{
    myAssistantIsRunning = running;
}

bool RkMainWindowHandle::assistantIsRunning() const
{
    return myAssistantIsRunning;
}
