#include "RkLogMessageHandler.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "RkDirectoryConfig.h"
#include "RkGeneralSettings.h"
#include "RkKeyAccount.h"
#include "RkPlatformIndependent.h"
#include "RkVersionConfig.h"

std::atomic<bool> RkLogMessageHandler::myVerbose{false};
QFile* RkLogMessageHandler::myLogFile = nullptr;
QDataStream* RkLogMessageHandler::myDataStream = nullptr;
QMutex RkLogMessageHandler::myInstanceMutex;

namespace {

// What the last written message was, to fold a message that repeats at once.
// Made on first use and never freed, so that messages issued while the process
// ends still find it.
struct FoldState
{
    QString lastMessage;
    QString lastFile;
    int lastLineNumber = 0;
    int lastMessageRepeatCount = 0;
    // Without it, a first message with an empty text and no context would
    // match the initial empty key and vanish into a fold count.
    bool hasLast = false;
};

FoldState& foldState()
{
    static FoldState* const state = new FoldState;
    return *state;
}

// The message lock: serialises filtering, folding, writing and the fatal abort.
QMutex& messageMutex()
{
    static QMutex* const mutex = new QMutex;
    return *mutex;
}

QString currentTimeText();

// Under the message lock: the count line of the pending run of repeats.
void writeRepeatCount()
{
    FoldState& fold = foldState();
    if (fold.lastMessageRepeatCount <= 0)
        return;
    const int count = fold.lastMessageRepeatCount;
    RkLogMessageHandler::write(QStringLiteral("- (%1) --- last message repeated %2 time%3 ---\n")
                                   .arg(currentTimeText())
                                   .arg(count)
                                   .arg(count == 1 ? QString() : QStringLiteral("s")));
    fold.lastMessageRepeatCount = 0;
}

// Under the message lock: ends the run of repeats, so that the next message is written.
void endRunOfRepeats()
{
    writeRepeatCount();
    foldState().hasLast = false;
}

// The local date and time in ISO form with milliseconds and without a zone, as
// QDateTime::toString(Qt::ISODateWithMs) gives it. The framework's local-time
// conversion costs microseconds per call, so the text of the current second is
// kept per thread and only the milliseconds are added.
QString currentTimeText()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    thread_local time_t cachedSecond = -1;
    thread_local char cachedPrefix[32];
    thread_local int cachedLength = 0;
    if (now.tv_sec != cachedSecond) {
        struct tm local;
        localtime_r(&now.tv_sec, &local);
        cachedLength = int(std::strftime(cachedPrefix, sizeof cachedPrefix, "%Y-%m-%dT%H:%M:%S", &local));
        cachedSecond = now.tv_sec;
    }
    char text[40];
    std::memcpy(text, cachedPrefix, size_t(cachedLength));
    const long milliseconds = now.tv_nsec / 1000000;
    text[cachedLength] = '.';
    text[cachedLength + 1] = char('0' + milliseconds / 100);
    text[cachedLength + 2] = char('0' + milliseconds / 10 % 10);
    text[cachedLength + 3] = char('0' + milliseconds % 10);
    return QString::fromLatin1(text, cachedLength + 4);
}

} // namespace

RkLogMessageHandler::RkLogMessageHandler()
    : QObject(nullptr)
{
    qInstallMessageHandler(&RkLogMessageHandler::handleLogMessage);
    writeLogHeader();
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RkLogMessageHandler::handleApplicationAboutToClose);
}

bool RkLogMessageHandler::verbose()
{
    return myVerbose;
}

void RkLogMessageHandler::setVerbose(bool theVerbose, const QFileInfo& theFile)
{
    if (theVerbose == myVerbose)
        return;
    if (theVerbose) {
        myVerbose = true;
        openLogFile(theFile);
        writeLogHeader();
    } else {
        qInfo("disabling debug output");
        myVerbose = false;
        closeLogFile();
    }
}

void RkLogMessageHandler::handleLogFileNameChanged(QFileInfo theFileName)
{
    closeLogFile();
    openLogFile(theFileName);
    writeLogHeader();
}

void RkLogMessageHandler::handleApplicationAboutToClose()
{
    closeLogFile();
    qInstallMessageHandler(nullptr);
}

void RkLogMessageHandler::flushLogFile()
{
    QMutexLocker lock(&myInstanceMutex);
    if (myLogFile && myLogFile->isOpen())
        myLogFile->flush();
}

void RkLogMessageHandler::openLogFile(const QFileInfo& theFile)
{
    {
        QMutexLocker lock(&myInstanceMutex);
        if (myLogFile && myLogFile->isOpen())
            return;
    }
    // A new file starts with lines of its own: a pending run of repeats is
    // closed off where it happened, and the next message is written even when
    // it repeats the last one. Otherwise the header's first line would fold
    // into the header written when the handler was created.
    {
        QMutexLocker messages(&messageMutex());
        endRunOfRepeats();
    }
    QFileDevice::FileError failure = QFileDevice::NoError;
    {
        QMutexLocker lock(&myInstanceMutex);
        if (myLogFile && myLogFile->isOpen())
            return;
        if (!myLogFile)
            myLogFile = new QFile(theFile.absoluteFilePath());
        // Unbuffered, so that the last lines before a crash are on disk.
        if (myLogFile->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
            myDataStream = new QDataStream(myLogFile);
        } else {
            failure = myLogFile->error();
            delete myLogFile;
            myLogFile = nullptr;
            delete myDataStream;
            myDataStream = nullptr;
        }
    }
    // Issued only after the file lock is released: the message comes back here.
    if (failure != QFileDevice::NoError)
        qWarning() << "Log file open error: " << int(failure);
}

