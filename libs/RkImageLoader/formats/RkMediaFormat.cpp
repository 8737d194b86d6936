#include "RkMediaFormat.h"

#include <QDebug>
#include <QRegularExpression>
#include <QUuid>

#include "RkImageLoaderConfig.h"

namespace {

constexpr qint64 VIDEO_FORMATS[] = {MEDIA_FORMAT_MOD, MEDIA_FORMAT_MPG, MEDIA_FORMAT_WMV, MEDIA_FORMAT_MP4,
                                    MEDIA_FORMAT_MOV, MEDIA_FORMAT_M4V, MEDIA_FORMAT_MTS, MEDIA_FORMAT_AVI,
                                    MEDIA_FORMAT_3GP, MEDIA_FORMAT_VRO, MEDIA_FORMAT_VOB, MEDIA_FORMAT_MKV,
                                    MEDIA_FORMAT_OGG};
constexpr qint64 RAW_FORMATS[] = {MEDIA_FORMAT_CRW, MEDIA_FORMAT_CR2, MEDIA_FORMAT_ARW, MEDIA_FORMAT_NEF,
                                  MEDIA_FORMAT_RAF, MEDIA_FORMAT_DNG, MEDIA_FORMAT_RW2};
constexpr qint64 BITMAP_FORMATS[] = {MEDIA_FORMAT_BMP, MEDIA_FORMAT_WEBP, MEDIA_FORMAT_GIF, MEDIA_FORMAT_HDP,
                                     MEDIA_FORMAT_ICO, MEDIA_FORMAT_J2K, MEDIA_FORMAT_JPC, MEDIA_FORMAT_JPEG,
                                     MEDIA_FORMAT_MNG, MEDIA_FORMAT_PGM, MEDIA_FORMAT_PNG, MEDIA_FORMAT_TIFF,
                                     MEDIA_FORMAT_XBM, MEDIA_FORMAT_XPM, MEDIA_FORMAT_HEIC, MEDIA_FORMAT_PSD};

template <size_t N>
bool isOneOf(qint64 value, const qint64 (&set)[N])
{
    for (qint64 v : set)
        if (v == value)
            return true;
    return false;
}

} // namespace

RkMediaFormat::RkMediaFormat(const QString& extensions) : RkEnumWrapper(MEDIA_FORMAT_UNKNOWN)
{
    myValue = fromFileExtension(extensions);
}

RkMediaFormat::RkMediaFormat(const QByteArray& extensions) : RkMediaFormat(QString::fromUtf8(extensions)) {}

RkMediaFormat::RkMediaFormat(const QFileInfo& file) : RkEnumWrapper(MEDIA_FORMAT_UNKNOWN)
{
    // The text after the last dot; QFileInfo::suffix() is exactly that.
    myValue = fromFileExtension(file.suffix());
}

void RkMediaFormat::fillTable(Table* table) const
{
    const struct {
        const char* keyword;
        RkMediaFormatEnum value;
    } rows[] = {
        {"bmp", MEDIA_FORMAT_BMP},   {"gif", MEDIA_FORMAT_GIF},   {"hdp", MEDIA_FORMAT_HDP},
        {"ico", MEDIA_FORMAT_ICO},   {"j2k", MEDIA_FORMAT_J2K},   {"jp2", MEDIA_FORMAT_J2K},
        {"jpc", MEDIA_FORMAT_JPC},   {"jpg", MEDIA_FORMAT_JPEG},  {"jpeg", MEDIA_FORMAT_JPEG},
        {"mng", MEDIA_FORMAT_MNG},   {"pgm", MEDIA_FORMAT_PGM},   {"png", MEDIA_FORMAT_PNG},
        {"svg", MEDIA_FORMAT_SVG},   {"svgz", MEDIA_FORMAT_SVG},  {"tiff", MEDIA_FORMAT_TIFF},
        {"tif", MEDIA_FORMAT_TIFF},  {"xbm", MEDIA_FORMAT_XBM},   {"xpm", MEDIA_FORMAT_XPM},
        {"webp", MEDIA_FORMAT_WEBP}, {"avi", MEDIA_FORMAT_AVI},   {"3gp", MEDIA_FORMAT_3GP},
        {"mpg", MEDIA_FORMAT_MPG},   {"wmv", MEDIA_FORMAT_WMV},   {"mp4", MEDIA_FORMAT_MP4},
        {"mov", MEDIA_FORMAT_MOV},   {"mod", MEDIA_FORMAT_MOD},   {"m4v", MEDIA_FORMAT_M4V},
        {"mts", MEDIA_FORMAT_MTS},   {"vro", MEDIA_FORMAT_VRO},   {"vob", MEDIA_FORMAT_VOB},
        {"crw", MEDIA_FORMAT_CRW},   {"cr2", MEDIA_FORMAT_CR2},   {"arw", MEDIA_FORMAT_ARW},
        {"nef", MEDIA_FORMAT_NEF},   {"raf", MEDIA_FORMAT_RAF},   {"dng", MEDIA_FORMAT_DNG},
        {"rw2", MEDIA_FORMAT_RW2},   {"mkv", MEDIA_FORMAT_MKV},   {"ogg", MEDIA_FORMAT_OGG},
        {"mpeg", MEDIA_FORMAT_MP4},  {"heic", MEDIA_FORMAT_HEIC}, {"heif", MEDIA_FORMAT_HEIC},
        {"psd", MEDIA_FORMAT_PSD},   {"quicktime", MEDIA_FORMAT_MOV},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.keyword), row.value);
    table->myDefaultEnum = MEDIA_FORMAT_UNKNOWN;
}

