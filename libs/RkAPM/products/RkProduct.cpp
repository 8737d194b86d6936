#include "RkProduct.h"

#include "RkAPMShippingGroupManager.h"
#include "RkSingleton.h"

QString RkProduct::fullQualifiedName() const
{
    return name() + QStringLiteral(" (")
           + RkSingleton<RkAPMShippingGroupManager>::instance()->shippingGroupName(shippingGroupId())
           + QStringLiteral(")");
}
