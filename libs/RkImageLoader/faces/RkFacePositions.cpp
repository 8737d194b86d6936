#include "RkFacePositions.h"

#include <QDateTime>
#include <QPen>
#include <algorithm>

#include "RkXMLBuilder.h"

const double RkFacePositions::myEmulatedSizeOfFace = 0.1;

bool areaGreaterThan(const QRect& a, const QRect& b)
{
    return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
}

RkFacePositions::RkFacePositions(const QSize& imageSize, const QRect& rect, RkFaceDetectionEngineType engine)
    : mySurveyComplete(true)
{
    myPositions.append(RkFacePosition(normalizeRect(imageSize, rect), engine));
}

RkFacePositions::RkFacePositions(const QSize& imageSize, const QList<QRect>& rects,
                                 const QList<RkFaceDetectionEngineType>& engines)
    : mySurveyComplete(true)
{
    for (int i = 0; i < rects.size(); ++i)
        myPositions.append(RkFacePosition(normalizeRect(imageSize, rects.at(i)),
                                          i < engines.size() ? engines.at(i) : faceDetectionEngineUnknown));
}

RkFacePositions::RkFacePositions(const QSize& imageSize, const QList<QPoint>& centers,
                                 const QList<RkFaceDetectionEngineType>& engines)
    : mySurveyComplete(true)
{
    const QSize face = guessedFaceSize(imageSize);
    const QRect image(0, 0, imageSize.width(), imageSize.height());
    for (int i = 0; i < centers.size(); ++i) {
        const QPoint& c = centers.at(i);
        const QRect rect = QRect(c.x() - face.width() / 2, c.y() - face.height() / 2, face.width(), face.height())
                               .intersected(image);
        myPositions.append(RkFacePosition(normalizeRect(imageSize, rect),
                                          i < engines.size() ? engines.at(i) : faceDetectionEngineUnknown));
    }
}

RkFacePositions::RkFacePositions(const QSize& imageSize, const QList<RkFaceRectEntry>& entries,
                                 RkFaceDetectionEngineType engine)
    : mySurveyComplete(true)
{
    QList<RkFaceRectEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    for (const RkFaceRectEntry& entry : sorted)
        myPositions.append(RkFacePosition(normalizeRect(imageSize, entry.faceRect()), engine, entry.faceId(),
                                          entry.clusterId(), RkFacePosition::invalidCoverImageEpoch(),
                                          entry.clusterName()));
}

RkFacePositions::RkFacePositions(const QDomElement& element)
    : mySurveyComplete(true)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("facePosition")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("facePosition")))
        append(RkFacePosition(child));
}

RkFacePositions::~RkFacePositions() = default;

bool RkFacePositions::isValid() const
{
    return std::all_of(myPositions.begin(), myPositions.end(), [](const RkFacePosition& p) { return p.isValid(); });
}

void RkFacePositions::append(const RkFacePosition& position)
{
    myPositions.append(position);
    mySurveyComplete = true;
}

void RkFacePositions::add(const RkFacePositions& other)
{
    myPositions.append(other.myPositions);
    mySurveyComplete = mySurveyComplete || other.mySurveyComplete;
}

RkFacePositions RkFacePositions::forEngine(RkFaceDetectionEngineType engine) const
{
    RkFacePositions result;
    result.mySurveyComplete = mySurveyComplete;
    for (const RkFacePosition& position : myPositions)
        if (position.engine() == engine)
            result.append(position);
    return result;
}

RkFacePosition RkFacePositions::facePositionForXmpRegionIndex(int index) const
{
    for (const RkFacePosition& position : myPositions)
        if (position.xmpRegionIndex() == index)
            return position;
    return RkFacePosition();
}

QSet<int> RkFacePositions::xmpRegionIndices() const
{
    QSet<int> indices;
    for (const RkFacePosition& position : myPositions)
        if (position.isXmpRegionIndexValid())
            indices.insert(position.xmpRegionIndex());
    return indices;
}

int RkFacePositions::bestMatch(const RkFacePosition& position, const QSet<int>& excludedIndices) const
{
    const QPointF center = position.rect().center();
    for (const RkFacePosition& candidate : myPositions) {
        if (excludedIndices.contains(candidate.xmpRegionIndex()))
            continue;
        const QRectF r = candidate.rect();
        // Edges count as inside; an empty rectangle holds nothing.
        if (r.width() > 0 && r.height() > 0 && center.x() >= r.left() && center.x() <= r.right()
            && center.y() >= r.top() && center.y() <= r.bottom())
            return candidate.xmpRegionIndex();
    }
    return RkFacePosition::invalidXmpRegionIndex();
}

QHash<RkFacePosition, RkFacePosition>
RkFacePositions::mapFacePositionsTovintoXMP(const RkFacePositions& tovinPositions) const
{
    QHash<RkFacePosition, RkFacePosition> result;
    QList<RkFacePosition> matched;
    for (RkFacePosition position : tovinPositions.myPositions) {
        QSet<int> claimed;
        for (const RkFacePosition& m : matched)
            claimed.insert(m.xmpRegionIndex());
        const int index = bestMatch(position, claimed);
        if (index == RkFacePosition::invalidXmpRegionIndex()) {
            result.insert(position, RkFacePosition());
            continue;
        }
        position.setXmpRegionIndex(index);
        matched.append(position);
        result.insert(position, facePositionForXmpRegionIndex(index));
    }
    return result;
}

