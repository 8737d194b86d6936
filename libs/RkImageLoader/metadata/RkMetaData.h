#pragma once

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QSharedDataPointer>
#include <QVariant>

#include "RkImageOption.h"
#include "RkMetaDataImpl.h"

// The metadata of one image file as a value that is cheap to copy: the size
// of the stored pixels, the file's Exiv2 metadata, its embedded thumbnail and
// the capture time. Copies share the data until one of them changes.
class RKIMAGELOADER_EXPORT RkMetaData
{
public:
    RkMetaData();
    RkMetaData(const QFileInfo& file, const QByteArray& bytes);
    explicit RkMetaData(const QFileInfo& file);
    explicit RkMetaData(const QMap<QString, QVariant>& values);
    RkMetaData(const RkMetaData& other);
    RkMetaData(RkMetaData&& other) noexcept;
    RkMetaData& operator=(const RkMetaData& other);
    RkMetaData& operator=(RkMetaData&& other) noexcept;
    virtual ~RkMetaData();

    QString read(const RkMetaDataField& field) const;
    void write(const RkMetaDataField& field, const QString& text);

    QSize unrotatedSize() const { return d->myUnrotatedSize; }
    void forceSetSize(const QSize& size);
    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime& dateTime);
    RkGeoPosition geoPosition() const { return d->myWrapper.geoPosition(); }
    void setGeoPosition(const RkGeoPosition& position);
    RkImageOrientation imageOrientation() const { return d->myWrapper.imageOrientation(); }
    void setImageOrientation(RkImageOrientation orientation);
    void rotate(bool clockwise);
    bool imageIsTiltedByMetadata() const { return d->myWrapper.imageIsTiltedByMetadata(); }
    double digitalZoomRatio() const { return d->myWrapper.digitalZoomRatio(); }
    void setDigitalZoomRatio(double ratio);
    int adobeRating() const { return d->myWrapper.adobeRating(); }
    void setAdobeRating(int stars);
    int veboRating() const { return d->myWrapper.veboRating(); }
    void setVeboRating(int stars);
    int veboStaticScore() const { return d->myWrapper.veboStaticScore(); }
    void setVeboStaticScore(int score);
    int veboDynamicScore() const { return d->myWrapper.veboDynamicScore(); }
    void setVeboDynamicScore(int score);
    bool flashUsed() const { return d->myWrapper.flashUsed(); }
    void setFlashUsed(bool used);
    bool redEyeCorrectionUsed() const { return d->myWrapper.redEyeCorrectionUsed(); }
    void setRedEyeCorrectionUsed(bool used);
    bool aboProhibited() const { return d->myWrapper.aboProhibited(); }
    void setABOProhibited(bool prohibited);
    QString aboProhibitedBy() const { return d->myWrapper.aboProhibitedBy(); }
    void setABOProhibitedBy(const QString& who);
    bool ratingForResolutionOnly() const { return d->myWrapper.ratingForResolutionOnly(); }
    void setRatingForResolutionOnly(bool only);
    bool isFilmStrip() const { return d->myWrapper.isFilmStrip(); }
    void setIsFilmStrip(bool filmStrip);
    QString vaultiqsPhotoId() const { return d->myWrapper.vaultiqsPhotoId(); }
    QDateTime vaultiqsExportDate() const { return d->myWrapper.vaultiqsExportDate(); }
    bool hasIccData() const { return d->myWrapper.hasIccData(); }
    QByteArray iccData() const { return d->myWrapper.iccData(); }
    void setIccData(const QByteArray& bytes);
    bool isAdobeRGB() const { return d->myWrapper.isAdobeRGB(); }
    RkFacePositions facePositions() const { return d->myWrapper.facePositions(); }
    RkFacePositions regionFacePositions() const { return d->myWrapper.regionFacePositions(); }
    QSize regionImageSize() const { return d->myWrapper.regionImageSize(); }
    int numberOfRegions() const { return d->myWrapper.numberOfRegions(); }
    bool updateFaces(const QSize& imageSize, const RkFacePositions& faces);
    bool removeFaceRegions();
    QHash<QString, QString> allData() const { return d->myWrapper.allData(); }

    QImage thumbnail(RkImageOption option) const;
    void setThumbnail(const QImage& image);
    void writeThumbnail(const QByteArray& jpegBytes);
    void eraseThumbnail();

    bool save(const QFileInfo& file) const;
    bool save(QBuffer* buffer) const;

    // The rectangle of a thumbnail without its dark bars; null when a row or
    // column of content cannot be found.
    static QRect contentRect(const QImage& thumbnail);

private:
    void fill(const QFileInfo& file, const QByteArray* bytes);

    QSharedDataPointer<RkMetaDataImpl> d;
};
