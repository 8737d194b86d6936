#include "RkDrawable.h"

#include <QDebug>
#include <QPainter>

#include "RkDrawableInterfaceQImage.h"
#include "RkDrawableInterfaceQSvgRenderer.h"

namespace {
const QString PIPELINE_KEY = QStringLiteral("VEBO-ImagePipeline");
}

RkDrawable::RkDrawable() : myImpl(new RkDrawableImpl(new RkDrawableInterfaceQImage(QImage()))) {}

RkDrawable::RkDrawable(const QImage& image) : myImpl(new RkDrawableImpl(new RkDrawableInterfaceQImage(image))) {}

RkDrawable::RkDrawable(const QByteArray& svg) : myImpl(new RkDrawableImpl(new RkDrawableInterfaceQSvgRenderer(svg))) {}

RkDrawable::RkDrawable(RkDrawable* other)
{
    if (!other) {
        myImpl = new RkDrawableImpl(new RkDrawableInterfaceQImage(QImage()));
        return;
    }
    other->myImpl.detach();
    myImpl = other->myImpl;
}

RkDrawable::RkDrawable(RkDrawableImpl* body) : myImpl(body) {}

bool RkDrawable::draw(QPainter* painter, const QRectF& source, const QRectF& target,
                      const RkScalingOption& option) const
{
    return myImpl->myInterface->draw(painter, source, target, option);
}

QRectF RkDrawable::rectF() const
{
    return myImpl->myInterface->rectF();
}

QSize RkDrawable::size() const
{
    const QSizeF s = sizeF();
    return QSize(qRound(s.width()), qRound(s.height()));
}

bool RkDrawable::isNull() const
{
    return myImpl->myInterface->isNull();
}

bool RkDrawable::isVector() const
{
    return myImpl->myInterface->isVector();
}

bool RkDrawable::hasAlphaChannel() const
{
    return myImpl->myInterface->hasAlphaChannel();
}

bool RkDrawable::hasAlpha() const
{
    return myImpl->myInterface->hasAlpha();
}

int RkDrawable::numBytes() const
{
    return myImpl->myInterface->numBytes();
}

QImage RkDrawable::image() const
{
    return myImpl->myInterface->image();
}

QImage RkDrawable::imageScaledToHeight(int height) const
{
    return myImpl->myInterface->imageScaledToHeight(height);
}

QByteArray RkDrawable::svg() const
{
    return myImpl->myInterface->svg();
}

QPixmap RkDrawable::pixmap() const
{
    return QPixmap::fromImage(image(), Qt::AutoColor);
}

RkDrawable RkDrawable::scaled(const QSize& size) const
{
    auto* body = new RkDrawableImpl(myImpl->myInterface->scaled(size));
    body->myIsPlaceholder = myImpl->myIsPlaceholder;
    return RkDrawable(body);
}

RkMediaFormat RkDrawable::bestImageFileFormat() const
{
    if (isVector())
        return RkMediaFormat(MEDIA_FORMAT_SVG);
    return RkMediaFormat(hasAlpha() ? MEDIA_FORMAT_PNG : MEDIA_FORMAT_JPEG);
}

bool RkDrawable::isPlaceholder() const
{
    return myImpl->myIsPlaceholder;
}

void RkDrawable::setIsPlaceholder(bool placeholder)
{
    myImpl.detach();
    myImpl->myIsPlaceholder = placeholder;
}

void RkDrawable::optimizeForDrawing()
{
    myImpl.detach();
    myImpl->myInterface->optimizeForDrawing();
}

bool RkDrawable::operator==(const RkDrawable& other) const
{
    if (myImpl == other.myImpl)
        return true;
    if (myImpl && other.myImpl && *myImpl == *other.myImpl)
        return true;
    return isNull() && other.isNull();
}

bool RkDrawable::isAcceptableSize(const QSize& size)
{
    const int shorter = qMin(size.width(), size.height());
    const int longer = qMax(size.width(), size.height());
    return shorter >= 8 && static_cast<double>(longer) / shorter < 64.0;
}

void RkDrawable::trackImageChange(const QImage& source, QImage& target, const QString& step)
{
    QString history = source.text(PIPELINE_KEY);
    if (!source.isNull())
        history = history.isEmpty() ? QStringLiteral("ExNihilo") : history + QStringLiteral("; ");
    QString sizeNote;
    if (target.width() != source.width() || target.height() != source.height()) {
        if (source.width() > 0 && source.height() > 0)
            sizeNote = QStringLiteral(" (%1, %2) -> ").arg(source.width()).arg(source.height());
        sizeNote += QStringLiteral("(%1, %2)").arg(target.width()).arg(target.height());
    }
    target.setText(PIPELINE_KEY, history + step + sizeNote);
}

void RkDrawable::imageChange(const QImage& image)
{
    qDebug().noquote() << QStringLiteral("Image History: ") + image.text(PIPELINE_KEY);
}