RkMediaFormatEnum RkMediaFormat::fromFileExtension(const QString& text) const
{
    QString rest = text;
    rest.remove(STR_ANY_FILENAME);
    const RkMediaFormatEnum result = enumToStringTable()->decodeCSV(rest);
    if (result == MEDIA_FORMAT_UNKNOWN)
        qWarning().noquote() << QStringLiteral("RkMediaFormat no RkMediaFormat for ") + text;
    return result;
}

RkMediaFormat RkMediaFormat::fromMimeType(const QString& mimeType, const RkMediaFormat& imageDefault,
                                          const RkMediaFormat& videoDefault)
{
    const qsizetype slash = mimeType.indexOf(QLatin1Char('/'));
    const QString subtype = slash < 0 ? mimeType : mimeType.mid(slash + 1);
    RkMediaFormat result(subtype);
    if (result.fileFormatEnum() != MEDIA_FORMAT_UNKNOWN)
        return result;
    const QString type = slash < 0 ? mimeType : mimeType.left(slash);
    if (type == QLatin1String("image"))
        return imageDefault;
    if (type == QLatin1String("video"))
        return videoDefault;
    return RkMediaFormat();
}

bool RkMediaFormat::isVideo() const
{
    return isOneOf(myValue, VIDEO_FORMATS);
}

bool RkMediaFormat::isRaw() const
{
    return isOneOf(myValue, RAW_FORMATS);
}

bool RkMediaFormat::isBitmap() const
{
    return isOneOf(myValue, BITMAP_FORMATS) || isRaw();
}

bool RkMediaFormat::canHandleMetadata() const
{
    return myValue == MEDIA_FORMAT_J2K || myValue == MEDIA_FORMAT_JPEG || myValue == MEDIA_FORMAT_PNG
           || myValue == MEDIA_FORMAT_TIFF;
}

bool RkMediaFormat::supportsSoftRotate() const
{
    return myValue == MEDIA_FORMAT_JPEG || myValue == MEDIA_FORMAT_PNG;
}

bool RkMediaFormat::preferFastCopy() const
{
    return isVideo() || isRaw() || (myValue & MEDIA_FORMAT_HEIC) != 0;
}

bool RkMediaFormat::mustConvertVideo() const
{
    return isVideo() && myValue != MEDIA_FORMAT_MP4 && myValue != MEDIA_FORMAT_MOV;
}

bool RkMediaFormat::exiv2Supported() const
{
    return (myValue & (MEDIA_FORMAT_TIFF | MEDIA_FORMAT_HEIC)) == 0;
}

RkMediaFormatAlphaChannelEnum RkMediaFormat::supportedAlphaCannel() const
{
    switch (myValue) {
    case MEDIA_FORMAT_BMP:
    case MEDIA_FORMAT_ICO:
    case MEDIA_FORMAT_JPEG:
    case MEDIA_FORMAT_XBM:
    case MEDIA_FORMAT_MOD:
    case MEDIA_FORMAT_MPG:
    case MEDIA_FORMAT_AVI:
    case MEDIA_FORMAT_3GP:
    case MEDIA_FORMAT_VRO:
    case MEDIA_FORMAT_VOB:
    case MEDIA_FORMAT_MKV:
    case MEDIA_FORMAT_OGG:
        return ALPHA_CHANNEL_NONE;
    case MEDIA_FORMAT_GIF:
    case MEDIA_FORMAT_XPM:
        return ALPHA_CHANNEL_BINARY;
    case MEDIA_FORMAT_WEBP:
    case MEDIA_FORMAT_HDP:
    case MEDIA_FORMAT_J2K:
    case MEDIA_FORMAT_MNG:
    case MEDIA_FORMAT_PNG:
    case MEDIA_FORMAT_TIFF:
    case MEDIA_FORMAT_SVG:
        return ALPHA_CHANNEL_FULL;
    default:
        return ALPHA_CHANNEL_UNKNOWN;
    }
}

bool RkMediaFormat::isAlphaChannelAsGoodAs(RkMediaFormatAlphaChannelEnum level) const
{
    return supportedAlphaCannel() >= level;
}

bool RkMediaFormat::isAlphaChannelAsGoodAs(const RkMediaFormat& other) const
{
    return isAlphaChannelAsGoodAs(other.supportedAlphaCannel());
}

int RkMediaFormat::priority() const
{
    switch (myValue) {
    case MEDIA_FORMAT_PNG:
        return 1;
    case MEDIA_FORMAT_JPEG:
        return 2;
    case MEDIA_FORMAT_SVG:
        return 3;
    default:
        return 4;
    }
}

