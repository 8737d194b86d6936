#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include "RkCoreExport.h"
#include "RkProgramModeAbstract.h"
#include "RkSingleton.h"

class QAction;
class QDataStream;
class QFile;
class QSignalMapper;

// The usage log: what the user does and how the program runs, as numbered lines
// in part files of the temporary folder. Each byte is inverted on disk unless
// plain mode is on. Closed part files are collected into one archive per
// retail partner, which the order processing copies away and deletes.
//
// Locks: the recursive file lock guards the part file and everything about it
// (operations nest: a line opens the file, which writes the header; closing
// logs option lines, writes the footer and collects files); the offsets lock
// guards the clock offsets and is only ever taken after the file lock.
class RKCORE_EXPORT RkLogger : public QObject, public RkSingleton<RkLogger>
{
    Q_OBJECT
    friend class RkSingleton<RkLogger>;

public:
    ~RkLogger() override;
    void setupInstance() override;

    // Part files and lines.
    void logLine(const QString& theLine, bool skipRepeatedLine);
    bool openFile();
    void closeFile();
    void writeHeader(const QString& continuedFrom);
    void writeFooter();
    void writeToStream(const QString& theText);
    QByteArray encode(const QString& theText) const;
    QString censor(const QString& theText) const;
    void setLogging(bool on);
    bool logging() const { return myLoggingOn; }
    void resetSessionCounter();
    int checkForRunningClients() const;
    int currentKeyAccount() const;
    static QString currentTime();
    static QString base36Representation(int theValue);
    QString createLogFileNameString() const;
    QString fingerPrintOfVersion() const;
    static int getPidFromFile(const QFileInfo& theFile);
    QString partFilePath() const;
    QString processText() const { return myProcessText; }
    bool plainMode() const { return myPlainMode; }

    // Entries that are no slots.
    void connectAction(QAction* theAction);
    void logSelfMove(const QString& theLine);
    static bool dontShowThis(const QString& theKey);
    QString cleanOptionsValue(const QString& theKey, const QString& theValue) const;

    // The archive of closed part files and the stored logs.
    void accumulateLogFiles();
    QList<QFileInfo> listOfValidLogfiles() const;
    QFileInfo prepareLegacyLogfile() const;
    static bool logfileEndContainsQUITorCLOSE(const QFileInfo& theFile);
    bool addFilesToMainZip(const QList<QFileInfo>& theFiles);
    static QString nameInZip(const QDir& theDir, const QFileInfo& theFile);
    bool validForAccumulation(const QFileInfo& theFile) const;
    QFileInfo mainLogFile() const;
    QString logFilePath() const;
    static QString legacyLogFilePath();
    static QDir transParencyDirectory();
    static bool enableTransParency();
    void copyCurrentLogfileToTransParencyDirectory();
    bool copyLogTo(const QFileInfo& theTarget);
    bool zipLogTo(const QFileInfo& theTarget);
    void deleteLog();
    static QByteArray decode(const QByteArray& theBytes);
    static void decodeLogFile(const QString& thePath);
    QString currentContentOfLog();

Q_SIGNALS:
    void newLoggedLine(QString theLine);

public Q_SLOTS:
    void legacyLog(QString theLine, bool filterRepeatingLines = false);
    void logOSM(QString theLine);
    void log(QString theLine);
    void logRkAction(QString theLine);
    void logOSStatus();
    void logOptionStatus();
    void logOptionChanges();
    void logAction(QString theLine);
    void logColorMenu();
    void beginCart(bool writeToLog);
    void endCart(bool writeToLog);
    void addToOffSetTimes(int theValue);
    void logCartPosition(QString thePosition);
    void logCartPositionNew(QString thePosition, int theUnitCount);
    void dumpCartChanges(bool writeToLog, RkProgramModeID theCurrentmode);
    void logRozaVodeRuvevur(QString theLine);
    void logProjectSelectionScreen(QString theLine);
    void logBulkUpload(QString theLine);
    void logVeboVaultiqs(QString theLine);
    void logDropEvent(QString theLine);
    void logApplyEvent(QString theLine);
    void logCalendarDesignDialog(QString theLine);
    void logDesigns(QString theId, QString theString, bool theStatusOnly = false);
    void logQRUpload(QString theLine);

private:
    RkLogger();
    static QMap<QString, QString> readOptions();
    QString temporaryDirectory() const;
    QString ageLine(const QString& theName, const QString& thePath) const;
    QString logFileNameForSecond(qint64 theSecond) const;

    mutable QRecursiveMutex myFileMutex;
    QFile* myFile = nullptr;
    QDataStream* myWriter = nullptr;
    QSignalMapper* myActionMapper = nullptr;
    QElapsedTimer myPartClock;
    int myLineNumber = 1;
    QString myPartFilePath;
    QString myProcessText;
    QString mySessionId;
    int myPart = 1;
    QMap<QString, QString> myCurrentOptions;
    QMap<QString, QString> myLoggedOptions;
    QString myLastDesignText;
    bool myPlainMode = false;
    bool myLoggingOn = true;
    QStringList myCartLines;
    QMap<QString, int> myPreviousCart;
    QMap<QString, int> myCurrentCart;
    QList<int> myClockOffsets;
    QRecursiveMutex myOffsetsMutex;
    bool myServiceFlag = false;
    QString myLastLine;
    QString myHomeSegment;
    QString myHostName;
    // The second in the name of the last part file. Names carry whole seconds,
    // so a part file started in the same second as the one before gets the
    // next second: equal names would replace the earlier part in the archive.
    qint64 myLastPartSecond = 0;
};
