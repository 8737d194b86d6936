#include "RkOrderProjectInfo.h"

RkOrderProjectInfo::RkOrderProjectInfo(const QString& dravoSession, const RkOrderId& orderId, int orderPosition)
    : myDravoSession(dravoSession), myOrderId(orderId), myOrderPosition(orderPosition)
{
}

RkOrderProjectInfo RkOrderProjectInfo::createDeletingProjetInfo()
{
    RkOrderProjectInfo info(QString(), RkOrderId(), 0);
    info.myDeleteProjectInfo = true;
    return info;
}

bool RkOrderProjectInfo::isValid() const
{
    return myOrderId.isValid() && myOrderPosition >= 0 && !myDravoSession.isNull();
}

QDataStream& operator<<(QDataStream& stream, const RkOrderProjectInfo& info)
{
    stream << info.orderId().toString() << qint32(info.orderPosition()) << info.dravoSession();
    return stream;
}

QDebug operator<<(QDebug debug, const RkOrderProjectInfo& info)
{
    debug << info.orderId() << info.orderPosition() << info.dravoSession();
    return debug;
}
