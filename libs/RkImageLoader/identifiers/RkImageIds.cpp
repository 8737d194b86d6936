#include "RkImageIds.h"

QStringList RkImageIds::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const RkImageId& id : *this)
        texts.append(id.toString());
    return texts;
}
