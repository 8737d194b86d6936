#include "RkJigFeatureBox.h"

#include <QPainter>

RkJigFeatureBox::RkJigFeatureBox(const QRect& rect, const RkJigFeature& feature) : myRect(rect), myFeature(feature) {}

RkJigFeatureBox::~RkJigFeatureBox() = default;

void RkJigFeatureBox::paint(QPainter* painter) const
{
    myFeature.symbol().paint(painter, myRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

bool RkJigFeatureBox::operator==(const RkJigFeatureBox& other) const
{
    return myRect == other.myRect && myFeature == other.myFeature;
}
