#include "RkExiv2Wrapper.h"

#include <QDebug>
#include <QDir>
#include <QReadLocker>
#include <QWriteLocker>
#include <cmath>
#include <mutex>

#include "RkExiv2WrapperImpl.h"
#include "RkRegularExpression.h"
#include "RkXmpRegions.h"

namespace {
const char* const DateTimeOriginalKey = "Exif.Photo.DateTimeOriginal";
const char* const XmpDateTimeOriginalKey = "Xmp.exif.DateTimeOriginal";
const char* const IptcDateKey = "Iptc.Application2.DateCreated";
const char* const IptcTimeKey = "Iptc.Application2.TimeCreated";
const char* const DigitalZoomKey = "Exif.Photo.DigitalZoomRatio";
const char* const FlashKey = "Exif.Photo.Flash";
const char* const OrientationKey = "Exif.Image.Orientation";
const char* const XmpOrientationKey = "Xmp.tiff.Orientation";
const char* const XmpRatingKey = "Xmp.xmp.Rating";
const char* const ExifRatingKey = "Exif.Image.Rating";
const char* const ExifRatingPercentKey = "Exif.Image.RatingPercent";
const char* const MicrosoftRatingKey = "Xmp.MicrosoftPhoto.Rating";
const char* const VeboRatingKey = "Xmp.VEBO.Rating";
const char* const VeboStaticScoreKey = "Xmp.VEBO.StaticScore";
const char* const VeboDynamicScoreKey = "Xmp.VEBO.DynamicScore";
const char* const RedEyeKey = "Xmp.VEBO.RedEyeCorrectionUsed";
const char* const AboProhibitedKey = "Xmp.VEBO.ABOProhibited";
const char* const AboProhibitedByKey = "Xmp.VEBO.ABOProhibitedBy";
const char* const RatingForResolutionOnlyKey = "Xmp.VEBO.RatingForResolutionOnly";
const char* const IsFilmStripKey = "Xmp.VEBO.IsFilmStrip";
const char* const VaultiqsPhotoIdKey = "Xmp.VEBO.vaultiqsPhotoId";
const char* const VaultiqsExportedAtKey = "Xmp.VEBO.vaultiqsExportedAt";

const RkRegularExpression& charsetQualifier()
{
    // Exiv2 0.27 writes the character set of a comment without quotes
    // (charset=Ascii), later versions with them.
    static const RkRegularExpression expression(QStringLiteral("charset=(\"[^\"]*\"|\\S+)"));
    return expression;
}

const RkRegularExpression& langQualifier()
{
    static const RkRegularExpression expression(QStringLiteral("lang=\"[^\"]*\""));
    return expression;
}

// Exiv2's XMP toolkit asks for this lock around its work when several threads
// use it; it may nest.
void lockXmpToolkit(void* data, bool lock)
{
    auto* mutex = static_cast<std::recursive_mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

int clampRating(int stars)
{
    return std::clamp(stars, 0, 5);
}
} // namespace

void RkExiv2Wrapper::initializeExiv2()
{
    static std::once_flag once;
    static std::recursive_mutex xmpMutex;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize(lockXmpToolkit, &xmpMutex);
        try {
            Exiv2::XmpProperties::registerNs("namespaceVEBO/", "VEBO");
        } catch (const Exiv2::AnyError& error) {
            RkExiv2AbstractData::describeError(QStringLiteral("void RkExiv2Wrapper::initializeExiv2()"), error);
        }
    });
}

QString RkExiv2Wrapper::copyright()
{
    return QStringLiteral("exiv2 0.27.6 \u00a9 2004-2021 Exiv2 authors");
}

RkExiv2Wrapper::RkExiv2Wrapper() : d(new RkExiv2WrapperImpl) {}

RkExiv2Wrapper::RkExiv2Wrapper(const QString& path) : d(new RkExiv2WrapperImpl(path)) {}

RkExiv2Wrapper::RkExiv2Wrapper(const QFileInfo& file)
    : d(new RkExiv2WrapperImpl(QDir::toNativeSeparators(file.absoluteFilePath())))
{
}

RkExiv2Wrapper::RkExiv2Wrapper(const QByteArray& bytes) : d(new RkExiv2WrapperImpl(bytes)) {}

RkExiv2Wrapper::RkExiv2Wrapper(const RkExiv2Wrapper& other) = default;
RkExiv2Wrapper::RkExiv2Wrapper(RkExiv2Wrapper&& other) noexcept = default;
RkExiv2Wrapper& RkExiv2Wrapper::operator=(const RkExiv2Wrapper& other) = default;
RkExiv2Wrapper& RkExiv2Wrapper::operator=(RkExiv2Wrapper&& other) noexcept = default;
RkExiv2Wrapper::~RkExiv2Wrapper() = default;

