#include "RkJigFeatureBoxList.h"

#include <QPainter>

namespace {
constexpr int theBoxSize = 24;
constexpr int theBoxStep = 28;
} // namespace

RkJigFeatureBoxList::~RkJigFeatureBoxList() = default;

RkJigFeatureBoxList RkJigFeatureBoxList::build(const QRect& rect, const RkJigFeature& feature)
{
    RkJigFeatureBoxList list;
    int index = 0;
    for (RkJigFeatureEnum bit : feature.splitToBitsSorted()) {
        const QRect box(rect.left() + theBoxStep * index, rect.top(), theBoxSize, theBoxSize);
        list.append(RkJigFeatureBox(box, RkJigFeature(bit)));
        ++index;
    }
    return list;
}

void RkJigFeatureBoxList::paint(QPainter* painter) const
{
    for (const RkJigFeatureBox& box : *this)
        box.paint(painter);
}

RkJigFeature RkJigFeatureBoxList::findFeatureHere(const QPoint& point) const
{
    for (const RkJigFeatureBox& box : *this)
        if (box.contains(point))
            return box.feature();
    return RkJigFeature(JIG_FEATURE_NONE);
}

QRect RkJigFeatureBoxList::occupiedRectByIcons() const
{
    if (isEmpty())
        return QRect();
    return QRect(first().rect().topLeft(), last().rect().bottomRight());
}

void RkJigFeatureBoxList::paintTextLeftOfTheIcons(QPainter* painter, const QString& text, const QFont& font) const
{
    const QRect occupied = occupiedRectByIcons();
    QRect textRect;
    textRect.setLeft(occupied.right() + 4);
    textRect.setRight(occupied.right() + 1003);
    textRect.setTop(occupied.top() - 2);
    textRect.setBottom(occupied.bottom() - 2);
    painter->save();
    painter->setFont(font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}
