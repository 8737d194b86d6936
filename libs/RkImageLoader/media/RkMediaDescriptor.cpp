#include "RkMediaDescriptor.h"

#include <QHashFunctions>

RkMediaDescriptor::RkMediaDescriptor()
{
    checkValidity();
}

RkMediaDescriptor::RkMediaDescriptor(const QFileInfo& file, const RkVideoFrameIndex& frame)
    : myFileInfo(file), myFrameIndex(frame)
{
    checkValidity();
}

RkMediaDescriptor::RkMediaDescriptor(const QDir& dir, const QString& fileName, const RkVideoFrameIndex& frame)
    : myFileInfo(dir, fileName), myFrameIndex(frame)
{
    checkValidity();
}

RkMediaDescriptor::RkMediaDescriptor(const QUrl& url, const RkVideoFrameIndex& frame)
    : myFileInfo(url.toLocalFile()), myFrameIndex(frame)
{
    checkValidity();
}

RkMediaFormat RkMediaDescriptor::mediaFormat() const
{
    return RkMediaFormat(myFileInfo);
}

bool RkMediaDescriptor::hasMediaFormat(const RkMediaFormat& format) const
{
    return mediaFormat().fileFormatEnum() == format.fileFormatEnum();
}

QString RkMediaDescriptor::absoluteFilePath() const
{
    return myValid ? myFileInfo.absoluteFilePath() : QString();
}

QString RkMediaDescriptor::fileName() const
{
    return myFileInfo.fileName();
}

void RkMediaDescriptor::refresh()
{
    myFileInfo.refresh();
}

void RkMediaDescriptor::checkValidity()
{
    myValid = !myFileInfo.fileName().isEmpty();
}

QByteArray RkMediaDescriptor::fileFormatAsByteArray() const
{
    return myFileInfo.suffix().toLower().toLatin1();
}

bool RkMediaDescriptor::operator==(const RkMediaDescriptor& x) const
{
    return myFileInfo.absoluteFilePath() == x.myFileInfo.absoluteFilePath() && myFrameIndex == x.myFrameIndex;
}

size_t RkMediaDescriptor::hash() const
{
    return qHash(fileName(), 0) + static_cast<size_t>(static_cast<qint64>(myFrameIndex.frame()));
}

QUrl RkMediaDescriptor::url() const
{
    if (!myValid)
        return QUrl();
    QUrl result = QUrl::fromLocalFile(absoluteFilePath());
    myFrameIndex.addToUrl(result);
    return result;
}
