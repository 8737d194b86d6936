#include "RkClusterIds.h"

QStringList RkClusterIds::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (const RkClusterId& id : *this)
        texts.append(id.toString());
    return texts;
}

RkClusterIds RkClusterIds::filterUnnamedClusterId() const
{
    RkClusterIds result;
    for (const RkClusterId& id : *this)
        if (!id.isUnnamedId())
            result.append(id);
    return result;
}

RkClusterIds RkClusterIds::excludeClusterIds(const RkClusterIds& other) const
{
    RkClusterIds result;
    for (const RkClusterId& id : *this)
        if (!other.contains(id))
            result.append(id);
    return result;
}
