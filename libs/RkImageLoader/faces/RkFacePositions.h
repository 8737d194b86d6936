#pragma once

#include <QColor>
#include <QDomElement>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSet>

#include "RkFacePosition.h"
#include "RkFaceRectEntry.h"

// Returns whether a's area is greater than b's (QRect's inclusive width and height).
RKIMAGELOADER_EXPORT bool areaGreaterThan(const QRect& a, const QRect& b);

// The faces of one image, and whether face detection has looked at it: an
// empty list with the survey flag means "no faces", without it "not searched".
class RKIMAGELOADER_EXPORT RkFacePositions
{
public:
    // The share of each image dimension given to a face of unreported size.
    static const double myEmulatedSizeOfFace;

    RkFacePositions() = default;
    RkFacePositions(const QSize& imageSize, const QRect& rect, RkFaceDetectionEngineType engine);
    RkFacePositions(const QSize& imageSize, const QList<QRect>& rects,
                    const QList<RkFaceDetectionEngineType>& engines);
    RkFacePositions(const QSize& imageSize, const QList<QPoint>& centers,
                    const QList<RkFaceDetectionEngineType>& engines);
    RkFacePositions(const QSize& imageSize, const QList<RkFaceRectEntry>& entries, RkFaceDetectionEngineType engine);
    explicit RkFacePositions(const QDomElement& element);
    virtual ~RkFacePositions();

    int count() const { return int(myPositions.size()); }
    bool isEmpty() const { return myPositions.isEmpty(); }
    bool isValid() const;
    bool isSurveyComplete() const { return mySurveyComplete; }
    void setSurveyComplete(bool complete) { mySurveyComplete = complete; }
    const QList<RkFacePosition>& facePositions() const { return myPositions; }

    void append(const RkFacePosition& position);
    void add(const RkFacePositions& other);
    RkFacePositions forEngine(RkFaceDetectionEngineType engine) const;
    RkFacePosition facePositionForXmpRegionIndex(int index) const;
    QSet<int> xmpRegionIndices() const;
    int bestMatch(const RkFacePosition& position, const QSet<int>& excludedIndices) const;
    QHash<RkFacePosition, RkFacePosition> mapFacePositionsTovintoXMP(const RkFacePositions& tovinPositions) const;
    void setCoverImageEpochToCurrentTime(const RkFaceId& faceId);

    static QRectF normalizeRect(const QSize& imageSize, const QRect& rect);
    static QSize guessedFaceSize(const QSize& imageSize);
    QList<QRect> rects(const QRect& frame) const;
    QList<QRect> rects(const QSize& imageSize) const { return rects(QRect(QPoint(0, 0), imageSize)); }
    QList<QPoint> centers(const QSize& imageSize) const;
    QList<RkFaceDetectionEngineType> faceDetectionEngineTypes() const;
    QRect biggestRect(const QSize& imageSize) const;
    QRect unitedRect(const QSize& imageSize) const;
    double percentCoverdByFaces() const;
    QList<RkFacePosition> positions(const QRect& frame) const;
    QList<RkFacePosition> positions(const QRectF& frame) const { return positions(frame.toRect()); }
    RkFacePositions rotated(RkImageOrientation orientation) const;

    bool anySeriouslyOverlapping(const RkFacePosition& position) const;
    bool isSeriouslyOverlapping(const RkFacePositions& other) const;

    bool operator==(const RkFacePositions& other) const;
    bool operator!=(const RkFacePositions& other) const { return !(*this == other); }
    QString toString() const;
    void toXml(QDomElement& parent) const;
    void renderInto(QImage& image) const;
    static void paintOneFaceRect(QPainter& painter, const QRect& rect, RkFaceDetectionEngineType engine);
    static QColor faceRectColor(RkFaceDetectionEngineType engine);

private:
    bool mySurveyComplete = false;
    QList<RkFacePosition> myPositions;
};
