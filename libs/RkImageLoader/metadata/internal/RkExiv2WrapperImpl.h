#pragma once

#include "RkImageLoaderExport.h"
#include <QReadWriteLock>
#include <QRecursiveMutex>
#include <QSharedData>
#include <QSize>

#include "RkExiv2ExifData.h"
#include "RkExiv2IccData.h"
#include "RkExiv2IptcData.h"
#include "RkExiv2XmpData.h"

// The shared data of a metadata wrapper: copies of the blocks, the size as
// stored and the lock that guards them. No file stays open between calls.
class RKIMAGELOADER_EXPORT RkExiv2WrapperImpl : public QSharedData
{
public:
    RkExiv2WrapperImpl();
    explicit RkExiv2WrapperImpl(const QString& path);
    explicit RkExiv2WrapperImpl(const QByteArray& bytes);
    RkExiv2WrapperImpl(const RkExiv2WrapperImpl& other);
    RkExiv2WrapperImpl& operator=(const RkExiv2WrapperImpl&) = delete;
    virtual ~RkExiv2WrapperImpl();

    void readFromExiv2(Exiv2::Image* image);
    void correctWeirdImageSizes(const QString& path);
    void correctWeirdImageSizes(const QByteArray& bytes);
    bool writeIntoImage(Exiv2::Image* image) const;
    static void cleanUpExivError(const QString& path);

    RkExiv2ExifData myExif;
    RkExiv2IptcData myIptc;
    RkExiv2XmpData myXmp;
    RkExiv2IccData myIcc;
    QSize myUnrotatedSize{-1, -1};
    mutable QReadWriteLock myLock{QReadWriteLock::Recursive};

    // Exiv2's TIFF reader (raw formats too) is not safe on several threads.
    static QRecursiveMutex ourTiffMutex;
};
