#pragma once

#include <QRect>
#include <QString>

#include "RkClusterId.h"
#include "RkFaceId.h"
#include "RkImageLoaderExport.h"

// A face as the face database delivers it: in pixels, with its person.
class RKIMAGELOADER_EXPORT RkFaceRectEntry
{
public:
    RkFaceRectEntry() = default;
    RkFaceRectEntry(const RkFaceId& faceId, const QRect& faceRect, const RkClusterId& clusterId,
                    const QString& clusterName)
        : myFaceId(faceId), myFaceRect(faceRect), myClusterId(clusterId), myClusterName(clusterName)
    {
    }

    RkFaceId faceId() const { return myFaceId; }
    QRect faceRect() const { return myFaceRect; }
    RkClusterId clusterId() const { return myClusterId; }
    QString clusterName() const { return myClusterName; }
    void setFaceId(const RkFaceId& faceId) { myFaceId = faceId; }
    void setFaceRect(const QRect& faceRect) { myFaceRect = faceRect; }
    void setClusterId(const RkClusterId& clusterId) { myClusterId = clusterId; }
    void setClusterName(const QString& clusterName) { myClusterName = clusterName; }

    bool isValid() const { return myFaceId.isValid() && myFaceRect.isValid(); }
    bool operator<(const RkFaceRectEntry& other) const
    {
        if (myFaceId != other.myFaceId)
            return myFaceId < other.myFaceId;
        if (myFaceRect.left() != other.myFaceRect.left())
            return myFaceRect.left() < other.myFaceRect.left();
        return myFaceRect.top() < other.myFaceRect.top();
    }

private:
    RkFaceId myFaceId;
    QRect myFaceRect;
    RkClusterId myClusterId;
    QString myClusterName;
};
