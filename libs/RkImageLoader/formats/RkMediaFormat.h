#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include "RkEnumWrapper.h"
#include "RkImageLoaderExport.h"
#include "RkMediaFormatEnum.h"

// The wildcard prefix of a file-dialog pattern.
inline const QString STR_ANY_FILENAME = QStringLiteral("*.");

// The file format of a photo, vector graphic or video, named by its file
// extensions; decides how a file is treated, saved and offered in dialogs.
class RKIMAGELOADER_EXPORT RkMediaFormat : public RkEnumWrapper<RkMediaFormatEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkMediaFormat)

public:
    RkMediaFormat(RkMediaFormatEnum value = MEDIA_FORMAT_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkMediaFormat(const QString& extensions);
    explicit RkMediaFormat(const QByteArray& extensions);
    explicit RkMediaFormat(const QFileInfo& file);

    void fillTable(Table* table) const override;

    // "*." removed, split at ",", each part looked up; unknown parts are 0.
    RkMediaFormatEnum fromFileExtension(const QString& text) const;
    static RkMediaFormat fromMimeType(const QString& mimeType, const RkMediaFormat& imageDefault,
                                      const RkMediaFormat& videoDefault);
    RkMediaFormatEnum fileFormatEnum() const { return myValue; }

    bool isVideo() const;
    bool isRaw() const;
    bool isBitmap() const;
    bool isSVG() const { return myValue == MEDIA_FORMAT_SVG; }
    bool canHandleMetadata() const;
    bool supportsSoftRotate() const;
    bool preferFastCopy() const;
    bool mustConvertVideo() const;
    bool exiv2Supported() const;
    RkMediaFormatAlphaChannelEnum supportedAlphaCannel() const;
    bool isAlphaChannelAsGoodAs(RkMediaFormatAlphaChannelEnum level) const;
    bool isAlphaChannelAsGoodAs(const RkMediaFormat& other) const;

    int priority() const;
    RkMediaFormat preferredSaveFormat() const;
    RkMediaFormatEncoderOptionEnum preferredEncoderOptionEnum() const;
    int preferredEncoderQuality() const;
    int preferredEncoderCompression() const;
    QString toUti() const;

    QString defaultExtension() const;
    QStringList fileExtensions() const;
    bool isValidExtension(const QString& extension) const;
    QSet<QString> fileExtensionFilters() const;
    QString fileExtensionFilterEntry() const;
    QString createFilename(const QString& baseName, const QString& wantedExtension) const;

    QString shortDescription() const;
    QString describeSuperFormat() const;
    QString describeTransparency() const;
    QString description() const;
};

inline size_t qHash(const RkMediaFormat& format, size_t seed = 0)
{
    return qHash(static_cast<qint64>(format.fileFormatEnum()), seed);
}
