#include "RkFacePosition.h"

#include <QDateTime>

#include "RkXMLBuilder.h"

RkFacePosition::RkFacePosition(const QRectF& rect, RkFaceDetectionEngineType engine, const RkFaceId& faceId,
                               const RkClusterId& clusterId, qint64 coverImageEpoch, const QString& name,
                               int xmpRegionIndex)
    : myFaceId(faceId),
      myRect(rect),
      myEngine(engine),
      myClusterId(clusterId),
      myName(name),
      myXmpRegionIndex(xmpRegionIndex),
      myCoverImageEpoch(coverImageEpoch)
{
}

RkFacePosition::RkFacePosition(const QDomElement& element)
{
    const QDomElement rect = element.firstChildElement(QStringLiteral("rect"));
    auto number = [&rect](const char* name) {
        return rect.firstChildElement(QLatin1String(name)).text().toDouble();
    };
    const double height = number("height");
    const double width = number("width");
    const double y = number("y");
    const double x = number("x");
    myRect = QRectF(x, y, width, height);
    myEngine = RkFaceDetectionEngine(element.firstChildElement(QStringLiteral("engine")).text()).value();
}

RkFacePosition::~RkFacePosition() = default;

bool RkFacePosition::operator==(const RkFacePosition& other) const
{
    return myFaceId == other.myFaceId && myRect == other.myRect && myEngine == other.myEngine
           && myClusterId == other.myClusterId && myName == other.myName
           && myXmpRegionIndex == other.myXmpRegionIndex && myCoverImageEpoch == other.myCoverImageEpoch;
}

void RkFacePosition::setCoverImageEpochToCurrentTime()
{
    myCoverImageEpoch = QDateTime::currentMSecsSinceEpoch();
}

QRect RkFacePosition::rectStretched(const QSize& imageSize) const
{
    const double w = imageSize.width();
    const double h = imageSize.height();
    return QRect(int(myRect.x() * w), int(myRect.y() * h), int(myRect.width() * w), int(myRect.height() * h));
}

QPoint RkFacePosition::centerStretched(const QSize& imageSize) const
{
    return QPoint(int((myRect.x() + myRect.width() / 2) * imageSize.width()),
                  int((myRect.y() + myRect.height() / 2) * imageSize.height()));
}

RkFacePosition RkFacePosition::rotated(RkImageOrientation orientation) const
{
    const double cx = myRect.x() + myRect.width() / 2;
    const double cy = myRect.y() + myRect.height() / 2;
    const double w = myRect.width();
    const double h = myRect.height();
    double ncx = cx, ncy = cy, nw = w, nh = h;
    switch (static_cast<int>(orientation)) {
    case 2: ncx = 1 - cx; break;
    case 3: ncx = 1 - cx; ncy = 1 - cy; break;
    case 4: ncy = 1 - cy; break;
    case 5: ncx = cy; ncy = cx; nw = h; nh = w; break;
    case 6: ncx = 1 - cy; ncy = cx; nw = h; nh = w; break;
    case 7: ncx = 1 - cy; ncy = 1 - cx; nw = h; nh = w; break;
    case 8: ncx = cy; ncy = 1 - cx; nw = h; nh = w; break;
    default: return *this;
    }
    RkFacePosition result(*this);
    result.myRect = QRectF(ncx - nw / 2, ncy - nh / 2, nw, nh);
    return result;
}

bool RkFacePosition::isSeriouslyOverlapping(const RkFacePosition& other) const
{
    const QRectF intersection = myRect.intersected(other.myRect);
    const double shared = intersection.isEmpty() ? 0.0 : area(intersection);
    return shared > 0.75 * coveredArea() || shared > 0.75 * other.coveredArea();
}

QString RkFacePosition::toString() const
{
    // All parts at once: a name holding "%9" must not be taken for a place holder.
    auto g = [](double value) { return QString::number(value, 'g', 6); };
    return QStringLiteral("faceId %1, faceRect %2, %3 %4x%5, engine %6, clusterId %7, name %8, xmpRegionIndex %9, "
                          "coverImageEpoch %10")
        .arg(myFaceId.toString(), g(myRect.x()), g(myRect.y()), g(myRect.width()), g(myRect.height()),
             QString::number(int(myEngine)), myClusterId.toString(), myName, QString::number(myXmpRegionIndex),
             QString::number(myCoverImageEpoch));
}

void RkFacePosition::toXml(QDomElement& element) const
{
    RkXMLBuilder::buildDomElement(element, QStringLiteral("engine"), RkFaceDetectionEngine(myEngine).encode());
    QDomElement rect = RkXMLBuilder::buildDomElement(element, QStringLiteral("rect"));
    RkXMLBuilder::buildDomElement(rect, QStringLiteral("x"), QString::number(myRect.x(), 'g', 6));
    RkXMLBuilder::buildDomElement(rect, QStringLiteral("y"), QString::number(myRect.y(), 'g', 6));
    RkXMLBuilder::buildDomElement(rect, QStringLiteral("width"), QString::number(myRect.width(), 'g', 6));
    RkXMLBuilder::buildDomElement(rect, QStringLiteral("height"), QString::number(myRect.height(), 'g', 6));
}
