#include "RkErrorHistory.h"

#include <QReadLocker>
#include <QWriteLocker>

namespace {
QString sourceToTarget(const QFileInfo& source, const QFileInfo& target)
{
    return QStringLiteral("%1 => %2").arg(source.absoluteFilePath(), target.absoluteFilePath());
}
} // namespace

RkErrorHistory::RkErrorHistory() = default;

RkErrorHistory::RkErrorHistory(const RkErrorHistory& other)
{
    QReadLocker lock(&other.myLock);
    myEvents = other.myEvents;
}

RkErrorHistory& RkErrorHistory::operator=(const RkErrorHistory& other)
{
    if (this == &other)
        return *this;
    QList<RkErrorEvent> events;
    {
        QReadLocker lock(&other.myLock);
        events = other.myEvents;
    }
    QWriteLocker lock(&myLock);
    myEvents = events;
    return *this;
}

RkErrorHistory::~RkErrorHistory() = default;

bool RkErrorHistory::isEmpty() const
{
    QReadLocker lock(&myLock);
    return myEvents.isEmpty();
}

void RkErrorHistory::clear()
{
    QWriteLocker lock(&myLock);
    myEvents.clear();
}

void RkErrorHistory::append(const RkErrorEvent& event)
{
    QWriteLocker lock(&myLock);
    myEvents.append(event);
}

void RkErrorHistory::append(RkErrorType type, const QString& message)
{
    append(RkErrorEvent(type, message, -1));
}

void RkErrorHistory::append(RkErrorType type, const QUrl& url)
{
    append(type, url.toString());
}

void RkErrorHistory::append(RkErrorType type, const QFileInfo& file)
{
    append(type, file.absoluteFilePath());
}

void RkErrorHistory::appendCouldNotDeleteFile(const QFileInfo& file)
{
    append(ERROR_TYPE_COULD_NOT_DELETE_FILE, file.absoluteFilePath());
}

void RkErrorHistory::appendCouldNotCreatePath(const QString& path)
{
    append(ERROR_TYPE_COULD_NOT_CREATE_PATH, path);
}

void RkErrorHistory::appendCouldNotCopyFile(const QFileInfo& source, const QFileInfo& target)
{
    append(ERROR_TYPE_COULD_NOT_COPY_FILE, sourceToTarget(source, target));
}

void RkErrorHistory::appendCouldNotRenameFile(const QFileInfo& source, const QFileInfo& target)
{
    append(ERROR_TYPE_COULD_NOT_RENAME_FILE, sourceToTarget(source, target));
}

void RkErrorHistory::appendCouldNotOpenFileForReadWriteAccess(const QFileInfo& file)
{
    append(ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS, file.absoluteFilePath());
}

void RkErrorHistory::appendCouldNotWriteMetadata(const QFileInfo& file)
{
    append(ERROR_TYPE_COULD_NOT_WRITE_METADATA, file.absoluteFilePath());
}

void RkErrorHistory::appendCoundNotCreatePDF(const QString& text)
{
    append(ERROR_TYPE_COULD_NOT_CREATE_PDF, text);
}

QList<RkErrorEvent> RkErrorHistory::errorsOfType(RkErrorType mask) const
{
    QReadLocker lock(&myLock);
    QList<RkErrorEvent> result;
    for (const RkErrorEvent& event : myEvents)
        if (qint32(event.type()) & qint32(mask))
            result.append(event);
    return result;
}

bool RkErrorHistory::containsErrors(RkErrorType mask) const
{
    return !errorsOfType(mask).isEmpty();
}

QStringList RkErrorHistory::toStringList(RkErrorType mask) const
{
    QStringList result;
    for (const RkErrorEvent& event : errorsOfType(mask))
        result.append(event.toString());
    return result;
}

QString RkErrorHistory::toString() const
{
    return toStringList(ERROR_TYPE_MASK_ALL).join(QLatin1Char('\n'));
}
