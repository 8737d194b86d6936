#pragma once

#include <QDomElement>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include "RkClusterId.h"
#include "RkFaceDetectionEngine.h"
#include "RkFaceId.h"
#include "RkImageLoaderExport.h"
#include "RkImageOrientation.h"

// One face of an image: its rectangle in fractions of the image's width and
// height, where it came from, and what face recognition knows of it.
class RKIMAGELOADER_EXPORT RkFacePosition
{
public:
    RkFacePosition() = default;
    RkFacePosition(const QRectF& rect, RkFaceDetectionEngineType engine, const RkFaceId& faceId = RkFaceId(),
                   const RkClusterId& clusterId = RkClusterId(), qint64 coverImageEpoch = invalidCoverImageEpoch(),
                   const QString& name = QString(), int xmpRegionIndex = invalidXmpRegionIndex());
    explicit RkFacePosition(const QDomElement& element);
    virtual ~RkFacePosition();

    static constexpr int invalidXmpRegionIndex() { return -1; }
    static constexpr qint64 invalidCoverImageEpoch() { return -1; }
    static bool isCoverImageEpochValid(qint64 epoch) { return epoch != invalidCoverImageEpoch(); }

    bool isValid() const { return myRect.width() > 0 && myRect.height() > 0; }
    bool operator==(const RkFacePosition& other) const;
    bool operator!=(const RkFacePosition& other) const { return !(*this == other); }

    RkFaceId faceId() const { return myFaceId; }
    QRectF rect() const { return myRect; }
    RkFaceDetectionEngineType engine() const { return myEngine; }
    RkClusterId clusterId() const { return myClusterId; }
    QString name() const { return myName; }
    int xmpRegionIndex() const { return myXmpRegionIndex; }
    bool isXmpRegionIndexValid() const { return myXmpRegionIndex != invalidXmpRegionIndex(); }
    qint64 coverImageEpoch() const { return myCoverImageEpoch; }
    bool isCoverImageEpochValid() const { return isCoverImageEpochValid(myCoverImageEpoch); }

    void setXmpRegionIndex(int index) { myXmpRegionIndex = index; }
    void setCoverImageEpoch(qint64 epoch) { myCoverImageEpoch = epoch; }
    void setCoverImageEpochToCurrentTime();

    QRect rectStretched(const QSize& imageSize) const;
    QPoint centerStretched(const QSize& imageSize) const;
    RkFacePosition rotated(RkImageOrientation orientation) const;
    static double area(const QRectF& rect) { return rect.width() * rect.height(); }
    double coveredArea() const { return area(myRect); }
    bool isSeriouslyOverlapping(const RkFacePosition& other) const;

    QString toString() const;
    void toXml(QDomElement& element) const;

private:
    friend class RkFacePositions;
    void setRect(const QRectF& rect) { myRect = rect; }

    RkFaceId myFaceId;
    QRectF myRect{0.0, 0.0, 0.0, 0.0};
    RkFaceDetectionEngineType myEngine = faceDetectionEngineUnknown;
    RkClusterId myClusterId;
    QString myName;
    qint32 myXmpRegionIndex = invalidXmpRegionIndex();
    qint64 myCoverImageEpoch = invalidCoverImageEpoch();
};

// Formed from the face id alone, as positions are matched by face.
inline size_t qHash(const RkFacePosition& position, size_t seed = 0) noexcept
{
    return qHash(position.faceId(), seed);
}
