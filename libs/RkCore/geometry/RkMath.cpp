#include "RkMath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>

const QString RkMath::DEFAULT_ALPHABET = QStringLiteral("ABCDEFGHIJKMNOPQRSTUVXYZ");

QRectF RkMath::normalizedRectangleCoordinates(const QRectF& reference, const QRectF& rect)
{
    const double x = std::max(rect.x() - reference.x(), 0.0) / reference.width();
    const double y = std::max(rect.y() - reference.y(), 0.0) / reference.height();
    const double width = 1.0 - std::max(reference.right() - rect.right(), 0.0) / reference.width() - x;
    const double height = 1.0 - std::max(reference.bottom() - rect.bottom(), 0.0) / reference.height() - y;
    return QRectF(x, y, width, height);
}

QPointF RkMath::normalizedRectangleCoordinates(const QRectF& reference, const QPointF& point)
{
    return QPointF((point.x() - reference.x()) / reference.width(), (point.y() - reference.y()) / reference.height());
}

QPointF RkMath::relativeRectangleCoordinates(const QRectF& reference, const QPointF& point)
{
    return QPointF(point.x() * reference.width() + reference.x(), point.y() * reference.height() + reference.y());
}

QRectF RkMath::relativeRectangleCoordinates(const QRectF& reference, const QRectF& rect)
{
    return QRectF(std::max(rect.x() - reference.x(), 0.0), std::max(rect.y() - reference.y(), 0.0), rect.width(),
                  rect.height());
}

QRectF RkMath::normalizedRectToRect(const QRectF& normalized, const QRectF& target)
{
    const double w = target.width();
    const double h = target.height();
    const double x = normalized.x() * w;
    const double y = normalized.y() * h;
    return QRectF(x, y, (normalized.x() + normalized.width()) * w - x, (normalized.y() + normalized.height()) * h - y);
}

QRect RkMath::normalizedRectToImageRect(const QRectF& normalized, const QImage& image)
{
    return normalizedRectToRect(normalized, QRectF(image.rect())).toRect();
}

QPoint RkMath::topLeftCentered(const QRect& rect, const QSize& size)
{
    return QPoint(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2);
}

QRectF RkMath::scaleRect(const QRectF& rect, const QSizeF& factor)
{
    QRectF scaled(0, 0, rect.width() * factor.width(), rect.height() * factor.height());
    scaled.moveCenter(rect.center());
    return scaled;
}

QRectF RkMath::shrinkRectToFit(const QRectF& box, const QSizeF& size)
{
    const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.x();
    double y = box.y();
    if (fitted.width() < box.width())
        x += (box.width() - fitted.width()) / 2;
    if (fitted.height() < box.height())
        y += (box.height() - fitted.height()) / 2;
    return QRectF(QPointF(x, y), fitted);
}

QRect RkMath::floor(const QRectF& rect)
{
    return QRect(int(std::round(rect.x())), int(std::round(rect.y())), int(std::floor(rect.width())),
                 int(std::floor(rect.height())));
}

double RkMath::stretchFactor(const QSize& a, const QSize& b)
{
    return std::min(double(b.width()) / a.width(), double(b.height()) / a.height());
}

double RkMath::qualityRatio(const QSize& a, const QSize& b)
{
    return std::min(double(a.width()) / b.width(), double(a.height()) / b.height());
}

double RkMath::inch2pixel(double inches, int dpi)
{
    return inches * dpi;
}

double RkMath::meter2inch(double metres)
{
    return metres / METER_PER_INCH;
}

double RkMath::point2inch(int points)
{
    return points / POINTS_PER_INCH;
}

double RkMath::inch2point(double inches)
{
    return inches * POINTS_PER_INCH;
}

double RkMath::pixelToPoint(double pixels, double dpi)
{
    return pixels / dpi * POINTS_PER_INCH;
}

double RkMath::point2pixel(int points, int dpi)
{
    return points / POINTS_PER_INCH * dpi;
}

double RkMath::dpi2dpm(double dpi)
{
    return dpi / METER_PER_INCH;
}

double RkMath::printerResolution2dpm()
{
    return dpi2dpm(PRINTER_RESOLUTION_DPI);
}

double RkMath::fNormalizeRotation(double degrees)
{
    const double rest = std::fmod(degrees, 360.0);
    return rest < 0 ? rest + 360.0 : rest;
}

double RkMath::fDenormalizeRotation(double degrees)
{
    const double rest = std::fmod(degrees, 360.0);
    return rest > DENORMALIZATION_THRESHOLD ? rest - 360.0 : rest;
}

