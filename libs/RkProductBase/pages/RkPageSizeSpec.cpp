#include "RkPageSizeSpec.h"

RkPageSizeSpec::RkPageSizeSpec(const QSize& usableSize, const RkMargins& bleedMargins)
    : myUsableSize(usableSize), myBleedMargins(bleedMargins)
{
}

QSize RkPageSizeSpec::totalSize() const
{
    return myUsableSize + myBleedMargins.totalMarginWH();
}

QPoint RkPageSizeSpec::topLeftOffsetOfUsablePrintArea() const
{
    return myBleedMargins.topLeft();
}

QPointF RkPageSizeSpec::slipcaseTranslationPoint() const
{
    if (myUsableSlipcaseCoverSize.width() < 0 || myUsableSlipcaseCoverSize.height() < 0)
        return QPointF(0, 0);
    return QPointF(0, (myUsableSize.height() - myUsableSlipcaseCoverSize.height()) * 0.5);
}

bool RkPageSizeSpec::operator==(const RkPageSizeSpec& other) const
{
    return myUsableSize.width() == other.myUsableSize.width() && myUsableSize.height() == other.myUsableSize.height()
        && myBleedMargins == other.myBleedMargins;
}

QDebug operator<<(QDebug debug, const RkPageSizeSpec& pageSize)
{
    debug << "{ usable=" << pageSize.usableSize() << ", 4Scaling" << pageSize.usableSlipcaseCoverSize();
    return debug;
}