RkMediaFormat RkMediaFormat::preferredSaveFormat() const
{
    if (isBitmap())
        return isAlphaChannelAsGoodAs(ALPHA_CHANNEL_BINARY) ? RkMediaFormat(MEDIA_FORMAT_PNG)
                                                            : RkMediaFormat(MEDIA_FORMAT_JPEG);
    return *this;
}

RkMediaFormatEncoderOptionEnum RkMediaFormat::preferredEncoderOptionEnum() const
{
    return (myValue == MEDIA_FORMAT_JPEG || myValue == MEDIA_FORMAT_PNG) ? ENCODER_OPTION_QUALITY
                                                                         : ENCODER_OPTION_NONE;
}

int RkMediaFormat::preferredEncoderQuality() const
{
    if (myValue == MEDIA_FORMAT_JPEG)
        return RkImageLoaderConfig::instance()->jpgQuality();
    if (myValue == MEDIA_FORMAT_PNG)
        return 50;
    return 100;
}

int RkMediaFormat::preferredEncoderCompression() const
{
    return myValue == MEDIA_FORMAT_PNG ? 9 : 0;
}

QString RkMediaFormat::toUti() const
{
    switch (myValue) {
    case MEDIA_FORMAT_GIF:
        return QStringLiteral("com.compuserve.gif");
    case MEDIA_FORMAT_JPEG:
        return QStringLiteral("public.jpeg");
    case MEDIA_FORMAT_PNG:
        return QStringLiteral("public.png");
    case MEDIA_FORMAT_TIFF:
        return QStringLiteral("public.tiff");
    default:
        return QStringLiteral("public.image");
    }
}

QString RkMediaFormat::defaultExtension() const
{
    return encode();
}

QStringList RkMediaFormat::fileExtensions() const
{
    return enumToStringTable()->allPossibleKeywords(myValue);
}

bool RkMediaFormat::isValidExtension(const QString& extension) const
{
    return fileExtensions().contains(extension, Qt::CaseInsensitive);
}

QSet<QString> RkMediaFormat::fileExtensionFilters() const
{
    QSet<QString> filters;
    for (const QString& extension : fileExtensions())
        filters.insert(STR_ANY_FILENAME + extension);
    return filters;
}

QString RkMediaFormat::fileExtensionFilterEntry() const
{
    const QSet<QString> filters = fileExtensionFilters();
    return QStringLiteral("%1 (%2)").arg(description(), QStringList(filters.begin(), filters.end()).join(QLatin1Char(' ')));
}

QString RkMediaFormat::createFilename(const QString& baseName, const QString& wantedExtension) const
{
    static const QRegularExpression forbidden(QStringLiteral("[<?:~\\\\\"'`*|/>]"));
    QString name = baseName;
    if (name.size() <= 200)
        name.replace(forbidden, QStringLiteral("_"));
    else
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QStringList extensions = fileExtensions();
    if (extensions.isEmpty())
        return name;
    if (isValidExtension(wantedExtension))
        return QStringLiteral("%1.%2").arg(name, wantedExtension);
    return QStringLiteral("%1.%2").arg(name, extensions.first());
}

QString RkMediaFormat::shortDescription() const
{
    switch (myValue) {
    case MEDIA_FORMAT_BMP:
        return tr("BMP - Windows Bitmap");
    case MEDIA_FORMAT_WEBP:
        return tr("WebP");
    case MEDIA_FORMAT_GIF:
        return tr("GIF - Graphics Interchange Format");
    case MEDIA_FORMAT_ICO:
        return tr("ICO - Windows Icon Datei");
    case MEDIA_FORMAT_JPEG:
        return tr("JPEG - Joint Photographics Experts Group");
    case MEDIA_FORMAT_PNG:
        return tr("PNG - Portable Network Graphics");
    case MEDIA_FORMAT_TIFF:
        return tr("TIFF - Tagged Image File Format");
    case MEDIA_FORMAT_SVG:
        return tr("SVG - Scalable Vector Graphics");
    case MEDIA_FORMAT_HEIC:
        return tr("HEIC - High Efficiency Image Coding");
    default: {
        const QStringList extensions = fileExtensions();
        return tr("%1-Format").arg(extensions.isEmpty() ? QString() : extensions.first());
    }
    }
}

QString RkMediaFormat::describeSuperFormat() const
{
    if (isBitmap())
        return tr("Bitmap");
    if (isSVG())
        return tr("Vektorformat");
    if (isVideo())
        return tr("Video");
    return QString();
}

QString RkMediaFormat::describeTransparency() const
{
    switch (supportedAlphaCannel()) {
    case ALPHA_CHANNEL_BINARY:
        return tr(" mit binärer Transparenz");
    case ALPHA_CHANNEL_FULL:
        return tr(" mit Transparenzen");
    default:
        return QString();
    }
}

QString RkMediaFormat::description() const
{
    const QString kind = describeSuperFormat() + describeTransparency();
    if (kind.isEmpty())
        return shortDescription();
    return QStringLiteral("%1 (%2)").arg(shortDescription(), kind);
}
