#pragma once

#include <QDomElement>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QSet>

#include "RkCoreExport.h"

// The colouring of a multi-colour design element: a hue and a fading level
// that recolour the element's image. Negative members mark an invalid
// configuration; hue -3 marks the wildcard that stands for any configuration.
class RKCORE_EXPORT RkMultiColorConfig
{
public:
    RkMultiColorConfig(int hue, int fading);
    // The attributes "hue" and "fading"; a missing one reads as -1, one
    // that is not a decimal 32-bit integer as 0.
    explicit RkMultiColorConfig(const QDomElement& element);

    void toXML(QDomElement& element) const;

    int hue() const { return myHue; }
    int fading() const { return myFading; }
    bool isValid() const;

    static RkMultiColorConfig anyMultiColorConfig();
    bool isAnyMultiColorConfig() const;

    bool operator==(const RkMultiColorConfig& other) const;
    bool operator!=(const RkMultiColorConfig& other) const { return !(*this == other); }
    // A valid configuration matches the wildcard and itself; an invalid one
    // matches any invalid one.
    bool isCompatibleTo(const RkMultiColorConfig& other) const;

    // The greatest HSV saturation (0 ... 255) of the image's pixels.
    int measureMaxSaturation(const QImage& image) const;
    double calcluateDampingFactor(double maxSaturation) const;

    // The 72 offered configurations (hue 0, 30, ..., 330, each with fading
    // 0 ... 5), created once for the process and never freed.
    static const QList<RkMultiColorConfig*>& allConfigurations();

    // The classical configurations: hue 0, 30, ..., 330 with fading 0, 1 or 2.
    static QSet<RkMultiColorConfig> classicalConfigurations();
    // The configurations of 2021: hue 0, 30, ..., 330 with fading 3, 4 or 5.
    static QSet<RkMultiColorConfig> configurations2021();

    // The image recoloured with this configuration (opaque; the source's
    // transparency is lost). An invalid configuration returns the image unchanged.
    QImage convertImage(const QImage& image) const;
    // Hue set, saturation shifted right by the fading, value kept.
    QImage convertImageClassic(const QImage& image) const;
    // Hue set, saturation scaled so that the most saturated pixel gets 180, 90 or 45.
    QImage convertImage2021(const QImage& image) const;

private:
    QImage recolour(const QImage& image, double saturationFactor, int saturationShift) const;

    qint32 myHue;
    qint32 myFading;
};

inline size_t qHash(const RkMultiColorConfig& config, size_t seed = 0) noexcept
{
    return seed ^ size_t(uint(config.fading()) + 1000u * uint(config.hue()));
}
