#include "RkExpressKey.h"

#include "RkAPMDataBase.h"

QString RkExpressKey::humanReadableName() const
{
    return RkAPMDataBase::instance()->humanReadableName(myType, myGroup);
}


size_t RkExpressKey::hashValue() const
{
    return qHash(qint64(myGroup.id()), 0) ^ qHash(uint(int(myType.value())) << 10, 0);
}
