#include "RkCorner.h"

#include <QPainter>

const QList<RkCorner> RkCorner::ourNaturalCorners = {CornerTopLeft, CornerTopRight, CornerBottomRight,
                                                     CornerBottomLeft};

RkCorner::RkCorner(RkCornerEnum value) : RkEnumWrapper(value) {}

RkCorner::RkCorner(const QString& text) : RkEnumWrapper(CornerNone)
{
    myValue = decodeCSV(text);
}

void RkCorner::fillTable(Table* table) const
{
    table->insert(QStringLiteral("center"), CornerCenter);
    table->insert(QStringLiteral("top-left"), CornerTopLeft);
    table->insert(QStringLiteral("top-right"), CornerTopRight);
    table->insert(QStringLiteral("bottom-left"), CornerBottomLeft);
    table->insert(QStringLiteral("bottom-right"), CornerBottomRight);
}

QTransform RkCorner::createTransform(const QSizeF& size) const
{
    QTransform transform;
    switch (myValue) {
    case CornerTopRight:
        transform.translate(size.width(), 0);
        transform.rotate(90);
        break;
    case CornerBottomRight:
        transform.translate(size.width(), size.height());
        transform.rotate(180);
        break;
    case CornerBottomLeft:
        transform.translate(0, size.height());
        transform.rotate(270);
        break;
    case CornerCenter:
        transform.translate(size.width() / 2.0, size.height() / 2.0);
        break;
    default:
        break;
    }
    return transform;
}

void RkCorner::rotateAndTranslatePainter(QPainter* painter, const QSizeF& size) const
{
    painter->setTransform(createTransform(size), true);
}

QPixmap RkCorner::drawSymbol(const QColor& frame, const QColor& highlight) const
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    rotateAndTranslatePainter(&painter, QSizeF(20, 20));
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(5, 5, 13, 13));
    painter.setPen(highlight);
    painter.setBrush(QBrush(highlight, Qt::SolidPattern));
    painter.drawRect(QRect(1, 1, 3, 3));
    return pixmap;
}

QPixmap RkCorner::drawAllCornersSymbol(const QColor& frame, const QColor& highlight) const
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    rotateAndTranslatePainter(&painter, QSizeF(20, 20));
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(4, 4, 11, 11));
    painter.setPen(highlight);
    painter.setBrush(QBrush(highlight, Qt::SolidPattern));
    for (const QPoint& origin : {QPoint(1, 1), QPoint(1, 16), QPoint(16, 1), QPoint(16, 16)})
        painter.drawRect(QRect(origin, QSize(2, 2)));
    return pixmap;
}
