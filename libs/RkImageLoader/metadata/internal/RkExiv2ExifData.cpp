#include "RkExiv2ExifData.h"

#include <QDebug>
#include <QLocale>
#include <cmath>

namespace {
const char* const OrientationKey = "Exif.Image.Orientation";
const char* const IccProfileKey = "Exif.Image.InterColorProfile";
const char* const InteroperabilityKey = "Exif.Iop.InteroperabilityIndex";
const char* const LatitudeKey = "Exif.GPSInfo.GPSLatitude";
const char* const LatitudeRefKey = "Exif.GPSInfo.GPSLatitudeRef";
const char* const LongitudeKey = "Exif.GPSInfo.GPSLongitude";
const char* const LongitudeRefKey = "Exif.GPSInfo.GPSLongitudeRef";
const char* const CanonFaceKey = "Exif.Canon.0x0024";
const char* const FujifilmFaceCountKey = "Exif.Fujifilm.0x4100";
const char* const FujifilmFaceRectsKey = "Exif.Fujifilm.0x4103";
const long SizeLimit = 65534;
const double InvalidCoordinate = 720.0;

} // namespace

RkExiv2ExifData::RkExiv2ExifData(const Exiv2::Image& image) : myData(image.exifData()) {}

RkExiv2ExifData::~RkExiv2ExifData() = default;

bool RkExiv2ExifData::mergeTo(Exiv2::Image& image) const
{
    if (!canWriteTo(image))
        return false;
    mergeInto(image.exifData());
    return true;
}

void RkExiv2ExifData::mergeExifData(Exiv2::ExifData& destination, const Exiv2::ExifData& source)
{
    for (const Exiv2::Exifdatum& datum : source) {
        Exiv2::ExifData::iterator it = destination.findKey(Exiv2::ExifKey(datum.key()));
        if (it == destination.end())
            destination.add(datum);
        else
            *it = datum;
    }
}

void RkExiv2ExifData::mergeInto(Exiv2::ExifData& destination) const
{
    mergeExifData(destination, myData);
    makeSureExifDataIsLessThan64k(destination);
}

long RkExiv2ExifData::exifDataSize(const Exiv2::ExifData& data)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, nullptr, 0, Exiv2::littleEndian, data);
    return long(blob.size()) + 8;
}

void RkExiv2ExifData::makeSureExifDataIsLessThan64k(Exiv2::ExifData& data)
{
    if (exifDataSize(data) <= SizeLimit)
        return;
    static const char* const profileKeys[] = {"Exif.Image.InterColorProfile", "Exif.Image.CurrentICCProfile",
                                              "Exif.Image.CurrentPreProfileMatrix", "Exif.Image.AsShotICCProfile",
                                              "Exif.Image.AsShotPreProfileMatrix"};
    for (const char* key : profileKeys) {
        if (exifDataSize(data) <= SizeLimit)
            return;
        Exiv2::ExifData::iterator it = data.findKey(Exiv2::ExifKey(key));
        if (it == data.end())
            continue;
        qWarning() << " exifData is to large. Deleting the exifData key" << key;
        data.erase(it);
    }
    while (!data.empty() && exifDataSize(data) > SizeLimit) {
        Exiv2::ExifData::iterator largest = data.begin();
        for (Exiv2::ExifData::iterator it = data.begin(); it != data.end(); ++it)
            if (it->size() >= largest->size())
                largest = it;
        qWarning() << " exifData is to large. Deleting the exifData key" << QString::fromStdString(largest->key());
        data.erase(largest);
    }
}

Exiv2::ExifData::const_iterator RkExiv2ExifData::findKey(const char* key) const
{
    try {
        return myData.findKey(Exiv2::ExifKey(key));
    } catch (const Exiv2::AnyError&) {
        return myData.end();
    }
}

void RkExiv2ExifData::setString(const char* key, const QString& text)
{
    try {
        myData[key] = std::string(text.toUtf8().constData());
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2ExifData::setString(const char*, const QString&)"), error);
    } catch (...) {
        qWarning() << key << text << " does not work";
    }
}

void RkExiv2ExifData::setInt(const char* key, int number)
{
    setString(key, QString::number(number));
}

void RkExiv2ExifData::setRational(const char* key, const RkRational& rational)
{
    setString(key, QStringLiteral("%1/%2").arg(rational.numerator()).arg(rational.denominator()));
}

void RkExiv2ExifData::setRotation(RkImageOrientation orientation)
{
    setInt(OrientationKey, static_cast<int>(orientation));
}

void RkExiv2ExifData::setDateTime(const char* key, const QDateTime& dateTime)
{
    setString(key, dateTime.toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));
}

