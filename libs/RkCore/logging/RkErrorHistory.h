#pragma once

#include <QFileInfo>
#include <QList>
#include <QReadWriteLock>
#include <QStringList>
#include <QUrl>

#include "RkCoreExport.h"
#include "RkErrorEvent.h"

// The failures met by one or more operations, in the order they happened. Operations
// that can fail in several places take an optional pointer to a history as their
// last parameter and append one event per failure; the caller then asks by type mask.
// Safe to fill from worker threads while another thread reads it.
class RKCORE_EXPORT RkErrorHistory
{
public:
    RkErrorHistory();
    // Shares the events (copy on write); the copy gets a lock of its own.
    RkErrorHistory(const RkErrorHistory& other);
    RkErrorHistory& operator=(const RkErrorHistory& other);
    ~RkErrorHistory();

    bool isEmpty() const;
    void clear();

    void append(const RkErrorEvent& event);
    void append(RkErrorType type, const QString& message);
    void append(RkErrorType type, const QUrl& url);
    void append(RkErrorType type, const QFileInfo& file);

    void appendCouldNotDeleteFile(const QFileInfo& file);
    void appendCouldNotCreatePath(const QString& path);
    void appendCouldNotCopyFile(const QFileInfo& source, const QFileInfo& target);
    void appendCouldNotRenameFile(const QFileInfo& source, const QFileInfo& target);
    void appendCouldNotOpenFileForReadWriteAccess(const QFileInfo& file);
    void appendCouldNotWriteMetadata(const QFileInfo& file);
    void appendCoundNotCreatePDF(const QString& text);

    // Copies of the events sharing at least one bit with the mask, oldest first.
    QList<RkErrorEvent> errorsOfType(RkErrorType mask) const;
    bool containsErrors(RkErrorType mask) const;
    QStringList toStringList(RkErrorType mask) const;
    // Every failure (ERROR_TYPE_MASK_ALL), one line each, no trailing line break.
    QString toString() const;

private:
    QList<RkErrorEvent> myEvents;
    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};
};
