#include "RkSpiralConfig.h"

#include <QDir>
#include <QPainter>
#include <QTransform>

#include "RkDirectoryConfig.h"
#include "RkProductFileName.h"
#include "RkSkinBackgroundColor.h"
#include "RkXMLParser.h"

namespace {
// The skin colour with which a hook image was last drawn, common to all.
QColor& rememberedHookColor()
{
    static QColor theColor;
    return theColor;
}
} // namespace

RkSpiralConfig::RkSpiralConfig(const QDomElement& element)
{
    mySpiralCount = RkXMLParser::intAttribute(element, QStringLiteral("count"), 0);
    myHookWidth = RkXMLParser::intAttribute(element, QStringLiteral("hookWidth"), 0);
    myHookHeight = RkXMLParser::intAttribute(element, QStringLiteral("hookHeight"), 0);
    myLoopHeight = RkXMLParser::intAttribute(element, QStringLiteral("loopHeight"), 150);
    myLoopWidth = RkXMLParser::intAttribute(element, QStringLiteral("loopWidth"), 54);
    myLoopDistance = RkXMLParser::intAttribute(element, QStringLiteral("loopDistance"), 30);
    myLoopImageName = RkXMLParser::attribute(element, QStringLiteral("variant"),
                                             QStringLiteral("spiralbinding-one-loop-vertical.png"), true);
    const QDomElement loopImages = element.firstChildElement(QStringLiteral("loopImages"));
    for (QDomElement image = loopImages.firstChildElement(QStringLiteral("loopImage")); !image.isNull();
         image = image.nextSiblingElement(QStringLiteral("loopImage"))) {
        const QString color = RkXMLParser::attribute(image, QStringLiteral("variant"), QString(), true);
        const QString path = RkXMLParser::attribute(image, QStringLiteral("imagePath"), QString(), true);
        if (!color.isEmpty() && !path.isEmpty())
            myLoopImagesByColor.insert(color, path);
    }
}

bool RkSpiralConfig::operator==(const RkSpiralConfig& other) const
{
    return mySpiralCount == other.mySpiralCount && myHookWidth == other.myHookWidth
        && myHookHeight == other.myHookHeight;
}

void RkSpiralConfig::setSpiralColor(const QString& color)
{
    const auto it = myLoopImagesByColor.constFind(color);
    if (it != myLoopImagesByColor.constEnd())
        myLoopImageName = it.value();
}

QSize RkSpiralConfig::spiralSize(Qt::Orientation orientation) const
{
    const int length = mySpiralCount * myLoopWidth + (mySpiralCount - 1) * myLoopDistance;
    switch (orientation) {
    case Qt::Horizontal:
        return QSize(length, myLoopHeight);
    case Qt::Vertical:
        return QSize(myLoopHeight, length);
    default:
        return QSize(-1, -1);
    }
}

QImage RkSpiralConfig::bindingLoopImage() const
{
    if (!myLoopImage.isNull())
        return myLoopImage;
    const QDir folder = RkDirectoryConfig::instance()->vurerOdeThumbnailsDirectory(false);
    const QString path = RkProductFileName::pathInFolder(myLoopImageName, folder);
    if (path.isEmpty())
        return QImage();
    const QImage loaded(path);
    if (!loaded.isNull())
        myLoopImage = loaded.scaled(myLoopWidth, myLoopHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return myLoopImage;
}

QImage RkSpiralConfig::spiralBindingLoopHorizontal(int loops) const
{
    const QImage loop = bindingLoopImage();
    const int w = loop.width();
    const int h = loop.height();
    const int width = loops * w + (loops - 1) * myLoopWidth;
    if (width <= 0 || h <= 0)
        return QImage();
    QImage strip(width, h, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    const int gapStart = int(width * 0.5 - myHookWidth * 0.5);
    const int gapEnd = int(myHookWidth * 0.5 + width * 0.5);
    QPainter painter(&strip);
    for (int i = 0; i < loops; ++i) {
        const int x = i * (w + myLoopWidth);
        if (hasHook() && x + myLoopWidth >= gapStart && x <= gapEnd)
            continue;
        painter.drawImage(QPoint(x, 0), loop);
    }
    return strip;
}

QImage RkSpiralConfig::spiralBindingLoopVertical(int loops) const
{
    const QImage horizontal = spiralBindingLoopHorizontal(loops);
    if (horizontal.isNull())
        return horizontal;
    return horizontal.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
}

QImage RkSpiralConfig::spiralImage(Qt::Orientation orientation) const
{
    switch (orientation) {
    case Qt::Horizontal:
        return spiralBindingLoopHorizontal(mySpiralCount);
    case Qt::Vertical:
        return spiralBindingLoopVertical(mySpiralCount);
    default:
        return QImage();
    }
}

QImage RkSpiralConfig::spiralHookImage() const
{
    const QColor background = RkSkinBackgroundColor::backgroundColor();
    const QSize size(myHookWidth, 2 * myHookHeight);
    if (!myHookImage.isNull() && myHookImage.size() == size && background == rememberedHookColor())
        return myHookImage;
    rememberedHookColor() = background;
    if (size.isEmpty())
        return QImage();
    QImage hook(size, QImage::Format_ARGB32_Premultiplied);
    hook.fill(Qt::transparent);
    QPainter painter(&hook);
    painter.setClipRect(hook.rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(QRect(0, 0, myHookWidth - 2, 2 * myHookHeight - 2));
    painter.end();
    myHookImage = hook;
    return myHookImage;
}
