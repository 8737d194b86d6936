#include "RkVideoDecoderDummy.h"

#include <QFont>
#include <QPainter>

RkMediaFormatList RkVideoDecoderDummy::supportedVideoFileFormats() const
{
    return RkMediaFormatList(QList<QString>{"avi", "mpg", "wmv"});
}

QFont RkVideoDecoderDummy::placeholderFont(const QSize& pictureSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pictureSize.width() * 26 / 300);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}

QImage RkVideoDecoderDummy::decode(const RkMediaDescriptor& descriptor, const QSize& size) const
{
    const QSize pictureSize = size.width() < 0 || size.height() < 0 ? QSize(640, 480) : size;
    QImage picture(pictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(Qt::yellow));
    QPainter painter(&picture);
    painter.setFont(placeholderFont(pictureSize));
    painter.setPen(QColor(Qt::darkBlue));
    painter.drawText(picture.rect(), Qt::AlignCenter,
                     QStringLiteral("Video Datei:\n%1\n\nFrame Nummer:\n%2")
                         .arg(descriptor.fileName(), QString::number(descriptor.frameIndex().frame())));
    painter.end();
    return picture;
}

RkMetaData RkVideoDecoderDummy::metaData(const RkMediaDescriptor& descriptor) const
{
    RkMetaData result;
    result.forceSetSize(QSize(300, 300));
    result.setPictureTaken(QDateTime::currentDateTime());
    result.write(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION),
                 QString::number(descriptor.frameIndex().frame()));
    result.write(RkMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), descriptor.absoluteFilePath());
    return result;
}
