#include "RkExiv2WrapperImpl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>

#include "RkCTime.h"
#include "RkExiv2Wrapper.h"

QRecursiveMutex RkExiv2WrapperImpl::ourTiffMutex;

namespace {
const int WeirdSize = 20000;
} // namespace

RkExiv2WrapperImpl::RkExiv2WrapperImpl()
{
    RkExiv2Wrapper::initializeExiv2();
}

RkExiv2WrapperImpl::RkExiv2WrapperImpl(const QString& path)
{
    RkExiv2Wrapper::initializeExiv2();
    QWriteLocker lock(&myLock);
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(path.toUtf8().constData()));
        readFromExiv2(image.get());
        correctWeirdImageSizes(path);
    } catch (const Exiv2::AnyError& error) {
        RkExiv2AbstractData::describeError(QStringLiteral("RkExiv2WrapperImpl::RkExiv2WrapperImpl(const QString&)"),
                                           error);
    } catch (...) {
        qWarning() << "No Exif Data in this file:" << path;
    }
}

RkExiv2WrapperImpl::RkExiv2WrapperImpl(const QByteArray& bytes)
{
    RkExiv2Wrapper::initializeExiv2();
    if (bytes.isEmpty())
        return;
    QWriteLocker lock(&myLock);
    try {
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
        readFromExiv2(image.get());
        correctWeirdImageSizes(bytes);
    } catch (const Exiv2::AnyError& error) {
        RkExiv2AbstractData::describeError(
            QStringLiteral("RkExiv2WrapperImpl::RkExiv2WrapperImpl(const QByteArray&)"), error);
    } catch (...) {
        qWarning() << "No Exif in data.";
    }
}

RkExiv2WrapperImpl::RkExiv2WrapperImpl(const RkExiv2WrapperImpl& other) : QSharedData()
{
    QReadLocker lock(&other.myLock);
    myExif = other.myExif;
    myIptc = other.myIptc;
    myXmp = other.myXmp;
    myIcc = other.myIcc;
    myUnrotatedSize = other.myUnrotatedSize;
}

RkExiv2WrapperImpl::~RkExiv2WrapperImpl()
{
    myExif.clear();
    myIptc.clear();
    myXmp.clear();
}

void RkExiv2WrapperImpl::readFromExiv2(Exiv2::Image* image)
{
    QWriteLocker lock(&myLock);
    if (!image || !image->good())
        return;
    if (image->imageType() == Exiv2::ImageType::tiff) {
        QMutexLocker tiffLock(&ourTiffMutex);
        image->readMetadata();
    } else {
        image->readMetadata();
    }
    int width = image->pixelWidth();
    int height = image->pixelHeight();
    if (width > 0 && height < 0)
        height = -height;
    myUnrotatedSize = QSize(width, height);
    myExif = RkExiv2ExifData(*image);
    myIptc = RkExiv2IptcData(*image);
    myXmp = RkExiv2XmpData(*image);
    myIcc = RkExiv2IccData(*image, myExif);
}

void RkExiv2WrapperImpl::correctWeirdImageSizes(const QString& path)
{
    if (myUnrotatedSize.width() <= WeirdSize && myUnrotatedSize.height() <= WeirdSize)
        return;
    QImageReader reader(path, QByteArray());
    const QSize size = reader.size();
    if (reader.canRead() && size.width() >= 0 && size.height() >= 0)
        myUnrotatedSize = size;
}

void RkExiv2WrapperImpl::correctWeirdImageSizes(const QByteArray& bytes)
{
    if (myUnrotatedSize.width() <= WeirdSize && myUnrotatedSize.height() <= WeirdSize)
        return;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray());
    const QSize size = reader.size();
    if (reader.canRead() && size.width() >= 0 && size.height() >= 0)
        myUnrotatedSize = size;
}

bool RkExiv2WrapperImpl::writeIntoImage(Exiv2::Image* image) const
{
    if (!image)
        return false;
    QWriteLocker lock(&myLock);
    if (image->imageType() == Exiv2::ImageType::tiff) {
        QMutexLocker tiffLock(&ourTiffMutex);
        image->readMetadata();
    } else {
        image->readMetadata();
    }
    // Every block is asked, also after one has refused.
    const bool exif = myExif.mergeTo(*image);
    const bool iptc = myIptc.mergeTo(*image);
    const bool xmp = myXmp.mergeTo(*image);
    if (!exif && !iptc && !xmp)
        return false;

    const QString path = QString::fromUtf8(image->io().path().c_str());
    const RkCTime time(path);
    bool written = false;
    try {
        image->writeMetadata();
        written = true;
    } catch (const Exiv2::AnyError& error) {
        qWarning().noquote() << QStringLiteral("Caught exception with errorCode=%1 msg=%2 image=%3")
                                    .arg(QString::number(error.code()), QString::fromUtf8(error.what()), path);
        cleanUpExivError(path);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("Caught unknown exception image=%3").replace(QStringLiteral("%3"), path);
    }
    time.writeTo(path);
    return written;
}

void RkExiv2WrapperImpl::cleanUpExivError(const QString& path)
{
    const QString leftOver = path + QString::number(QCoreApplication::applicationPid());
    if (QFile::exists(leftOver))
        QFile::remove(leftOver);
}
