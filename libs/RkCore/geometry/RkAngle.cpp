#include "RkAngle.h"

#include <QtMath>
#include <cmath>

#include "RkMath.h"

namespace {
int normalized(qint64 degrees)
{
    const qint64 rest = degrees % 360;
    return int(rest < 0 ? rest + 360 : rest);
}

// Halves round away from zero: 44.5 -> 45, -44.5 -> -45.
qint64 roundedDegrees(double degrees)
{
    return qint64(degrees + (degrees < 0 ? -0.5 : 0.5));
}

bool warnIfNotRightAngle(int degrees)
{
    if (degrees % 90 == 0)
        return false;
    qWarning().noquote() << QStringLiteral(" Winkel %1 ist ungültig").arg(degrees);
    return true;
}
} // namespace

RkAngle::RkAngle(int theDegrees)
    : myDegrees(normalized(theDegrees))
{
}

RkAngle RkAngle::fromRadian(double radian)
{
    return RkAngle(normalized(roundedDegrees(radian * 180.0 / M_PI)));
}

RkAngle RkAngle::fromTransform(const QTransform& transform)
{
    return RkAngle(normalized(roundedDegrees(RkMath::calcRotation(transform))));
}

void RkAngle::setDegrees(int theDegrees)
{
    myDegrees = normalized(theDegrees);
}

double RkAngle::radian() const
{
    return myDegrees * M_PI / 180.0;
}

double RkAngle::sinus() const
{
    return std::sin(radian());
}

double RkAngle::cosinus() const
{
    return std::cos(radian());
}

QString RkAngle::toString() const
{
    return QStringLiteral("%1°").arg(myDegrees);
}

RkAngle RkAngle::operator+(const RkAngle& other) const
{
    return RkAngle(myDegrees + other.myDegrees);
}

RkAngle& RkAngle::operator+=(const RkAngle& other)
{
    return *this = *this + other;
}

RkAngle RkAngle::operator-(const RkAngle& other) const
{
    return RkAngle(myDegrees - other.myDegrees);
}

RkAngle& RkAngle::operator-=(const RkAngle& other)
{
    return *this = *this - other;
}

RkAngle RkAngle::operator-() const
{
    return RkAngle(-myDegrees);
}

RkAngle RkAngle::operator*(int factor) const
{
    return RkAngle(normalized(qint64(myDegrees) * factor));
}

RkAngle RkAngle::operator*(double factor) const
{
    return RkAngle(normalized(roundedDegrees(myDegrees * factor)));
}

RkAngle RkAngle::operator/(double divisor) const
{
    return fromRadian(radian() / divisor);
}

RkAngle RkAngle::mirroredX() const
{
    return RkAngle(0) - *this;
}

RkAngle RkAngle::mirroredY() const
{
    return RkAngle(180) - *this;
}

RkAngle RkAngle::reversed() const
{
    return RkAngle(180) + *this;
}

void RkAngle::alignTo(int step)
{
    if (step < 2)
        return;
    const int rest = myDegrees % step;
    int candidate = myDegrees - rest;
    if (rest > step / 2)
        candidate = normalized(qint64(myDegrees) - rest + step);
    myDegrees = normalized(candidate);
}

RkAngle RkAngle::alignedTo(int step) const
{
    RkAngle copy(*this);
    copy.alignTo(step);
    return copy;
}

bool RkAngle::fuzzyCompare(const RkAngle& other) const
{
    return std::abs(myDegrees - other.myDegrees) <= 1;
}

bool RkAngle::isInTiltedRange() const
{
    return (myDegrees >= 46 && myDegrees <= 134) || (myDegrees >= 226 && myDegrees <= 314);
}

QTransform RkAngle::createTransform() const
{
    QTransform transform;
    transform.rotate(myDegrees);
    return transform;
}

QTransform RkAngle::createTransform(const QPointF& centre) const
{
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(myDegrees);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QPointF RkAngle::rotatePoint(const QPointF& point, const QPointF& centre) const
{
    // The origin is a point like any other: it turns about the centre too.
    if (myDegrees == 0)
        return point;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double cosine = cosinus();
    const double sine = sinus();
    return QPointF(centre.x() + dx * cosine - dy * sine, centre.y() + dx * sine + dy * cosine);
}

QPolygonF RkAngle::rotatePolygon(const QPolygonF& polygon, const QPointF& centre) const
{
    return createTransform(centre).map(polygon);
}

QRectF RkAngle::rotateRect(const QRectF& rect) const
{
    return createTransform(rect.center()).mapRect(rect);
}

QPolygonF RkAngle::rotateRect2Polygon(const QRectF& rect) const
{
    // The framework's polygon of a rectangle is closed: four corners and the first again.
    return createTransform(rect.center()).map(QPolygonF(rect));
}

QRectF RkAngle::rotateRect(const QRectF& rect, const QPointF& centre) const
{
    QRectF bounds = rotateRect(rect);
    bounds.moveCenter(rotatePoint(rect.center(), centre));
    return bounds;
}

QSize RkAngle::rotateSize(const QSize& size) const
{
    if (warnIfNotRightAngle(myDegrees))
        return size;
    return isOrthogonal() ? size.transposed() : size;
}

QSizeF RkAngle::rotateSize(const QSizeF& size) const
{
    if (warnIfNotRightAngle(myDegrees))
        return size;
    return isOrthogonal() ? size.transposed() : size;
}

QDebug operator<<(QDebug debug, const RkAngle& angle)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << angle.degrees() << "°";
    return debug;
}
