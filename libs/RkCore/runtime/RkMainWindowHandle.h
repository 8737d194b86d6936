#pragma once

#include <QPointer>
#include <QWidget>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// The process-wide handle to the main window, the parent of dialogs.
class RKCORE_EXPORT RkMainWindowHandle : public RkSingleton<RkMainWindowHandle>
{
    friend class RkSingleton<RkMainWindowHandle>;

public:
    // The application shell calls it once the main window exists.
    void init(QWidget* mainWindow);
    QWidget* mainWindow() const;
    // A main window is stored and its visible state is set.
    bool windowIsVisible() const;
    // The first application- or window-modal top-level widget that is not
    // hidden; the main window when there is none.
    QWidget* activeModalWindow() const;
    bool modalWindowActive();

    // Set by the editor while the automatic book assistant runs; read before
    // opening a progress dialog of one's own.
    void setAssistantIsRunning(bool running);
    bool assistantIsRunning() const;

private:
    RkMainWindowHandle() = default;
    QWidget* firstModalWindow() const;

    // Not owned; a guarded pointer, so that a main window deleted at
    // shut-down is not handed out afterwards.
    QPointer<QWidget> myMainWindow;
    bool myAssistantIsRunning = false;
};
