#include "RkDesignElementKeyMapAbstract.h"

QString RkDesignElementKeyMapAbstract::value(const RkJigType& kind, RkDesignPropertyKey key) const
{
    return myNames.value(qMakePair(int(kind.value()), int(key)));
}

void RkDesignElementKeyMapAbstract::insert(RkJigTypeEnum kind, RkDesignPropertyKey key, const QString& name)
{
    myNames.insert(qMakePair(int(kind), int(key)), name);
}
