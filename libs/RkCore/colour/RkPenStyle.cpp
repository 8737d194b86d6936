#include "RkPenStyle.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QString PENSTYLE_ATTRIBUTE = QStringLiteral("penstyle");
}

RkPenStyle::RkPenStyle(Qt::PenStyle style) : RkEnumWrapper(style) {}

RkPenStyle::RkPenStyle(const QString& text) : RkEnumWrapper(Qt::SolidLine)
{
    setValue(decodeOneElement(text));
}

void RkPenStyle::fillTable(Table* table) const
{
    table->insert(QStringLiteral("solid"), Qt::SolidLine);
    table->insert(QStringLiteral("dash"), Qt::DashLine);
    table->insert(QStringLiteral("dot"), Qt::DotLine);
    table->insert(QStringLiteral("dash-dot"), Qt::DashDotLine);
    table->insert(QStringLiteral("dash-dot-dot"), Qt::DashDotDotLine);
    table->myDefaultEnum = Qt::SolidLine;
}

void RkPenStyle::modifyPen(QPen& pen) const
{
    pen.setStyle(value());
}

void RkPenStyle::toXml(QDomElement& element) const
{
    element.setAttribute(PENSTYLE_ATTRIBUTE, encode());
}

RkPenStyle RkPenStyle::fromXml(const QDomElement& element)
{
    return RkPenStyle(element.attribute(PENSTYLE_ATTRIBUTE));
}

QImage RkPenStyle::createImage(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    modifyPen(pen);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    const int middle = size.height() / 2;
    painter.drawLine(QPointF(2, middle), QPointF(size.width() - 2, middle));
    painter.end();
    return image;
}

QIcon RkPenStyle::createExampleIcon(const QSize& size) const
{
    return QIcon(QPixmap::fromImage(createImage(size)));
}

QDebug operator<<(QDebug debug, const RkPenStyle& style)
{
    debug << style.encode();
    return debug;
}
