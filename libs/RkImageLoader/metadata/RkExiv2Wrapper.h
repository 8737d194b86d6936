#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSharedDataPointer>
#include <QSize>
#include <QStringList>

#include "RkFacePositions.h"
#include "RkGeoPosition.h"
#include "RkImageLoaderExport.h"
#include "RkImageOrientation.h"
#include "RkMetaDataField.h"

class RkExiv2WrapperImpl;

// The metadata of one photo file or of photo bytes, read once through Exiv2
// into copies of its EXIF, IPTC, XMP and ICC blocks and written back on save.
// A value: copies share the data until one of them changes. Exiv2's own types
// stay in the implementation.
class RKIMAGELOADER_EXPORT RkExiv2Wrapper
{
public:
    RkExiv2Wrapper();
    explicit RkExiv2Wrapper(const QString& path);
    explicit RkExiv2Wrapper(const QFileInfo& file);
    explicit RkExiv2Wrapper(const QByteArray& bytes);
    RkExiv2Wrapper(const RkExiv2Wrapper& other);
    RkExiv2Wrapper(RkExiv2Wrapper&& other) noexcept;
    RkExiv2Wrapper& operator=(const RkExiv2Wrapper& other);
    RkExiv2Wrapper& operator=(RkExiv2Wrapper&& other) noexcept;
    virtual ~RkExiv2Wrapper();

    // Registers the program's XMP namespace and prepares Exiv2's XMP parser for
    // threads; runs once per process, whichever class needs XMP first.
    static void initializeExiv2();
    static QString copyright();

    bool save(const QFileInfo& file) const;
    bool save(QBuffer* buffer) const;
    QSize unrotatedSize() const;

    virtual QString read(const RkMetaDataField& field) const;
    virtual void write(const RkMetaDataField& field, const QString& value);
    virtual bool flashUsed() const;
    virtual void setFlashUsed(bool used);
    virtual bool redEyeCorrectionUsed() const;
    virtual void setRedEyeCorrectionUsed(bool used);

    QDateTime pictureTaken() const;
    void setPictureTaken(const QDateTime& dateTime);
    RkGeoPosition geoPosition() const;
    void setGeoPosition(const RkGeoPosition& position);
    double digitalZoomRatio() const;
    void setDigitalZoomRatio(double ratio);
    RkImageOrientation imageOrientation() const;
    void setImageOrientation(RkImageOrientation orientation);
    void rotate(bool clockwise);
    bool imageIsTiltedByMetadata() const;

    int adobeRating() const;
    void setAdobeRating(int stars);
    int veboRating() const;
    void setVeboRating(int stars);
    int veboStaticScore() const;
    void setVeboStaticScore(int score);
    int veboDynamicScore() const;
    void setVeboDynamicScore(int score);
    bool aboProhibited() const;
    void setABOProhibited(bool prohibited);
    QString aboProhibitedBy() const;
    void setABOProhibitedBy(const QString& who);
    bool ratingForResolutionOnly() const;
    void setRatingForResolutionOnly(bool only);
    bool isFilmStrip() const;
    void setIsFilmStrip(bool filmStrip);
    QString vaultiqsPhotoId() const;
    QDateTime vaultiqsExportDate() const;

    QByteArray iccData() const;
    void setIccData(const QByteArray& bytes);
    bool hasIccData() const;
    bool isAdobeRGB() const;

    QImage thumbnail() const;
    bool extractThumbnailData(QByteArray& bytes) const;
    void writeThumbnail(const QByteArray& jpegBytes);
    void eraseThumbnail();

    RkFacePositions facePositions() const;
    RkFacePositions regionFacePositions() const;
    QSize regionImageSize() const;
    int numberOfRegions() const;
    bool updateFaces(const QSize& imageSize, const RkFacePositions& faces);
    bool removeFaceRegions();
    void writeXmpData(const QFileInfo& file);

    QHash<QString, QString> allData() const;
    QStringList debugOutput() const;

    static int toMicrosoftPercent(int stars);

private:
    QSharedDataPointer<RkExiv2WrapperImpl> d;
};
