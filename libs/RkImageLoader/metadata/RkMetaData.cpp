#include "RkMetaData.h"

#include <QDebug>
#include <QMutexLocker>
#include <cmath>

#include "RkImageLoader.h"
#include "RkMediaDescriptor.h"
#include "RkMediaFormat.h"

RkMetaData::RkMetaData() : d(new RkMetaDataImpl) {}

RkMetaData::RkMetaData(const QFileInfo& file, const QByteArray& bytes) : d(new RkMetaDataImpl)
{
    fill(file, &bytes);
}

RkMetaData::RkMetaData(const QFileInfo& file) : d(new RkMetaDataImpl)
{
    fill(file, nullptr);
}

RkMetaData::RkMetaData(const QMap<QString, QVariant>& values) : d(new RkMetaDataImpl)
{
    bool hasCoordinate = false;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString text = it.value().toString();
        if (text.isEmpty())
            continue;
        const RkMetaDataField field(it.key());
        if (field.isGeoPositionArcField())
            hasCoordinate = true;
        else if (field.isStringValueField())
            d->myWrapper.write(field, text);
    }
    if (!hasCoordinate)
        return;
    const double latitude = values.value(QStringLiteral("gpsLatitudeInDegreesNorth")).toDouble();
    const double longitude = values.value(QStringLiteral("gpsLongitudeInDegreesEast")).toDouble();
    const RkGeoPosition position(latitude, longitude);
    if (position.isValid())
        d->myWrapper.setGeoPosition(position);
}

RkMetaData::RkMetaData(const RkMetaData& other) = default;
RkMetaData::RkMetaData(RkMetaData&& other) noexcept = default;
RkMetaData& RkMetaData::operator=(const RkMetaData& other) = default;
RkMetaData& RkMetaData::operator=(RkMetaData&& other) noexcept = default;
RkMetaData::~RkMetaData() = default;

void RkMetaData::fill(const QFileInfo& file, const QByteArray* bytes)
{
    if (RkMediaFormat(file).exiv2Supported()) {
        try {
            d->myWrapper = bytes ? RkExiv2Wrapper(*bytes) : RkExiv2Wrapper(file);
            d->myUnrotatedSize = d->myWrapper.unrotatedSize();
        } catch (...) {
            d->myWrapper = RkExiv2Wrapper();
            d->myUnrotatedSize = QSize(-1, -1);
        }
    }
    const QSize size = d->myUnrotatedSize;
    if (size.width() < 0 || size.height() < 0 || (size.width() == 0 && size.height() == 0)) {
        const RkMediaDescriptor descriptor(file, RkVideoFrameIndex());
        d->myUnrotatedSize = bytes ? RkImageLoader::instance()->unrotatedSize(descriptor, *bytes)
                                   : RkImageLoader::instance()->unrotatedSize(descriptor);
    }
    d->myWrapper.extractThumbnailData(d->myThumbnailBytes);
}

QString RkMetaData::read(const RkMetaDataField& field) const
{
    return d->myWrapper.read(field);
}

void RkMetaData::write(const RkMetaDataField& field, const QString& text)
{
    d->myWrapper.write(field, text);
}

void RkMetaData::forceSetSize(const QSize& size)
{
    d->myUnrotatedSize = size;
}

QDateTime RkMetaData::pictureTaken() const
{
    QMutexLocker lock(&d->myPictureTakenMutex);
    if (!d->myPictureTaken.isValid()) {
        // The cache lives in data that copies share; the lock keeps concurrent
        // first readers apart.
        const_cast<RkMetaDataImpl*>(d.constData())->myPictureTaken = d->myWrapper.pictureTaken();
    }
    return d->myPictureTaken;
}

void RkMetaData::setPictureTaken(const QDateTime& dateTime)
{
    d->myWrapper.setPictureTaken(dateTime);
    QMutexLocker lock(&d->myPictureTakenMutex);
    d->myPictureTaken = dateTime;
}

void RkMetaData::setGeoPosition(const RkGeoPosition& position)
{
    d->myWrapper.setGeoPosition(position);
}

void RkMetaData::setImageOrientation(RkImageOrientation orientation)
{
    d->myWrapper.setImageOrientation(orientation);
}

void RkMetaData::rotate(bool clockwise)
{
    d->myWrapper.rotate(clockwise);
}

void RkMetaData::setDigitalZoomRatio(double ratio)
{
    d->myWrapper.setDigitalZoomRatio(ratio);
}

void RkMetaData::setAdobeRating(int stars)
{
    d->myWrapper.setAdobeRating(stars);
}

void RkMetaData::setVeboRating(int stars)
{
    d->myWrapper.setVeboRating(stars);
}