bool RkExiv2Wrapper::save(const QFileInfo& file) const
{
    const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(path.toUtf8().constData()));
        return d->writeIntoImage(image.get());
    } catch (const Exiv2::AnyError& error) {
        qWarning().noquote() << QStringLiteral("caught exception with errorCode=%1 msg=%2 image=%3")
                                    .arg(QString::number(error.code()), QString::fromUtf8(error.what()), path);
        return error.code() == Exiv2::kerMemoryContainsUnknownImageType;
    } catch (const std::exception& error) {
        qWarning().noquote()
            << QStringLiteral("caught exception with msg=%1 image=%2").arg(QString::fromUtf8(error.what()), path);
        return false;
    } catch (...) {
        qWarning().noquote() << QStringLiteral("caught unknown exception image=%1").arg(path);
        return false;
    }
}

bool RkExiv2Wrapper::save(QBuffer* buffer) const
{
    if (!buffer)
        return false;
    bool written = false;
    bool readingBack = false;
    try {
        const QByteArray bytes = buffer->data();
        Exiv2::Image::AutoPtr image =
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size()));
        written = d->writeIntoImage(image.get());
        readingBack = true;
        Exiv2::BasicIo& io = image->io();
        io.seek(0, Exiv2::BasicIo::beg);
        const Exiv2::DataBuf content = io.read(io.size());
        buffer->close();
        buffer->setData(QByteArray(reinterpret_cast<const char*>(content.pData_), qsizetype(content.size_)));
        io.close();
        return written;
    } catch (const Exiv2::AnyError& error) {
        qWarning().noquote() << QStringLiteral("caught exception with errorCode=%1 msg=%2")
                                    .arg(QString::number(error.code()), QString::fromUtf8(error.what()));
        if (error.code() == Exiv2::kerMemoryContainsUnknownImageType)
            return true;
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("caught exception with msg=%1").arg(QString::fromUtf8(error.what()));
    } catch (...) {
        qWarning() << "caught unknown exception";
    }
    return readingBack ? written : false;
}

QSize RkExiv2Wrapper::unrotatedSize() const
{
    QReadLocker lock(&d->myLock);
    return d->myUnrotatedSize;
}

QString RkExiv2Wrapper::read(const RkMetaDataField& field) const
{
    QReadLocker lock(&d->myLock);
    for (const char* key : field.exiv2Keys()) {
        QString text;
        if (qstrncmp(key, "Exif", 4) == 0) {
            text = d->myExif.readString(key);
            charsetQualifier().removeFrom(text);
        } else if (qstrncmp(key, "Xmp", 3) == 0) {
            text = d->myXmp.readString(key);
            langQualifier().removeFrom(text);
        } else if (qstrncmp(key, "Iptc", 4) == 0) {
            text = d->myIptc.readString(key);
        } else {
            continue;
        }
        if (!text.isEmpty())
            return text.trimmed();
    }
    return QString(QLatin1String(""));
}

void RkExiv2Wrapper::write(const RkMetaDataField& field, const QString& value)
{
    const QList<const char*> keys = field.exiv2Keys();
    if (keys.isEmpty())
        return;
    QWriteLocker lock(&d->myLock);
    for (const char* key : keys) {
        if (qstrncmp(key, "Exif", 4) == 0)
            d->myExif.setString(key, value);
        else if (qstrncmp(key, "Xmp", 3) == 0)
            d->myXmp.setString(key, value);
        else if (qstrncmp(key, "Iptc", 4) == 0)
            d->myIptc.writeString(key, value);
    }
}

QDateTime RkExiv2Wrapper::pictureTaken() const
{
    QReadLocker lock(&d->myLock);
    const QDateTime exif = d->myExif.dateTime(DateTimeOriginalKey);
    if (exif.isValid())
        return exif;
    const QDateTime xmp = d->myXmp.dateTime(XmpDateTimeOriginalKey);
    if (xmp.isValid())
        return xmp.toLocalTime();
    return d->myIptc.dateTime(IptcDateKey, IptcTimeKey);
}

void RkExiv2Wrapper::setPictureTaken(const QDateTime& dateTime)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.setDateTime(DateTimeOriginalKey, dateTime);
    d->myIptc.setDateTime(IptcDateKey, IptcTimeKey, dateTime);
}

RkGeoPosition RkExiv2Wrapper::geoPosition() const
{
    QReadLocker lock(&d->myLock);
    return d->myExif.geoPosition();
}

