#pragma once

#include <QDataStream>
#include <QDebug>
#include <QString>

#include "RkOrderId.h"
#include "RkProductBaseExport.h"

// The link of a project to its order: the order-server session, the order and
// the project's position in it.
class RKPRODUCTBASE_EXPORT RkOrderProjectInfo
{
public:
    RkOrderProjectInfo(const QString& dravoSession, const RkOrderId& orderId, int orderPosition);
    virtual ~RkOrderProjectInfo() = default;
    RkOrderProjectInfo(const RkOrderProjectInfo&) = default;
    RkOrderProjectInfo(RkOrderProjectInfo&&) = default;
    RkOrderProjectInfo& operator=(const RkOrderProjectInfo&) = default;
    RkOrderProjectInfo& operator=(RkOrderProjectInfo&&) = default;

    // An entry that asks for the project's order information to be removed.
    static RkOrderProjectInfo createDeletingProjetInfo();

    QString dravoSession() const { return myDravoSession; }
    RkOrderId orderId() const { return myOrderId; }
    void setOrderId(const RkOrderId& orderId) { myOrderId = orderId; }
    int orderPosition() const { return myOrderPosition; }
    bool deleteProjectInfo() const { return myDeleteProjectInfo; }
    bool isValid() const;

private:
    QString myDravoSession;
    RkOrderId myOrderId;
    int myOrderPosition = 0;
    bool myDeleteProjectInfo = false;
};

RKPRODUCTBASE_EXPORT QDataStream& operator<<(QDataStream& stream, const RkOrderProjectInfo& info);
RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkOrderProjectInfo& info);
