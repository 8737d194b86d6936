#pragma once

#include <QDateTime>
#include <QString>

#include "RkCoreExport.h"

// One kind of failure per bit; an OR of kinds is a mask for the queries of RkErrorHistory.
enum RkErrorType : qint32 {
    ERROR_TYPE_FILE_NOT_FOUND = 0x1,
    ERROR_TYPE_COULD_NOT_OPEN_FILE = 0x2,
    ERROR_TYPE_COULD_NOT_OPEN_FILE_FOR_READ_WRITE_ACCESS = 0x4,
    ERROR_TYPE_COULD_NOT_READ_FILE = 0x8,
    ERROR_TYPE_COULD_NOT_COPY_FILE = 0x10,
    ERROR_TYPE_COULD_NOT_DELETE_FILE = 0x20,
    ERROR_TYPE_COULD_NOT_RENAME_FILE = 0x40,
    ERROR_TYPE_COULD_NOT_CREATE_PATH = 0x80,
    ERROR_TYPE_COULD_NOT_WRITE_FILE = 0x100,
    ERROR_TYPE_COULD_NOT_DECODE_FILE = 0x200,
    ERROR_TYPE_COULD_NOT_WRITE_METADATA = 0x400,
    ERROR_TYPE_COULD_NOT_CREATE_PDF = 0x800,
    ERROR_TYPE_MEMORY_ALLOCATION_FAILURE = 0x1000,
    ERROR_TYPE_MAP_DOWNLOAD_FAILED = 0x2000,
    ERROR_TYPE_MAP_INVALID = 0x4000,
    ERROR_TYPE_SHADOW_NOT_PREPARED = 0x8000,
    ERROR_TYPE_CONNECTION_FAILED = 0x10000,
    ERROR_TYPE_SERVICE_UNAVAILABLE = 0x20000,
    ERROR_TYPE_NETWORK_ERROR = 0x40000,
    ERROR_TYPE_ACTION_CANCELLED = 0x80000,
    ERROR_TYPE_BACKGROUND_NOT_REFERENCED = 0x100000,
    // 0x200000 is not assigned; both standard masks leave it out.
    ERROR_TYPE_ERROR = 0x400000,
    ERROR_TYPE_WARNING = 0x800000,

    // Every failure, warnings included: decides whether an operation failed.
    ERROR_TYPE_MASK_ALL = 0xdfffff,
    // Every failure but network errors (order processing asks for those separately).
    ERROR_TYPE_MASK_ALL_BUT_NETWORK = 0xdbffff,
};

constexpr RkErrorType operator|(RkErrorType a, RkErrorType b)
{
    return RkErrorType(qint32(a) | qint32(b));
}

// One recorded failure: what went wrong, on what (usually a path or address), and when.
class RKCORE_EXPORT RkErrorEvent
{
public:
    RkErrorEvent(RkErrorType theType, const QString& theMessage = QString(), qint32 theInternalErrorCode = -1);

    RkErrorType type() const { return myType; }
    QString message() const { return myMessage; }
    QDateTime dateTime() const { return myDateTime; }
    qint32 internalErrorCode() const { return myInternalErrorCode; }

    // The German text of the type, translated at the time of the call.
    QString readableErrorType() const;
    // "<readable type>: <message>", or the readable type alone for an empty message.
    QString toString() const;

private:
    RkErrorType myType;
    QString myMessage;
    QDateTime myDateTime;
    qint32 myInternalErrorCode;
};