void RkExiv2ExifData::setGeoPosition(const RkGeoPosition& position)
{
    if (!position.isValid())
        return;
    const double latitude = position.latitude().decimalDegrees();
    const double longitude = position.longitude().decimalDegrees();
    setString(LatitudeRefKey, latitude < 0 ? QStringLiteral("S") : QStringLiteral("N"));
    setString(LongitudeRefKey, longitude < 0 ? QStringLiteral("W") : QStringLiteral("E"));
    setString(LatitudeKey, position.latitude().toExifRational());
    setString(LongitudeKey, position.longitude().toExifRational());
}

void RkExiv2ExifData::setStringWithLocale(const char* key, const QString& text)
{
    setString(key, QStringLiteral("lang=%1 %2").arg(QLocale::languageToString(QLocale::system().language()), text));
}

void RkExiv2ExifData::setIntList(const char* key, const QList<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    setString(key, texts.join(QLatin1Char(' ')));
}

void RkExiv2ExifData::writeThumbnail(const QByteArray& jpegBytes)
{
    try {
        Exiv2::ExifThumb thumb(myData);
        thumb.setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(jpegBytes.constData()), long(jpegBytes.size()),
                               Exiv2::URational(72, 1), Exiv2::URational(72, 1), 2);
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("void RkExiv2ExifData::writeThumbnail(const QByteArray&)"), error);
    }
}

void RkExiv2ExifData::eraseThumbnail()
{
    Exiv2::ExifThumb thumb(myData);
    thumb.erase();
}

QString RkExiv2ExifData::readString(const char* key) const
{
    try {
        const auto it = findKey(key);
        if (it == myData.end())
            return QString();
        return QString::fromUtf8(it->toString().c_str()).trimmed();
    } catch (...) {
        return QString();
    }
}

int RkExiv2ExifData::readInt(const char* key) const
{
    try {
        const auto it = findKey(key);
        if (it == myData.end() || it->size() == 0 || it->count() == 0)
            return 0;
        return int(it->toLong(0));
    } catch (...) {
        return 0;
    }
}

int RkExiv2ExifData::readRotation() const
{
    return readInt(OrientationKey);
}

QList<int> RkExiv2ExifData::readIntList(const char* key) const
{
    try {
        const auto it = findKey(key);
        if (it != myData.end())
            return componentsAsInts(*it);
    } catch (...) {
    }
    return {};
}

RkRational RkExiv2ExifData::readRational(const char* key) const
{
    try {
        const auto it = findKey(key);
        if (it == myData.end() || it->count() == 0)
            return RkRational(0, 1);
        if (it->typeId() != Exiv2::unsignedRational && it->typeId() != Exiv2::signedRational)
            return RkRational(0, 1);
        if (!it->value().ok() || it->toString().empty())
            return RkRational(0, 1);
        const Exiv2::Rational r = it->toRational(0);
        return RkRational(r.first, r.second);
    } catch (...) {
        return RkRational(0, 1);
    }
}

QDateTime RkExiv2ExifData::dateTime(const char* key) const
{
    const auto it = findKey(key);
    if (it == myData.end())
        return QDateTime();
    QString text = QString::fromUtf8(it->toString().c_str());
    const int zone = text.indexOf(QLatin1Char('Z'));
    if (zone >= 0)
        text.truncate(zone);
    return QDateTime::fromString(text, Qt::ISODate);
}

double RkExiv2ExifData::getGPSArc(const char* valueKey, const char* referenceKey) const
{
    try {
        const QString reference = readString(referenceKey);
        if (reference.isEmpty())
            return InvalidCoordinate;
        const auto it = findKey(valueKey);
        if (it == myData.end() || it->count() != 3)
            return InvalidCoordinate;
        const Exiv2::Rational d = it->toRational(0);
        if (d.second == 0)
            return InvalidCoordinate;
        double degrees = double(d.first) / d.second;
        const Exiv2::Rational m = it->toRational(1);
        if (m.second == 0)
            return InvalidCoordinate;
        double minutes = double(m.first) / m.second;
        const Exiv2::Rational s = it->toRational(2);
        double seconds = 0.0;
        if (s.first != 0) {
            if (s.second == 0)
                return InvalidCoordinate;
            seconds = double(s.first) / s.second;
        } else {
            const double whole = std::trunc(minutes);
            seconds = (minutes - whole) * 60.0;
            minutes = whole;
        }
        if (reference.startsWith(QLatin1Char('S')) || reference.startsWith(QLatin1Char('W'))) {
            degrees = -degrees;
            minutes = -minutes;
            seconds = -seconds;
        }
        return degrees + minutes / 60.0 + seconds / 3600.0;
    } catch (const Exiv2::AnyError& error) {
        qWarning() << "Cannot get Exif GPS tag using Exiv2 due to error : " << error.what();
        return InvalidCoordinate;
    }
}