void RkExiv2Wrapper::setGeoPosition(const RkGeoPosition& position)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.setGeoPosition(position);
}

double RkExiv2Wrapper::digitalZoomRatio() const
{
    QReadLocker lock(&d->myLock);
    const RkRational ratio = d->myExif.readRational(DigitalZoomKey);
    if (ratio.isValid() && ratio.value() > 1.0)
        return ratio.value();
    return 1.0;
}

void RkExiv2Wrapper::setDigitalZoomRatio(double ratio)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.setRational(DigitalZoomKey, RkRational(qint32(std::llround(ratio * 10000.0)), 10000));
}

bool RkExiv2Wrapper::flashUsed() const
{
    QReadLocker lock(&d->myLock);
    return (d->myExif.readInt(FlashKey) & 1) != 0;
}

void RkExiv2Wrapper::setFlashUsed(bool used)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.setInt(FlashKey, used ? 1 : 0);
}

RkImageOrientation RkExiv2Wrapper::imageOrientation() const
{
    QReadLocker lock(&d->myLock);
    return static_cast<RkImageOrientation>(d->myExif.readInt(OrientationKey));
}

void RkExiv2Wrapper::setImageOrientation(RkImageOrientation orientation)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.setInt(OrientationKey, static_cast<int>(orientation));
    d->myXmp.setInt(XmpOrientationKey, static_cast<int>(orientation));
}

void RkExiv2Wrapper::rotate(bool clockwise)
{
    QWriteLocker lock(&d->myLock);
    const int current = d->myExif.readInt(OrientationKey);
    int next = current;
    switch (current) {
    case 0:
    case 1: next = clockwise ? 6 : 8; break;
    case 6: next = clockwise ? 3 : 1; break;
    case 3: next = clockwise ? 8 : 6; break;
    case 8: next = clockwise ? 1 : 3; break;
    default: break;
    }
    setImageOrientation(static_cast<RkImageOrientation>(next));
}

bool RkExiv2Wrapper::imageIsTiltedByMetadata() const
{
    const int orientation = static_cast<int>(imageOrientation());
    return orientation >= 5 && orientation <= 8;
}

int RkExiv2Wrapper::adobeRating() const
{
    QReadLocker lock(&d->myLock);
    int rating = d->myXmp.adobeRating();
    if (rating == -1)
        rating = d->myExif.readInt(ExifRatingKey);
    if (rating == -1)
        rating = (d->myExif.readInt(ExifRatingPercentKey) + 1) / 25;
    return clampRating(rating);
}

int RkExiv2Wrapper::toMicrosoftPercent(int stars)
{
    switch (stars) {
    case 1: return 1;
    case 2: return 25;
    case 3: return 50;
    case 4: return 75;
    case 5: return 99;
    default: return 0;
    }
}

void RkExiv2Wrapper::setAdobeRating(int stars)
{
    const int rating = clampRating(stars);
    const int percent = toMicrosoftPercent(rating);
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(XmpRatingKey, rating);
    d->myExif.setInt(ExifRatingKey, rating);
    d->myExif.setInt(ExifRatingPercentKey, percent);
    d->myXmp.setInt(MicrosoftRatingKey, percent);
}

int RkExiv2Wrapper::veboRating() const
{
    QReadLocker lock(&d->myLock);
    return clampRating(d->myXmp.readInt(VeboRatingKey));
}

void RkExiv2Wrapper::setVeboRating(int stars)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(VeboRatingKey, clampRating(stars));
}

int RkExiv2Wrapper::veboStaticScore() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readInt(VeboStaticScoreKey);
}

void RkExiv2Wrapper::setVeboStaticScore(int score)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(VeboStaticScoreKey, score);
}

int RkExiv2Wrapper::veboDynamicScore() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readInt(VeboDynamicScoreKey);
}

void RkExiv2Wrapper::setVeboDynamicScore(int score)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(VeboDynamicScoreKey, score);
}

bool RkExiv2Wrapper::redEyeCorrectionUsed() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readInt(RedEyeKey) != 0;
}

void RkExiv2Wrapper::setRedEyeCorrectionUsed(bool used)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(RedEyeKey, used ? 1 : 0);
}

bool RkExiv2Wrapper::aboProhibited() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readInt(AboProhibitedKey) != 0;
}

void RkExiv2Wrapper::setABOProhibited(bool prohibited)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(AboProhibitedKey, prohibited ? 1 : 0);
}

QString RkExiv2Wrapper::aboProhibitedBy() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readString(AboProhibitedByKey);
}

void RkExiv2Wrapper::setABOProhibitedBy(const QString& who)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setString(AboProhibitedByKey, who);
}

