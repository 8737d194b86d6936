#include "RkMetaDataImpl.h"

#include <QMutexLocker>

QRecursiveMutex RkMetaDataImpl::theGlobalMutex;

RkMetaDataImpl::RkMetaDataImpl(const RkMetaDataImpl& other)
    : QSharedData(), myUnrotatedSize(other.myUnrotatedSize), myWrapper(other.myWrapper),
      myThumbnailBytes(other.myThumbnailBytes)
{
    QMutexLocker lock(&other.myPictureTakenMutex);
    myPictureTaken = other.myPictureTaken;
}

RkMetaDataImpl::~RkMetaDataImpl() = default;