void RkMetaData::setVeboStaticScore(int score)
{
    d->myWrapper.setVeboStaticScore(score);
}

void RkMetaData::setVeboDynamicScore(int score)
{
    d->myWrapper.setVeboDynamicScore(score);
}

void RkMetaData::setFlashUsed(bool used)
{
    d->myWrapper.setFlashUsed(used);
}

void RkMetaData::setRedEyeCorrectionUsed(bool used)
{
    d->myWrapper.setRedEyeCorrectionUsed(used);
}

void RkMetaData::setABOProhibited(bool prohibited)
{
    d->myWrapper.setABOProhibited(prohibited);
}

void RkMetaData::setABOProhibitedBy(const QString& who)
{
    d->myWrapper.setABOProhibitedBy(who);
}

void RkMetaData::setRatingForResolutionOnly(bool only)
{
    d->myWrapper.setRatingForResolutionOnly(only);
}

void RkMetaData::setIsFilmStrip(bool filmStrip)
{
    d->myWrapper.setIsFilmStrip(filmStrip);
}

void RkMetaData::setIccData(const QByteArray& bytes)
{
    d->myWrapper.setIccData(bytes);
}

bool RkMetaData::updateFaces(const QSize& imageSize, const RkFacePositions& faces)
{
    return d->myWrapper.updateFaces(imageSize, faces);
}

bool RkMetaData::removeFaceRegions()
{
    return d->myWrapper.removeFaceRegions();
}

QRect RkMetaData::contentRect(const QImage& thumbnail)
{
    if (thumbnail.isNull())
        return QRect();
    const QImage image = thumbnail.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    QList<quint32> rowSums(height, 0);
    QList<quint32> columnSums(width, 0);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 v = quint32(qRed(line[x]) / 2 + qGreen(line[x]) / 2 + qBlue(line[x]) / 2);
            const quint32 weight = v * v * v;
            rowSums[y] += weight;
            columnSums[x] += weight;
        }
    }
    const quint32 rowThreshold = quint32(width) * 804u;
    const quint32 columnThreshold = quint32(height) * 1770u;
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < height; ++y) {
        if (rowSums.at(y) >= rowThreshold) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    for (int x = 0; x < width; ++x) {
        if (columnSums.at(x) >= columnThreshold) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    // An all-dark thumbnail has no content to cut to.
    if (top < 0 || left < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage RkMetaData::thumbnail(RkImageOption option) const
{
    if (d->myThumbnailBytes.isEmpty())
        return QImage();
    const QImage thumb = QImage::fromData(d->myThumbnailBytes);
    if (thumb.isNull() || thumb.height() == 0)
        return QImage();
    const double w = d->myUnrotatedSize.width();
    const double h = d->myUnrotatedSize.height();
    const double c = w / h;
    const double t = double(thumb.width()) / thumb.height();
    if (std::abs(c - t) * 1e12 <= std::min(std::abs(c), std::abs(t)))
        return thumb;
    const QRect content = contentRect(thumb);
    if (content.isValid() && std::lround(10.0 * w / h) == std::lround(10.0 * content.width() / content.height()))
        return thumb.copy(content);
    if ((option & UseExifThumbnail) != 0 && w > 0 && h > 0) {
        const double m = 1.1 * std::max(h / thumb.height(), w / thumb.width());
        const QSize cut(int(std::lround(w / m)), int(std::lround(h / m)));
        QRect rect(QPoint(0, 0), cut);
        rect.moveCenter(thumb.rect().center());
        return thumb.copy(rect);
    }
    return QImage();
}

void RkMetaData::setThumbnail(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.save(&buffer, "JPEG")) {
        d->myThumbnailBytes = bytes;
    } else {
        qWarning().noquote() << QStringLiteral("could not set thumbnail of source size %1x%2 pixels")
                                    .arg(image.width())
                                    .arg(image.height());
        d->myThumbnailBytes.clear();
    }
    d->myWrapper.writeThumbnail(d->myThumbnailBytes);
}

void RkMetaData::writeThumbnail(const QByteArray& jpegBytes)
{
    d->myWrapper.writeThumbnail(jpegBytes);
}

void RkMetaData::eraseThumbnail()
{
    d->myThumbnailBytes.clear();
    d->myWrapper.eraseThumbnail();
}

bool RkMetaData::save(const QFileInfo& file) const
{
    QMutexLocker lock(&RkMetaDataImpl::theGlobalMutex);
    return d->myWrapper.save(file);
}

bool RkMetaData::save(QBuffer* buffer) const
{
    QMutexLocker lock(&RkMetaDataImpl::theGlobalMutex);
    return d->myWrapper.save(buffer);
}
