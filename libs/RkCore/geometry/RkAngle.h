#pragma once

#include <QDebug>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include "RkCoreExport.h"

// A rotation in whole degrees, always kept in 0 ... 359, clockwise on the screen
// (the y axis points down, as in the framework's transforms). Every angle has one
// representation, so angles compare as integers.
class RKCORE_EXPORT RkAngle
{
public:
    RkAngle(int theDegrees = 0);

    static RkAngle fromRadian(double radian);
    static RkAngle fromTransform(const QTransform& transform);

    int degrees() const { return myDegrees; }
    void setDegrees(int theDegrees);
    double radian() const;
    int quaterTurns() const { return myDegrees / 90; }
    double sinus() const;
    double cosinus() const;
    int octant() const { return ((myDegrees + 22) / 45) % 8; }
    QString toString() const;

    RkAngle operator+(const RkAngle& other) const;
    RkAngle& operator+=(const RkAngle& other);
    RkAngle operator-(const RkAngle& other) const;
    RkAngle& operator-=(const RkAngle& other);
    RkAngle operator-() const;
    RkAngle operator*(int factor) const;
    RkAngle operator*(double factor) const;
    RkAngle operator/(double divisor) const;

    RkAngle mirroredX() const;
    RkAngle mirroredY() const;
    RkAngle reversed() const;
    // Rounds to the nearest multiple of step; half a step rounds down. Steps below 2 change nothing.
    void alignTo(int step);
    RkAngle alignedTo(int step) const;

    bool operator==(const RkAngle& other) const { return myDegrees == other.myDegrees; }
    bool operator!=(const RkAngle& other) const { return myDegrees != other.myDegrees; }
    bool operator<(const RkAngle& other) const { return myDegrees < other.myDegrees; }
    bool operator>(const RkAngle& other) const { return myDegrees > other.myDegrees; }
    bool operator<=(const RkAngle& other) const { return myDegrees <= other.myDegrees; }
    bool operator>=(const RkAngle& other) const { return myDegrees >= other.myDegrees; }
    // At most one degree apart, without wrap-around (359 and 0 are not close).
    bool fuzzyCompare(const RkAngle& other) const;

    bool isNull() const { return myDegrees == 0; }
    bool isNotNull() const { return myDegrees != 0; }
    bool isStraight() const { return myDegrees == 0 || myDegrees == 180; }
    bool isOrthogonal() const { return myDegrees == 90 || myDegrees == 270; }
    bool isDividableBy90Degree() const { return myDegrees % 90 == 0; }
    bool isInTiltedRange() const;
    // Both bounds excluded.
    bool isInRange(int low, int high) const { return low < myDegrees && myDegrees < high; }

    QTransform createTransform() const;
    QTransform createTransform(const QPointF& centre) const;
    QPointF rotatePoint(const QPointF& point, const QPointF& centre) const;
    QPolygonF rotatePolygon(const QPolygonF& polygon, const QPointF& centre) const;
    // The axis-parallel bounding rectangle of rect turned about its own centre.
    QRectF rotateRect(const QRectF& rect) const;
    QPolygonF rotateRect2Polygon(const QRectF& rect) const;
    QRectF rotateRect(const QRectF& rect, const QPointF& centre) const;
    // The size as it covers the page after a turn by a multiple of 90 degrees.
    QSize rotateSize(const QSize& size) const;
    QSizeF rotateSize(const QSizeF& size) const;

private:
    int myDegrees;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkAngle& angle);