void RkLogMessageHandler::closeLogFile()
{
    QMutexLocker lock(&myInstanceMutex);
    if (!myLogFile || !myLogFile->isOpen())
        return;
    myLogFile->flush();
    delete myDataStream;
    myDataStream = nullptr;
    myLogFile->close();
    delete myLogFile;
    myLogFile = nullptr;
}

void RkLogMessageHandler::writeLogHeader()
{
    qInfo() << "+Compiled:" << __DATE__ << __TIME__;
    qInfo() << QStringLiteral("+Software Version: ") << RkVersionConfig::instance()->versionString();
    qInfo() << QStringLiteral("+Keyaccount      : ") << RkKeyAccount::instance()->stringForPreferences();
    qInfo() << QStringLiteral("+Build Type      : ") << RkPlatformIndependent::instance()->buildType();
    RkPlatformIndependent::instance()->dumpSystemInfo();
    qInfo() << QStringLiteral("+Application path:") << RkDirectoryConfig::instance()->applicationPath();
    qInfo() << QStringLiteral("+Resource path:") << RkDirectoryConfig::instance()->resourcePath();
    qInfo() << QStringLiteral("+Plugins Path:\n\t") << QCoreApplication::libraryPaths().join(QStringLiteral("\n\t"));
    qInfo() << QStringLiteral("+CrashLogID:") << RkGeneralSettings::instance()->crashUUID();
}

void RkLogMessageHandler::handleLogMessage(QtMsgType theType, const QMessageLogContext& theContext,
                                           const QString& theMessage)
{
    // Most messages of a normal run are dropped by the switch; they touch no
    // shared state, so they need neither the copy nor the lock.
    if (!myVerbose && theType != QtCriticalMsg && theType != QtFatalMsg
        && !theMessage.startsWith(QLatin1Char('+')))
        return;
    QString text = prepareMessage(theMessage);
    QMutexLocker lock(&messageMutex());
    if (shouldMessageBePrinted(text, theType, theContext))
        write(prettyPrinted(theType, text, theContext));
    if (theType == QtFatalMsg)
        std::abort();
}

QString RkLogMessageHandler::prepareMessage(const QString& theMessage)
{
    // Undo the escaping that the debug stream applies to quoted strings; the
    // quotes themselves stay.
    if (!theMessage.contains(QLatin1Char('\\')))
        return theMessage;
    QString text = theMessage;
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    return text;
}

bool RkLogMessageHandler::shouldMessageBePrinted(QString& theMessage, QtMsgType theType,
                                                 const QMessageLogContext& theContext)
{
    const QChar mark = theMessage.isEmpty() ? QChar() : theMessage.at(0);
    const bool plus = mark == QLatin1Char('+');
    const bool minus = mark == QLatin1Char('-');

    if (!myVerbose && theType != QtCriticalMsg && theType != QtFatalMsg) {
        if (!plus)
            return false;
        theMessage.remove(0, 1);
    } else if (plus) {
        theMessage.remove(0, 1);
    } else if (minus) {
        return false;
    }

    FoldState& fold = foldState();
    const QString file = theContext.file ? QString::fromUtf8(theContext.file) : QString();
    if (fold.hasLast && fold.lastMessageRepeatCount <= 999 && fold.lastLineNumber == theContext.line
        && fold.lastMessage == theMessage && fold.lastFile == file) {
        ++fold.lastMessageRepeatCount;
        return false;
    }
    writeRepeatCount();
    fold.lastMessage = theMessage;
    fold.lastFile = file;
    fold.lastLineNumber = theContext.line;
    fold.hasLast = true;
    return true;
}

QString RkLogMessageHandler::prettyPrinted(QtMsgType theType, const QString& theMessage,
                                           const QMessageLogContext& theContext)
{
    // "%1 (%2) [%3 %4] ==> %5 <==\n", built piecewise: the text goes in unchanged.
    const QString time = currentTimeText();
    const QString function = theContext.function ? QString::fromUtf8(theContext.function) : QString();
    const QString line = QString::number(theContext.line);
    QString result;
    result.reserve(time.size() + function.size() + theMessage.size() + 32);
    result += messageType(theType);
    result += QLatin1String(" (");
    result += time;
    result += QLatin1String(") [");
    result += function;
    result += QLatin1Char(' ');
    result += line;
    result += QLatin1String("] ==> ");
    result += theMessage;
    result += QLatin1String(" <==\n");
    return result;
}

QChar RkLogMessageHandler::messageType(QtMsgType theType)
{
    static const char letters[] = "DWCFI";
    const int value = int(theType);
    if (value < 0 || value > 4)
        return QLatin1Char(' ');
    return QLatin1Char(letters[value]);
}

void RkLogMessageHandler::write(const QString& theLine)
{
    writeToStream(theLine);
}

void RkLogMessageHandler::writeToStream(const QString& theLine)
{
    const QByteArray bytes = encode(theLine);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    QMutexLocker lock(&myInstanceMutex);
    if (myLogFile && myDataStream)
        myDataStream->writeRawData(bytes.constData(), int(bytes.size()));
}

QByteArray RkLogMessageHandler::encode(const QString& theText)
{
    return theText.toUtf8();
}