void RkFacePositions::setCoverImageEpochToCurrentTime(const RkFaceId& faceId)
{
    if (!faceId.isValid())
        return;
    for (RkFacePosition& position : myPositions) {
        if (position.faceId() == faceId) {
            position.setCoverImageEpochToCurrentTime();
            return;
        }
    }
}

QRectF RkFacePositions::normalizeRect(const QSize& imageSize, const QRect& rect)
{
    const double w = imageSize.width();
    const double h = imageSize.height();
    return QRectF(rect.left() / w, rect.top() / h, (rect.right() - rect.left() + 1) / w,
                  (rect.bottom() - rect.top() + 1) / h);
}

QSize RkFacePositions::guessedFaceSize(const QSize& imageSize)
{
    return QSize(int(imageSize.width() * myEmulatedSizeOfFace), int(imageSize.height() * myEmulatedSizeOfFace));
}

QList<QRect> RkFacePositions::rects(const QRect& frame) const
{
    QList<QRect> result;
    for (const RkFacePosition& position : myPositions)
        result.append(position.rectStretched(frame.size()).translated(frame.topLeft()));
    return result;
}

QList<QPoint> RkFacePositions::centers(const QSize& imageSize) const
{
    QList<QPoint> result;
    for (const RkFacePosition& position : myPositions)
        result.append(position.centerStretched(imageSize));
    return result;
}

QList<RkFaceDetectionEngineType> RkFacePositions::faceDetectionEngineTypes() const
{
    QList<RkFaceDetectionEngineType> result;
    for (const RkFacePosition& position : myPositions)
        result.append(position.engine());
    return result;
}

QRect RkFacePositions::biggestRect(const QSize& imageSize) const
{
    QList<QRect> all = rects(imageSize);
    if (all.isEmpty())
        return QRect();
    std::stable_sort(all.begin(), all.end(), areaGreaterThan);
    return all.first();
}

QRect RkFacePositions::unitedRect(const QSize& imageSize) const
{
    QRect united;
    for (const RkFacePosition& position : myPositions)
        united = united.united(position.rectStretched(imageSize));
    return united;
}

double RkFacePositions::percentCoverdByFaces() const
{
    double sum = 0.0;
    for (const RkFacePosition& position : myPositions)
        sum += position.coveredArea();
    return std::min(sum, 1.0);
}

QList<RkFacePosition> RkFacePositions::positions(const QRect& frame) const
{
    QList<RkFacePosition> result;
    const QList<QRect> pixels = rects(frame);
    for (int i = 0; i < myPositions.size(); ++i) {
        RkFacePosition position = myPositions.at(i);
        position.setRect(QRectF(pixels.at(i)));
        result.append(position);
    }
    return result;
}

RkFacePositions RkFacePositions::rotated(RkImageOrientation orientation) const
{
    if (static_cast<int>(orientation) == 1)
        return *this;
    RkFacePositions result;
    result.mySurveyComplete = mySurveyComplete;
    for (const RkFacePosition& position : myPositions)
        result.myPositions.append(position.rotated(orientation));
    return result;
}

bool RkFacePositions::anySeriouslyOverlapping(const RkFacePosition& position) const
{
    return std::any_of(myPositions.begin(), myPositions.end(),
                       [&position](const RkFacePosition& own) { return own.isSeriouslyOverlapping(position); });
}

bool RkFacePositions::isSeriouslyOverlapping(const RkFacePositions& other) const
{
    if (count() != other.count())
        return false;
    return std::all_of(myPositions.begin(), myPositions.end(),
                       [&other](const RkFacePosition& own) { return other.anySeriouslyOverlapping(own); });
}

bool RkFacePositions::operator==(const RkFacePositions& other) const
{
    return mySurveyComplete == other.mySurveyComplete && myPositions == other.myPositions;
}

QString RkFacePositions::toString() const
{
    QString text = QStringLiteral("survey complete %1").arg(mySurveyComplete ? 1 : 0);
    for (const RkFacePosition& position : myPositions)
        text += QStringLiteral(", ") + position.toString();
    return text;
}

void RkFacePositions::toXml(QDomElement& parent) const
{
    for (const RkFacePosition& position : myPositions) {
        QDomElement element = RkXMLBuilder::buildDomElement(parent, QStringLiteral("facePosition"));
        position.toXml(element);
    }
}

void RkFacePositions::renderInto(QImage& image) const
{
    QPainter painter(&image);
    if (biggestRect(image.size()).isValid()) {
        const QList<RkFaceDetectionEngineType> engines = faceDetectionEngineTypes();
        const QList<QRect> pixels = rects(image.size());
        if (engines.size() == pixels.size())
            for (int i = 0; i < pixels.size(); ++i)
                paintOneFaceRect(painter, pixels.at(i), engines.at(i));
    }
    painter.end();
}

void RkFacePositions::paintOneFaceRect(QPainter& painter, const QRect& rect, RkFaceDetectionEngineType engine)
{
    QPen pen(faceRectColor(engine));
    pen.setWidth(3);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

QColor RkFacePositions::faceRectColor(RkFaceDetectionEngineType engine)
{
    switch (engine) {
    case faceDetectionEngineExifFuji: return QColor(Qt::blue);
    case faceDetectionEngineExifCanon: return QColor(Qt::green);
    case faceDetectionEngineIphoto: return QColor(Qt::yellow);
    case faceDetectionEngineTovin: return QColor(Qt::darkGreen);
    case faceDetectionEngineTovinbyXMP: return QColor(Qt::darkBlue);
    case faceDetectionEnginePerfectlyClear: return QColor(Qt::black);
    default: return QColor(Qt::magenta);
    }
}