double RkMath::calcRotation(const QTransform& transform)
{
    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QPointF up = normalize(linear.map(QPointF(0, -1)));
    const double x = up.x();
    const double y = up.y();
    const double a1 = qRadiansToDegrees(std::asin(x));
    const double a2 = qRadiansToDegrees(std::asin(y));
    if (x > 0)
        return y < 0 ? a1 : 90.0 + a2;
    return y < 0 ? a1 + 360.0 : 270.0 - a2;
}

RkAngle RkMath::calcRotationAroundCenter(const QPointF& point, const QPointF& centre)
{
    QTransform quarterBack;
    quarterBack.rotate(-90);
    const QPointF turned = quarterBack.map(point - centre);
    return RkAngle::fromRadian(std::atan2(turned.y(), turned.x()));
}

double RkMath::squaredNorm(const QPointF& p)
{
    return p.x() * p.x() + p.y() * p.y();
}

double RkMath::vectorLength(const QPointF& p)
{
    return std::sqrt(squaredNorm(p));
}

double RkMath::norm(const QPointF& p)
{
    return vectorLength(p);
}

double RkMath::dotProduct(const QPointF& p, const QPointF& q)
{
    return p.x() * q.x() + p.y() * q.y();
}

QPointF RkMath::projected(const QPointF& p, const QPointF& q)
{
    const double squared = squaredNorm(q);
    if (squared > VECTOR_TOLERANCE)
        return q * (dotProduct(p, q) / squared);
    return QPointF(0, 0);
}

QPointF RkMath::normalize(const QPointF& p)
{
    const double length = vectorLength(p);
    if (length > VECTOR_TOLERANCE)
        return p / length;
    return p;
}

bool RkMath::epsilonEqual(double a, double b, double epsilon)
{
    return a <= b + epsilon && a >= b - epsilon;
}

bool RkMath::epsilonEqual(const QSizeF& a, const QSizeF& b, double epsilon)
{
    return epsilonEqual(a.width(), b.width(), epsilon) && epsilonEqual(a.height(), b.height(), epsilon);
}

bool RkMath::epsilonEqual(const QPointF& a, const QPointF& b, double epsilon)
{
    return epsilonEqual(a.x(), b.x(), epsilon) && epsilonEqual(a.y(), b.y(), epsilon);
}

bool RkMath::epsilonEqual(const QRectF& a, const QRectF& b, double epsilon)
{
    return epsilonEqual(a.topLeft(), b.topLeft(), RECT_POSITION_TOLERANCE) && epsilonEqual(a.size(), b.size(), epsilon);
}

bool RkMath::isValueInsideRange(double min, double max, double value)
{
    return min <= value && value <= max;
}

double RkMath::delta(double a, double b)
{
    return std::abs(a - b);
}

double RkMath::delta(const QSizeF& a, const QSizeF& b)
{
    const double dw = a.width() - b.width();
    const double dh = a.height() - b.height();
    return std::sqrt(dw * dw + dh * dh);
}

bool RkMath::fuzzyGreaterOrEqual(double a, double b)
{
    return a > b || std::abs(a - b) / RELATIVE_TOLERANCE <= std::min(std::abs(a), std::abs(b));
}

int RkMath::ggt(int a, int b)
{
    while (b != 0) {
        const int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

int RkMath::kgv(int a, int b)
{
    const int divisor = ggt(a, b);
    // Both 0: no common multiple but 0 itself (and no division by zero).
    if (divisor == 0)
        return 0;
    return a * b / divisor;
}

void RkMath::initRandom()
{
    const quint32 millis = quint32(QDateTime::currentMSecsSinceEpoch());
    std::srand(millis ^ quint32(QCoreApplication::applicationPid()));
}

int RkMath::randint(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    const qint64 span = qint64(b) - a + 1;
    return int(a + std::rand() % span);
}

QString RkMath::randString(int length, const QString& alphabet)
{
    static const QString theAlphabet = alphabet.isEmpty() ? DEFAULT_ALPHABET : alphabet;
    QString result;
    if (length <= 0)
        return result;
    result.reserve(length);
    const int last = int(theAlphabet.size()) - 1;
    for (int i = 0; i < length; ++i) {
        // The third character never is the first letter of the alphabet, unless the
        // alphabet has no other letter.
        const int low = (i == 2 && last >= 1) ? 1 : 0;
        result.append(theAlphabet.at(randint(low, last)));
    }
    return result;
}

QColor RkMath::blendColors(const QColor& c1, const QColor& c2, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](int from, int to) { return int(to * t + from * (1.0 - t)); };
    return QColor(mix(c1.red(), c2.red()), mix(c1.green(), c2.green()), mix(c1.blue(), c2.blue()),
                  mix(c1.alpha(), c2.alpha()));
}
