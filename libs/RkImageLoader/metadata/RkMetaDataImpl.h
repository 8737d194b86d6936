#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSharedData>
#include <QSize>

#include "RkExiv2Wrapper.h"

// The shared data of a metadata value.
class RKIMAGELOADER_EXPORT RkMetaDataImpl : public QSharedData
{
public:
    RkMetaDataImpl() = default;
    RkMetaDataImpl(const RkMetaDataImpl& other);
    RkMetaDataImpl& operator=(const RkMetaDataImpl&) = delete;
    virtual ~RkMetaDataImpl();

    QSize myUnrotatedSize{-1, -1};
    RkExiv2Wrapper myWrapper;
    QByteArray myThumbnailBytes;
    // Filled on the first question; copies of the value may ask at once from
    // several threads, hence its own lock.
    QDateTime myPictureTaken;
    mutable QMutex myPictureTakenMutex;

    // Held while metadata is written, so that writes of all threads take turns.
    static QRecursiveMutex theGlobalMutex;
};
