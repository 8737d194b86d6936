#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include "RkAngle.h"
#include "RkCoreExport.h"

// Small computations of page geometry, printing and photos. Stateless apart from
// the fixed alphabet of randString and the C library's random generator.
class RKCORE_EXPORT RkMath
{
public:
    static constexpr double METER_PER_INCH = 0.0254;
    static constexpr double POINTS_PER_INCH = 72.0;
    static constexpr int PRINTER_RESOLUTION_DPI = 200;
    static constexpr double VECTOR_TOLERANCE = 1e-6;
    static constexpr double RECT_POSITION_TOLERANCE = 1e-7;
    static constexpr double RELATIVE_TOLERANCE = 1e-12;
    static constexpr double DENORMALIZATION_THRESHOLD = 127.0;
    static const QString DEFAULT_ALPHABET;

    // Rectangles relative to a reference rectangle (0 ... 1 across it) and back.
    static QRectF normalizedRectangleCoordinates(const QRectF& reference, const QRectF& rect);
    static QPointF normalizedRectangleCoordinates(const QRectF& reference, const QPointF& point);
    static QPointF relativeRectangleCoordinates(const QRectF& reference, const QPointF& point);
    static QRectF relativeRectangleCoordinates(const QRectF& reference, const QRectF& rect);
    static QRectF normalizedRectToRect(const QRectF& normalized, const QRectF& target);
    static QRect normalizedRectToImageRect(const QRectF& normalized, const QImage& image);
    static QPoint topLeftCentered(const QRect& rect, const QSize& size);
    static QRectF scaleRect(const QRectF& rect, const QSizeF& factor);
    static QRectF shrinkRectToFit(const QRectF& box, const QSizeF& size);
    static QRect floor(const QRectF& rect);

    static double stretchFactor(const QSize& a, const QSize& b);
    static double qualityRatio(const QSize& a, const QSize& b);

    static double inch2pixel(double inches, int dpi);
    static double meter2inch(double metres);
    static double point2inch(int points);
    static double inch2point(double inches);
    static double pixelToPoint(double pixels, double dpi);
    static double point2pixel(int points, int dpi);
    static double dpi2dpm(double dpi);
    static double printerResolution2dpm();

    static double fNormalizeRotation(double degrees);
    static double fDenormalizeRotation(double degrees);
    // Clockwise rotation of the transform's linear part, in (0, 360]; the identity gives 360.
    static double calcRotation(const QTransform& transform);
    // Direction from centre to point, clockwise from straight below: below 0, left 90, above 180, right 270.
    static RkAngle calcRotationAroundCenter(const QPointF& point, const QPointF& centre);

    static double squaredNorm(const QPointF& p);
    static double vectorLength(const QPointF& p);
    static double norm(const QPointF& p);
    static double dotProduct(const QPointF& p, const QPointF& q);
    static QPointF projected(const QPointF& p, const QPointF& q);
    static QPointF normalize(const QPointF& p);

    static bool epsilonEqual(double a, double b, double epsilon);
    static bool epsilonEqual(const QSizeF& a, const QSizeF& b, double epsilon);
    static bool epsilonEqual(const QPointF& a, const QPointF& b, double epsilon);
    // Positions must agree within RECT_POSITION_TOLERANCE whatever epsilon is; sizes within epsilon.
    static bool epsilonEqual(const QRectF& a, const QRectF& b, double epsilon);
    static bool isValueInsideRange(double min, double max, double value);
    static double delta(double a, double b);
    static double delta(const QSizeF& a, const QSizeF& b);
    static bool fuzzyGreaterOrEqual(double a, double b);

    static int ggt(int a, int b);
    static int kgv(int a, int b);
    static void initRandom();
    static int randint(int a, int b);
    // The alphabet is fixed by the first call (the default one when that call passes none).
    static QString randString(int length, const QString& alphabet = QString());

    static QColor blendColors(const QColor& c1, const QColor& c2, double t);
};
