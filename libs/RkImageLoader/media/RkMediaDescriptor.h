#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "RkImageLoaderExport.h"
#include "RkMediaFormat.h"
#include "RkVideoFrameIndex.h"

// One medium of a load request: a file and, for a video, one of its frames.
// Valid when the file has a name; the file need not exist.
class RKIMAGELOADER_EXPORT RkMediaDescriptor
{
public:
    RkMediaDescriptor();
    RkMediaDescriptor(const QFileInfo& file, const RkVideoFrameIndex& frame);
    RkMediaDescriptor(const QDir& dir, const QString& fileName, const RkVideoFrameIndex& frame);
    // The frame comes from the argument, not from the URL's query.
    RkMediaDescriptor(const QUrl& url, const RkVideoFrameIndex& frame);
    virtual ~RkMediaDescriptor() = default;
    RkMediaDescriptor(const RkMediaDescriptor&) = default;
    RkMediaDescriptor& operator=(const RkMediaDescriptor&) = default;

    bool isValid() const { return myValid; }
    QFileInfo fileInfo() const { return myFileInfo; }
    RkVideoFrameIndex frameIndex() const { return myFrameIndex; }
    void setFrame(const RkVideoFrameIndex& frame) { myFrameIndex = frame; }

    RkMediaFormat mediaFormat() const;
    bool hasMediaFormat(const RkMediaFormat& format) const;
    QString absoluteFilePath() const;
    QString fileName() const;
    void refresh();
    void checkValidity();
    // The lower-cased suffix as Latin-1: "jpg" for IMG_1.JPG.
    QByteArray fileFormatAsByteArray() const;

    bool operator==(const RkMediaDescriptor& x) const;
    bool operator!=(const RkMediaDescriptor& x) const { return !(*this == x); }
    size_t hash() const;
    QUrl url() const;

private:
    QFileInfo myFileInfo;
    RkVideoFrameIndex myFrameIndex;
    bool myValid = false;
};

inline size_t qHash(const RkMediaDescriptor& descriptor, size_t = 0)
{
    return descriptor.hash();
}
