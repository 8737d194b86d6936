#include "RkPrestartMode.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "RkPlatformIndependent.h"

const QString RkPrestartMode::dialogShowingFile = QStringLiteral("dialogShowing.state");
const QString RkPrestartMode::productSelectedFile = QStringLiteral("productSelected.state");
const QString RkPrestartMode::canceledFile = QStringLiteral("canceled.state");
const QStringList RkPrestartMode::allStateFiles{RkPrestartMode::dialogShowingFile, RkPrestartMode::productSelectedFile,
                                                RkPrestartMode::canceledFile};

RkPrestartMode::RkPrestartMode() : QObject(nullptr) {}

void RkPrestartMode::testHiddenStart()
{
    // This platform has no hidden start.
    setStealthMode(STEALTH_MODE_NORMAL);
}

void RkPrestartMode::setStealthMode(StealthModeState state)
{
    myState = state;
    myTimeOfChange = QDateTime::currentMSecsSinceEpoch();
}

RkPrestartMode::StealthModeState RkPrestartMode::stealthMode() const
{
    return myState;
}

void RkPrestartMode::stealthRequestReceived()
{
    if (myState == STEALTH_MODE_UNDECIDED)
        setStealthMode(STEALTH_MODE_ACTIVE);
}

void RkPrestartMode::applicationDidFinishLaunching()
{
    if (myState == STEALTH_MODE_UNDECIDED)
        setStealthMode(STEALTH_MODE_NORMAL);
}

void RkPrestartMode::fileOpenRequestReceived()
{
    if (myState != STEALTH_MODE_ENDED)
        setStealthMode(STEALTH_MODE_NORMAL);
}

bool RkPrestartMode::shouldShowMainWindow()
{
    testHiddenStart();
    return myState == STEALTH_MODE_NORMAL;
}

bool RkPrestartMode::shouldShowEditorWindow()
{
    testHiddenStart();
    return myState == STEALTH_MODE_NORMAL || myState == STEALTH_MODE_ENDED;
}

bool RkPrestartMode::shouldShowSplashScreen()
{
    testHiddenStart();
    return myState == STEALTH_MODE_NORMAL || myState == STEALTH_MODE_ENDED;
}

bool RkPrestartMode::shouldPrestart()
{
    testHiddenStart();
    return myState != STEALTH_MODE_NORMAL;
}

void RkPrestartMode::updateState(const QString& stateFileName)
{
    qDebug().noquote() << "Hidden Start Mode: State File" << stateFileName;
    if (stateFileName == dialogShowingFile || myState == STEALTH_MODE_QUIT_REQUESTED) {
        qDebug().noquote() << "Hidden Start Mode: ACITVE";
        setStealthMode(STEALTH_MODE_ACTIVE);
    } else if (stateFileName == productSelectedFile && myState == STEALTH_MODE_ACTIVE) {
        qDebug().noquote() << "Hidden Start Mode: TURNED OFF";
        setStealthMode(STEALTH_MODE_ENDED);
    } else if (stateFileName == canceledFile && myState == STEALTH_MODE_ACTIVE) {
        qDebug().noquote() << "Hidden Start Mode: QUIT REQ";
        setStealthMode(STEALTH_MODE_QUIT_REQUESTED);
    } else if (myState != STEALTH_MODE_UNDECIDED) {
        qDebug().noquote() << "Hidden Start Mode: REMAIN IN " + QString::number(myState);
    } else {
        qDebug().noquote() << "Hidden Start Mode: NO";
        setStealthMode(STEALTH_MODE_NORMAL);
    }
}

void RkPrestartMode::checkStealthModeQuit()
{
    if (myState == STEALTH_MODE_NORMAL)
        return;
    qDebug().noquote() << "Hidden Start Mode: QUIT CHK";
    testHiddenStart();
    qDebug().noquote() << "Hidden Start Mode: QUIT CHK RSLT: " + QString::number(myState);
    if (QDateTime::currentMSecsSinceEpoch() - myTimeOfChange > 9000 && myState == STEALTH_MODE_QUIT_REQUESTED) {
        qDebug().noquote() << "STEALTH_MODE_QUIT";
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    QTimer::singleShot(10000, Qt::CoarseTimer, this, &RkPrestartMode::checkStealthModeQuit);
}

bool RkPrestartMode::clearStateFiles()
{
    const QDir folder = RkPlatformIndependent::instance()->programData();
    bool success = true;
    for (const QString& name : allStateFiles) {
        const QString path = folder.absoluteFilePath(name);
        if (QFileInfo::exists(path) && !QFile::remove(path))
            success = false;
    }
    return success;
}
