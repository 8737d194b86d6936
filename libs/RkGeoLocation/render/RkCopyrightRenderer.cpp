#include "RkCopyrightRenderer.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
const QColor theLabelColor(225, 225, 225, 180);
const QColor theTextColor(0, 0, 0, 180);
} // namespace

QString RkCopyrightRenderer::copyrightText() const
{
    return QStringLiteral("\u00A9 openstreetmap.org");
}

QFont RkCopyrightRenderer::copyrightFont(double factor) const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(24.0 * factor);
    return font;
}

QSizeF RkCopyrightRenderer::copyrightTextSize(double factor) const
{
    const QSizeF text = QFontMetricsF(copyrightFont(1.0)).size(Qt::TextSingleLine, copyrightText());
    return QSizeF((text.width() + 20.0) * factor, (text.height() + 5.0) * factor);
}

QRectF RkCopyrightRenderer::copyrightRect(const QRect& rect, double factor) const
{
    const QSizeF size = copyrightTextSize(factor);
    const double right = rect.right() - 10.0 * factor;
    const double bottom = rect.bottom() - 10.0 * factor;
    return QRectF(right - size.width(), bottom - size.height(), size.width(), size.height());
}

void RkCopyrightRenderer::renderCopyRight(QImage* image, double factor) const
{
    const QRectF label = copyrightRect(image->rect(), factor);
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(copyrightFont(factor));
    if (factor < 0.1) {
        painter.fillRect(label, theLabelColor);
        painter.setPen(QPen(theTextColor, 1, Qt::DashDotLine));
        const int y = int(label.center().y());
        painter.drawLine(QPoint(int(label.center().x()), y), QPoint(int(label.right()), y));
    } else {
        painter.setBrush(theLabelColor);
        painter.setPen(theLabelColor);
        const double radius = label.height() / 2.0;
        painter.drawRoundedRect(label, radius, radius, Qt::AbsoluteSize);
        painter.setPen(theTextColor);
        painter.drawText(label, Qt::AlignCenter, copyrightText());
    }
    painter.end();
}
