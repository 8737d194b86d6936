#include "RkMultiColorConfig.h"

#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>

namespace {
constexpr int WILDCARD = -3;

int readAttribute(const QDomElement& element, const QString& name)
{
    // QString::toInt gives 0 for a text that is no decimal 32-bit integer.
    return element.attribute(name, QStringLiteral("-1")).toInt(nullptr, 10);
}
} // namespace

RkMultiColorConfig::RkMultiColorConfig(int hue, int fading) : myHue(hue), myFading(fading) {}

RkMultiColorConfig::RkMultiColorConfig(const QDomElement& element)
    : myHue(readAttribute(element, QStringLiteral("hue"))), myFading(readAttribute(element, QStringLiteral("fading")))
{
}

void RkMultiColorConfig::toXML(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("hue"), QString::number(myHue));
    element.setAttribute(QStringLiteral("fading"), QString::number(myFading));
}

bool RkMultiColorConfig::isValid() const
{
    return myHue >= 0 && myFading >= 0;
}

RkMultiColorConfig RkMultiColorConfig::anyMultiColorConfig()
{
    return RkMultiColorConfig(WILDCARD, WILDCARD);
}

bool RkMultiColorConfig::isAnyMultiColorConfig() const
{
    return myHue == WILDCARD;
}

bool RkMultiColorConfig::operator==(const RkMultiColorConfig& other) const
{
    return myHue == other.myHue && myFading == other.myFading;
}

bool RkMultiColorConfig::isCompatibleTo(const RkMultiColorConfig& other) const
{
    if (other.isAnyMultiColorConfig())
        return isValid();
    if (isValid())
        return *this == other;
    return !other.isValid();
}

int RkMultiColorConfig::measureMaxSaturation(const QImage& image) const
{
    // The rows are read as 32-bit pixels; anything narrower would be read
    // beyond its row, so it is converted first.
    const QImage pixels = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    int maximum = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = row[x];
            maximum = std::max(maximum, QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)).hsvSaturation());
        }
        if (maximum >= 255)
            break;
    }
    return maximum;
}

double RkMultiColorConfig::calcluateDampingFactor(double maxSaturation) const
{
    const double scale = std::pow(2.0, 3 - myFading) * 180;
    return maxSaturation == 0 ? scale / 255 : scale / maxSaturation;
}

const QList<RkMultiColorConfig*>& RkMultiColorConfig::allConfigurations()
{
    static QMutex theMutex;
    static QList<RkMultiColorConfig*>* theConfigurations = nullptr;
    QMutexLocker lock(&theMutex);
    if (!theConfigurations) {
        theConfigurations = new QList<RkMultiColorConfig*>;
        for (int hue = 0; hue < 360; hue += 30)
            for (int fading = 0; fading <= 5; ++fading)
                theConfigurations->append(new RkMultiColorConfig(hue, fading));
    }
    return *theConfigurations;
}

namespace {
QSet<RkMultiColorConfig> configurationsWithFading(int lowestFading)
{
    QSet<RkMultiColorConfig> configurations;
    for (int hue = 0; hue < 360; hue += 30)
        for (int fading = lowestFading; fading < lowestFading + 3; ++fading)
            configurations.insert(RkMultiColorConfig(hue, fading));
    return configurations;
}
} // namespace

QSet<RkMultiColorConfig> RkMultiColorConfig::classicalConfigurations()
{
    return configurationsWithFading(0);
}

QSet<RkMultiColorConfig> RkMultiColorConfig::configurations2021()
{
    return configurationsWithFading(3);
}

QImage RkMultiColorConfig::convertImage(const QImage& image) const
{
    if (!isValid())
        return image;
    return myFading < 3 ? convertImageClassic(image) : convertImage2021(image);
}

QImage RkMultiColorConfig::convertImageClassic(const QImage& image) const
{
    return recolour(image, 1.0, myFading);
}

QImage RkMultiColorConfig::convertImage2021(const QImage& image) const
{
    return recolour(image, calcluateDampingFactor(measureMaxSaturation(image)), 0);
}

QImage RkMultiColorConfig::recolour(const QImage& image, double saturationFactor, int saturationShift) const
{
    // Pixels are read as 32-bit values; a narrower source is widened first and
    // the result brought back to the source's format.
    const bool wide = image.depth() == 32;
    QImage result = wide ? image.copy() : image.convertToFormat(QImage::Format_ARGB32);
    const int hue = myHue % 360;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = row[x];
            int h = 0, s = 0, v = 0;
            QColor(qRed(pixel), qGreen(pixel), qBlue(pixel)).getHsv(&h, &s, &v);
            const int saturation =
                std::clamp(int(std::floor((s >> saturationShift) * saturationFactor)), 0, 255);
            row[x] = QColor::fromHsv(hue, saturation, v).rgb();
        }
    }
    return wide ? result : result.convertToFormat(image.format());
}