RkGeoPosition RkExiv2ExifData::geoPosition() const
{
    const double longitude = getGPSArc(LongitudeKey, LongitudeRefKey);
    const double latitude = getGPSArc(LatitudeKey, LatitudeRefKey);
    return RkGeoPosition(latitude, longitude);
}

bool RkExiv2ExifData::isAdobeRGB() const
{
    return readString(InteroperabilityKey) == QLatin1String("R03");
}

void RkExiv2ExifData::readIccData(QByteArray& buffer) const
{
    const auto it = findKey(IccProfileKey);
    if (it == myData.end() || it->size() <= 0)
        return;
    buffer.resize(qsizetype(it->size()));
    it->copy(reinterpret_cast<Exiv2::byte*>(buffer.data()), Exiv2::littleEndian);
}

bool RkExiv2ExifData::extractThumbnailData(QByteArray& bytes) const
{
    try {
        Exiv2::ExifThumbC thumb(myData);
        const Exiv2::DataBuf buffer = thumb.copy();
        bytes = QByteArray(reinterpret_cast<const char*>(buffer.pData_), qsizetype(buffer.size_));
        return buffer.size_ > 0;
    } catch (const Exiv2::AnyError& error) {
        describeError(QStringLiteral("bool RkExiv2ExifData::extractThumbnailData(QByteArray&) const"), error);
        bytes.clear();
        return false;
    }
}

QImage RkExiv2ExifData::thumbnail() const
{
    QByteArray bytes;
    if (!extractThumbnailData(bytes))
        return QImage();
    return QImage::fromData(bytes);
}

RkFacePositions RkExiv2ExifData::facePositions(const QSize& imageSize) const
{
    const RkFacePositions fuji = facesFujifilm(imageSize);
    return fuji.isEmpty() ? facesCanon() : fuji;
}

RkFacePositions RkExiv2ExifData::facesCanon() const
{
    const QList<int> values = readIntList(CanonFaceKey);
    if (values.size() != 78 || values.at(0) != 156 || values.at(1) != 35)
        return RkFacePositions();
    int count = values.at(2);
    if (count == 0)
        return RkFacePositions();
    const int width = values.at(3);
    const int height = values.at(4);
    if (width < 0 || height < 0)
        return RkFacePositions();
    count = std::min(count, 8);
    QList<QPoint> centers;
    QList<RkFaceDetectionEngineType> engines;
    for (int i = 0; i < count; ++i) {
        centers.append(QPoint(width / 2 + 65536 - values.at(8 + 2 * i), height / 2 + 65536 - values.at(9 + 2 * i)));
        engines.append(faceDetectionEngineExifCanon);
    }
    return RkFacePositions(QSize(width, height), centers, engines);
}

RkFacePositions RkExiv2ExifData::facesFujifilm(const QSize& imageSize) const
{
    const int count = readInt(FujifilmFaceCountKey);
    if (count <= 0)
        return RkFacePositions();
    const QList<int> values = readIntList(FujifilmFaceRectsKey);
    if (qint64(values.size()) != 4 * qint64(count))
        return RkFacePositions();
    QList<QRect> rects;
    QList<RkFaceDetectionEngineType> engines;
    for (int i = 0; i < count; ++i) {
        rects.append(QRect(QPoint(values.at(4 * i), values.at(4 * i + 1)),
                           QPoint(values.at(4 * i + 2), values.at(4 * i + 3))));
        engines.append(faceDetectionEngineExifFuji);
    }
    return RkFacePositions(imageSize, rects, engines);
}

QHash<QString, QString> RkExiv2ExifData::allData() const
{
    return entriesAsText(myData);
}

QStringList RkExiv2ExifData::debugOutput() const
{
    return entriesAsDebugLines(myData, QStringLiteral("EXIF"));
}

void RkExiv2ExifData::clearAllColorProfileData()
{
    static const char* const keys[] = {"Exif.Canon.ColorSpace",         "Exif.Canon.ColorData",
                                       "Exif.Canon.MeasuredColor",      "Exif.Image.InterColorProfile",
                                       "Exif.Image.PrimaryChromaticities", "Exif.Image.WhitePoint",
                                       "Exif.Image.YCbCrCoefficients",  "Exif.Photo.ColorSpace",
                                       "Exif.Iop.InteroperabilityIndex"};
    for (const char* key : keys) {
        try {
            Exiv2::ExifData::iterator it = myData.findKey(Exiv2::ExifKey(key));
            if (it != myData.end())
                myData.erase(it);
        } catch (const Exiv2::AnyError&) {
        }
    }
}
