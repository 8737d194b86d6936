#pragma once

#include <QByteArray>
#include <QChar>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <atomic>

#include "RkCoreExport.h"
#include "RkSingleton.h"

class QFile;
class QDataStream;
class QMutex;

// The process-wide handler of the framework's diagnostic messages: one line per
// message on standard error and, while a log file is open, in the log file.
//
// All state is class-wide, so the operations are static: the general settings
// switch verbosity while they are being loaded, which may happen inside this
// singleton's own construction (its header asks them for the crash id), where
// reaching instance() again would dead-lock on the creation lock.
class RKCORE_EXPORT RkLogMessageHandler : public QObject, public RkSingleton<RkLogMessageHandler>
{
    Q_OBJECT
    friend class RkSingleton<RkLogMessageHandler>;

public:
    static bool verbose();
    static void setVerbose(bool theVerbose, const QFileInfo& theFile);

    static void openLogFile(const QFileInfo& theFile);
    static void closeLogFile();
    static void writeLogHeader();

    // The installed handler and its steps.
    static void handleLogMessage(QtMsgType theType, const QMessageLogContext& theContext, const QString& theMessage);
    static QString prepareMessage(const QString& theMessage);
    static bool shouldMessageBePrinted(QString& theMessage, QtMsgType theType, const QMessageLogContext& theContext);
    static QString prettyPrinted(QtMsgType theType, const QString& theMessage, const QMessageLogContext& theContext);
    static QChar messageType(QtMsgType theType);
    static void write(const QString& theLine);
    static void writeToStream(const QString& theLine);
    static QByteArray encode(const QString& theText);

public Q_SLOTS:
    static void handleLogFileNameChanged(QFileInfo theFileName);
    static void handleApplicationAboutToClose();
    static void flushLogFile();

private:
    RkLogMessageHandler();

    static std::atomic<bool> myVerbose; // read by every thread that logs
    static QFile* myLogFile;
    static QDataStream* myDataStream;
    static QMutex myInstanceMutex; // the file lock: guards myLogFile and myDataStream
};
