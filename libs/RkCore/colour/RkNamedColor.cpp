#include "RkNamedColor.h"

#include <QBuffer>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

RkNamedColor::RkNamedColor(const QColor& color, const QString& name) : myName(name), myColor(color) {}

RkNamedColor::RkNamedColor(const QColor& color) : myName(color.name()), myColor(color) {}

bool RkNamedColor::operator<(const RkNamedColor& other) const
{
    return myColor.rgba() < other.myColor.rgba();
}

bool RkNamedColor::operator==(const RkNamedColor& other) const
{
    return myColor == other.myColor && myName == other.myName;
}

QImage RkNamedColor::drawColorPreview(const QColor& color, const QSize& imageSize, const QSize& squareSize)
{
    QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.setPen(QPen(color));
    painter.drawRect(QRect(QPoint(0, 1), squareSize));
    painter.end();
    return image;
}

QString RkNamedColor::base64EncodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    buffer.close();
    return QString::fromLatin1(bytes.toBase64());
}

QString RkNamedColor::renderColorPreviewHTML(const QColor& color)
{
    // One entry for the whole process; compared and replaced under one lock,
    // so that every caller gets the text of its own colour.
    static QMutex theMutex;
    static QColor theCachedColor;
    static QString theCachedText;
    QMutexLocker lock(&theMutex);
    if (theCachedColor.isValid() && theCachedColor == color)
        return theCachedText;
    constexpr int width = 14;
    constexpr int height = 25;
    const QImage swatch = drawColorPreview(color, QSize(width, height), QSize(12, 12));
    const QString format = QStringLiteral("png");
    const QString address = QStringLiteral("data:image/%1;base64, %2").arg(format, base64EncodedImage(swatch, "png"));
    theCachedText = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" align=\"middle\" >")
                        .arg(address)
                        .arg(width)
                        .arg(height);
    theCachedColor = color;
    return theCachedText;
}