bool RkExiv2Wrapper::ratingForResolutionOnly() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readInt(RatingForResolutionOnlyKey) != 0;
}

void RkExiv2Wrapper::setRatingForResolutionOnly(bool only)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setInt(RatingForResolutionOnlyKey, only ? 1 : 0);
}

bool RkExiv2Wrapper::isFilmStrip() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readString(IsFilmStripKey) == QLatin1String("1");
}

void RkExiv2Wrapper::setIsFilmStrip(bool filmStrip)
{
    QWriteLocker lock(&d->myLock);
    d->myXmp.setString(IsFilmStripKey, filmStrip ? QStringLiteral("1") : QStringLiteral("0"));
}

QString RkExiv2Wrapper::vaultiqsPhotoId() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.readString(VaultiqsPhotoIdKey);
}

QDateTime RkExiv2Wrapper::vaultiqsExportDate() const
{
    QReadLocker lock(&d->myLock);
    // Seconds since the epoch, in 64 bits: a 32-bit count of milliseconds
    // would end 25 days after the epoch.
    const qint64 seconds = d->myXmp.readString(VaultiqsExportedAtKey).trimmed().toLongLong();
    if (seconds <= 0)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(seconds);
}

QByteArray RkExiv2Wrapper::iccData() const
{
    QReadLocker lock(&d->myLock);
    return d->myIcc.asByteArray();
}

void RkExiv2Wrapper::setIccData(const QByteArray& bytes)
{
    QWriteLocker lock(&d->myLock);
    d->myIcc = RkExiv2IccData(bytes);
    d->myExif.clearAllColorProfileData();
}

bool RkExiv2Wrapper::hasIccData() const
{
    QReadLocker lock(&d->myLock);
    return !d->myIcc.isEmpty() || d->myExif.isAdobeRGB();
}

bool RkExiv2Wrapper::isAdobeRGB() const
{
    QReadLocker lock(&d->myLock);
    return d->myExif.isAdobeRGB();
}

QImage RkExiv2Wrapper::thumbnail() const
{
    QReadLocker lock(&d->myLock);
    return d->myExif.thumbnail();
}

bool RkExiv2Wrapper::extractThumbnailData(QByteArray& bytes) const
{
    QReadLocker lock(&d->myLock);
    return d->myExif.extractThumbnailData(bytes);
}

void RkExiv2Wrapper::writeThumbnail(const QByteArray& jpegBytes)
{
    QWriteLocker lock(&d->myLock);
    d->myExif.writeThumbnail(jpegBytes);
}

void RkExiv2Wrapper::eraseThumbnail()
{
    QWriteLocker lock(&d->myLock);
    d->myExif.eraseThumbnail();
}

RkFacePositions RkExiv2Wrapper::facePositions() const
{
    QReadLocker lock(&d->myLock);
    const RkFacePositions regions = d->myXmp.facePositions();
    if (regions.isSurveyComplete())
        return regions;
    return d->myExif.facePositions(d->myUnrotatedSize);
}

RkFacePositions RkExiv2Wrapper::regionFacePositions() const
{
    QReadLocker lock(&d->myLock);
    return d->myXmp.facePositions();
}

QSize RkExiv2Wrapper::regionImageSize() const
{
    QReadLocker lock(&d->myLock);
    return RkXmpRegions().appliedToImageSize(&d->myXmp);
}

int RkExiv2Wrapper::numberOfRegions() const
{
    QReadLocker lock(&d->myLock);
    return RkXmpRegions().numberOfRegions(&d->myXmp);
}

bool RkExiv2Wrapper::updateFaces(const QSize& imageSize, const RkFacePositions& faces)
{
    QWriteLocker lock(&d->myLock);
    return RkXmpRegions().expandFaces(&d->myXmp, imageSize, faces);
}

bool RkExiv2Wrapper::removeFaceRegions()
{
    QWriteLocker lock(&d->myLock);
    return RkXmpRegions().removeFaceRegions(&d->myXmp) > 0;
}

void RkExiv2Wrapper::writeXmpData(const QFileInfo& file)
{
    QWriteLocker lock(&d->myLock);
    RkXmpRegions().writeXmpData(&d->myXmp, file);
}

QHash<QString, QString> RkExiv2Wrapper::allData() const
{
    QReadLocker lock(&d->myLock);
    QHash<QString, QString> all = d->myExif.allData();
    all.insert(d->myXmp.allData());
    all.insert(d->myIptc.allData());
    return all;
}

QStringList RkExiv2Wrapper::debugOutput() const
{
    QReadLocker lock(&d->myLock);
    return d->myExif.debugOutput() + d->myXmp.debugOutput();
}
