#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkSingleton.h"

// Decides whether the program shows its splash screen and windows at start, or
// starts hidden until a companion dialog reports the user's choice through state
// files in the program-data folder.
class RKCORE_EXPORT RkPrestartMode : public QObject, public RkSingleton<RkPrestartMode>
{
    Q_OBJECT
    friend class RkSingleton<RkPrestartMode>;

public:
    enum StealthModeState {
        STEALTH_MODE_UNDECIDED = 0,       // nothing reported yet
        STEALTH_MODE_NORMAL = 1,          // show everything
        STEALTH_MODE_ACTIVE = 2,          // the companion dialog is showing
        STEALTH_MODE_ENDED = 3,           // a product was selected: show the editor
        STEALTH_MODE_QUIT_REQUESTED = 4,  // the companion dialog was cancelled
    };

    static const QString dialogShowingFile;
    static const QString productSelectedFile;
    static const QString canceledFile;
    static const QStringList allStateFiles;

    // Platform hook run by every query; on this platform it always sets the normal start.
    void testHiddenStart();
    void setStealthMode(StealthModeState state);
    StealthModeState stealthMode() const;

    void stealthRequestReceived();
    void applicationDidFinishLaunching();
    void fileOpenRequestReceived();

    bool shouldShowMainWindow();
    bool shouldShowEditorWindow();
    bool shouldShowSplashScreen();
    bool shouldPrestart();

    void updateState(const QString& stateFileName);
    bool clearStateFiles();

public Q_SLOTS:
    void checkStealthModeQuit();

private:
    RkPrestartMode();

    StealthModeState myState = STEALTH_MODE_UNDECIDED;
    qint64 myTimeOfChange = 0; // milliseconds since the epoch
};
