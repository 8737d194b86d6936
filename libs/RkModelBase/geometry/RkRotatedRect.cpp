#include "RkRotatedRect.h"

#include <QtMath>
#include <cmath>

#include "RkXMLParser.h"

namespace {
QPointF turned(const QPointF& point, const QPointF& centre, int degrees)
{
    const double a = qDegreesToRadians(double(degrees));
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    return QPointF(centre.x() + dx * std::cos(a) - dy * std::sin(a), centre.y() + dx * std::sin(a) + dy * std::cos(a));
}

QRectF centred(const QPointF& centre, const QSizeF& size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

int negated(int degrees)
{
    return degrees == 0 ? 0 : 360 - degrees;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

RkRotatedRect::RkRotatedRect(const RkRotatedRect& source, const RkMirrorRule& rule)
    : myRect(source.myRect), myRotationCW(source.myRotationCW)
{
    const int flags = int(rule.value());
    const double mirroredX = 1 - myRect.x() - myRect.width();
    const double mirroredY = 1 - myRect.y() - myRect.height();
    switch (flags & (1 | 2 | 8 | 16)) {
    case 1:
        myRect.moveTop(mirroredY);
        myRotationCW = RkAngle(negated(myRotationCW.degrees()));
        break;
    case 2:
        myRect.moveLeft(mirroredX);
        myRotationCW = RkAngle(negated(myRotationCW.degrees()));
        break;
    case 3:
        myRect.moveTop(mirroredY);
        myRect.moveLeft(mirroredX);
        break;
    case 8:
        myRect.moveTop(mirroredY);
        break;
    case 16:
        myRect.moveLeft(mirroredX);
        break;
    default:
        break;
    }
    if (flags & 4)
        myRotationCW = RkAngle(myRotationCW.degrees() + 180);
    if (flags & 32)
        myRect.setSize(myRect.size().transposed());
}

RkRotatedRect RkRotatedRect::fromXml(const QDomNamedNodeMap& attributes)
{
    const QRectF rect = RkXMLParser::readRectF(attributes);
    if (!hasExtension(rect.size()))
        return RkRotatedRect();
    return RkRotatedRect(rect, RkXMLParser::readAngle(attributes, QStringLiteral("rotation"), 0));
}

void RkRotatedRect::toXml(QDomElement& element) const
{
    const QRectF rect = myRect.normalized();
    element.setAttribute(QStringLiteral("left"), number(rect.left()));
    element.setAttribute(QStringLiteral("top"), number(rect.top()));
    element.setAttribute(QStringLiteral("height"), number(rect.height()));
    element.setAttribute(QStringLiteral("width"), number(rect.width()));
    element.setAttribute(QStringLiteral("rotation"), myRotationCW.degrees());
}

bool RkRotatedRect::isValid() const
{
    return myRect.width() > 0 && myRect.height() > 0 && !std::isnan(myRect.x()) && !std::isnan(myRect.y());
}

bool RkRotatedRect::hasExtension(const QSizeF& size)
{
    return std::abs(size.width()) > 1e-12 && std::abs(size.height()) > 1e-12;
}

QPolygonF RkRotatedRect::toPolygon() const
{
    const QPointF centre = myRect.center();
    const int degrees = myRotationCW.degrees();
    QPolygonF polygon;
    for (const QPointF& corner : {myRect.topLeft(), myRect.topRight(), myRect.bottomRight(), myRect.bottomLeft(),
                                  myRect.topLeft()})
        polygon << turned(corner, centre, degrees);
    return polygon;
}

QRectF RkRotatedRect::boundingRect() const
{
    const int degrees = myRotationCW.degrees();
    if (degrees == 0 || degrees == 180)
        return myRect;
    return toPolygon().boundingRect();
}

RkRotatedRect RkRotatedRect::translated(const QPointF& offset) const
{
    return RkRotatedRect(myRect.translated(offset), myRotationCW);
}

QPointF RkRotatedRect::definePointUnrotated(const RkRelativePinAnchorPoint& anchor) const
{
    return anchor.expanded(myRect.size()) + myRect.topLeft();
}

QPointF RkRotatedRect::definePointRotated(const RkRelativePinAnchorPoint& anchor) const
{
    return myRotationCW.rotatePoint(definePointUnrotated(anchor), myRect.center());
}

QPointF RkRotatedRect::stretchPoint(const QRectF& from, const QRectF& to, const QPointF& p)
{
    return QPointF((p.x() - from.x()) / from.width() * to.width() + to.x(),
                   (p.y() - from.y()) / from.height() * to.height() + to.y());
}

double RkRotatedRect::measureDistance(const QPointF& a, const QPointF& b)
{
    double dx = a.x() - b.x();
    double dy = a.y() - b.y();
    if (std::isnan(dx))
        dx = 0;
    if (std::isnan(dy))
        dy = 0;
    return std::sqrt(dx * dx + dy * dy);
}

RkRotatedRect RkRotatedRect::stretchedRect2Rect(const QRectF& from, const QRectF& to, const QSizeF& minimumSize) const
{
    const QPointF centre = stretchPoint(from, to, myRect.center());
    const QPolygonF corners = toPolygon();
    QPolygonF stretched;
    for (int i = 0; i < 4; ++i)
        stretched << stretchPoint(from, to, corners.at(i));
    const double width = qMax(minimumSize.width(), measureDistance(stretched.at(0), stretched.at(1)));
    const double height = qMax(minimumSize.height(), measureDistance(stretched.at(1), stretched.at(2)));
    RkRotatedRect result(centred(centre, QSizeF(width, height)), myRotationCW);
    if (myRotationCW.degrees() % 90 == 0)
        return result;

    stretched << stretched.at(0);
    const QRectF box = stretched.boundingRect();
    bool shrinkX = from.width() > to.width();
    bool growX = to.width() > from.width();
    bool shrinkY = from.height() > to.height();
    bool growY = to.height() > from.height();
    double keptWidth = width;
    double keptHeight = height;
    for (int pass = 0; pass < 100; ++pass) {
        const double f = pass / 100.0;
        double w;
        if (shrinkX) {
            w = width * (1 - f);
            if (w < minimumSize.width()) {
                w = keptWidth = minimumSize.width();
                shrinkX = false;
            }
        } else {
            w = growX ? width * (1 + f) : keptWidth;
        }
        double h;
        if (shrinkY) {
            h = height * (1 - f);
            if (h < minimumSize.height()) {
                h = keptHeight = minimumSize.height();
                shrinkY = false;
            }
        } else {
            h = growY ? height * (1 + f) : keptHeight;
        }
        const RkRotatedRect candidate(centred(centre, QSizeF(w, h)), myRotationCW);
        const QRectF bb = candidate.boundingRect();
        if (growX && bb.width() > box.width()) {
            growX = false;
            keptWidth = w;
        } else if (shrinkX && bb.width() < box.width()) {
            shrinkX = false;
            keptWidth = w;
        }
        if (growY && bb.height() > box.height()) {
            growY = false;
            keptHeight = h;
        } else if (shrinkY && bb.height() < box.height()) {
            shrinkY = false;
            keptHeight = h;
        }
        result = candidate;
        if (!shrinkX && !growX && !shrinkY && !growY)
            break;
    }
    return result;
}

RkAreaIntersect RkRotatedRect::intersects(const RkRotatedRect& other) const
{
    if (myRotationCW.degrees() == 0 && other.myRotationCW.degrees() == 0)
        return intersectionForRects(myRect, other.myRect);
    return intersectionForPolygons(toPolygon(), other.toPolygon());
}

RkAreaIntersect RkRotatedRect::intersectionForRects(const QRectF& first, const QRectF& second)
{
    const QPointF centre = first.center();
    const QPointF rounded(std::round(centre.x()), std::round(centre.y()));
    if (second.contains(rounded))
        return second.contains(first) ? AreaIntersectWhollyInside : AreaIntersectCenterInside;
    return first.intersects(second) ? AreaIntersectOverlap : AreaIntersectNone;
}

RkAreaIntersect RkRotatedRect::intersectionForPolygons(const QPolygonF& first, const QPolygonF& second)
{
    const QPointF centre = first.boundingRect().center();
    if (second.containsPoint(centre, Qt::OddEvenFill)) {
        const QPolygonF united = first.united(second);
        if (united.size() != second.size())
            return AreaIntersectCenterInside;
        for (int i = 0; i < united.size(); ++i)
            if (united.at(i) != second.at(i))
                return AreaIntersectCenterInside;
        return AreaIntersectWhollyInside;
    }
    return first.intersected(second).isEmpty() ? AreaIntersectNone : AreaIntersectOverlap;
}

bool RkRotatedRect::operator==(const RkRotatedRect& other) const
{
    return myRect == other.myRect && myRotationCW == other.myRotationCW;
}

bool RkRotatedRect::fuzzyIsEqual(const RkRotatedRect& other) const
{
    if (!(myRotationCW == other.myRotationCW))
        return false;
    if (myRect == other.myRect)
        return true;
    return std::abs(myRect.x() - other.myRect.x()) < 1.025 && std::abs(myRect.y() - other.myRect.y()) < 1.025
        && std::abs(myRect.width() - other.myRect.width()) < 1.025
        && std::abs(myRect.height() - other.myRect.height()) < 1.025;
}

void RkRotatedRect::moveCenter(const QPointF& centre)
{
    myRect = centred(centre, myRect.size());
}

void RkRotatedRect::resizeToAspectRatio(double ratio)
{
    const QPointF centre = myRect.center();
    const QSizeF size = QSizeF(myRect.width(), myRect.width() / ratio).scaled(myRect.size(), Qt::KeepAspectRatio);
    myRect = centred(centre, size);
}

void RkRotatedRect::normalize(const QSizeF& pageSize)
{
    const double w = pageSize.width();
    const double h = pageSize.height();
    // A side of 0 would divide by zero; such a page has no size to be relative to.
    if (!(w > 0) || !(h > 0))
        return;
    if (myRotationCW.isInTiltedRange()) {
        const QPointF centre = myRect.center();
        myRect = centred(QPointF(centre.x() / w, centre.y() / h), QSizeF(myRect.width() / h, myRect.height() / w));
    } else {
        myRect = QRectF(myRect.x() / w, myRect.y() / h, myRect.width() / w, myRect.height() / h);
    }
}

void RkRotatedRect::denormalize(const QSizeF& pageSize)
{
    const double w = pageSize.width();
    const double h = pageSize.height();
    if (myRotationCW.isInTiltedRange()) {
        const QPointF centre = myRect.center();
        myRect = centred(QPointF(centre.x() * w, centre.y() * h), QSizeF(myRect.width() * h, myRect.height() * w));
    } else {
        myRect = QRectF(myRect.x() * w, myRect.y() * h, myRect.width() * w, myRect.height() * h);
    }
}

void RkRotatedRect::fixedV1Denormalize(const QSizeF& pageSize)
{
    if (!myRotationCW.isInTiltedRange()) {
        denormalize(pageSize);
        return;
    }
    const double w = pageSize.width();
    const double h = pageSize.height();
    const QPointF centre = myRect.center();
    myRect = centred(QPointF(centre.y() * w, centre.x() * h), QSizeF(myRect.width() * h, myRect.height() * w));
}

QDebug operator<<(QDebug debug, const RkRotatedRect& rect)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "{RotatedRect: " << rect.rectF() << ", " << rect.rotationCW().degrees() << "°}";
    return debug;
}
