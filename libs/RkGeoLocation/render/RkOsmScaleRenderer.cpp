#include "RkOsmScaleRenderer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
const double theMaximumBarWidth = 300.0;  // internal units: 30 mm
const QColor theBoxColor(225, 225, 225, 180);
const QColor theInkColor(0, 0, 0, 180);
} // namespace

double RkOsmScaleRenderer::kilometreUnits() const
{
    return myKilometre.value(RkDistanceUnit(UNIT_PIXEL));
}

double RkOsmScaleRenderer::maximumPaintFactor() const
{
    const double twoThirds = double(2 * qint64(myImageSize.width()) / 3);
    return qMin(twoThirds, theMaximumBarWidth) / kilometreUnits();
}

double RkOsmScaleRenderer::shownKilometers() const
{
    const double m = maximumPaintFactor();
    double a = 0.01;
    for (int i = 0; i < 8; ++i) {
        if (a * 0.25 >= m)
            return a * 0.1;
        if (a * 0.5 >= m)
            return a * 0.25;
        if (a >= m)
            return a * 0.5;
        a *= 10.0;
    }
    return m;
}

double RkOsmScaleRenderer::strokeLength(double factor) const
{
    return factor * (kilometreUnits() * shownKilometers());
}

QRectF RkOsmScaleRenderer::strokeRect(const QRectF& rect, double factor) const
{
    const double length = std::trunc(strokeLength(factor));
    const double height = std::trunc(20.0 * factor);
    const double left = rect.left() + 10.0 * factor;
    const double bottom = rect.y() + rect.height() - 10.0 * factor;
    return QRectF(left, bottom, length, -height);
}

QFont RkOsmScaleRenderer::textFont(double factor) const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(24.0 * factor);
    return font;
}

QString RkOsmScaleRenderer::scaleText() const
{
    const double kilometres = shownKilometers();
    if (kilometres < 1.0)
        return QStringLiteral("%1 m").arg(std::round(kilometres * 1000.0));
    return QStringLiteral("%1 km").arg(kilometres, 0, 'g', -1);
}

QSizeF RkOsmScaleRenderer::textSize(double factor) const
{
    const QSizeF text = QFontMetricsF(textFont(1.0)).size(Qt::TextSingleLine, scaleText());
    return QSizeF((text.width() + 20.0) * factor, (text.height() + 5.0) * factor);
}

QRectF RkOsmScaleRenderer::textRect(const QRect& rect, double factor) const
{
    const QSizeF size = textSize(factor);
    const double bar = strokeRect(QRectF(rect), factor).width();
    const double left = rect.left() + 10.0 * factor + bar;
    const double bottom = rect.bottom() - 10.0 * factor;
    return QRectF(left, bottom, size.width(), -size.height());
}

void RkOsmScaleRenderer::renderScale(QImage* image, double factor) const
{
    QRectF text = textRect(image->rect(), factor).normalized();
    QRectF stroke = strokeRect(QRectF(image->rect()), factor).normalized();
    QRectF box = text.united(stroke);
    box.setLeft(0.0);
    if (box.right() > image->width() / 3) {
        const double up = 1.5 * box.height();
        text.translate(0, -up);
        stroke.translate(0, -up);
        box.translate(0, -up);
    }
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(textFont(factor));
    if (factor < 0.1) {
        painter.fillRect(box, theBoxColor);
        painter.setPen(QPen(theInkColor, 1, Qt::DashDotLine));
        const int y = int(text.center().y());
        painter.drawLine(QPoint(int(box.center().x()), y), QPoint(int(box.right()), y));
    } else {
        painter.setBrush(theBoxColor);
        painter.setPen(theBoxColor);
        const double radius = text.height() / 2.0;
        painter.drawRoundedRect(box, radius, radius, Qt::AbsoluteSize);
        painter.setPen(theInkColor);
        painter.drawText(text, Qt::AlignCenter, scaleText());
        const double lift = stroke.height() / 3.0;
        const double barY = stroke.bottom() - lift;
        painter.drawLine(QPointF(stroke.left(), barY), QPointF(stroke.left(), stroke.top()));
        painter.drawLine(QPointF(stroke.left(), barY), QPointF(stroke.right(), barY));
        painter.drawLine(QPointF(stroke.right(), stroke.top()), QPointF(stroke.right(), barY));
    }
    painter.end();
}
