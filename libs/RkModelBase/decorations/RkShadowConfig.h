#pragma once

#include <QDomElement>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSharedDataPointer>
#include <QSizeF>

#include "RkDistanceRange.h"
#include "RkShadowConfigImpl.h"

// The drop shadow of a page element: offset direction and distance, opacity,
// soft edge and how far it reaches beyond the element.
class RKMODELBASE_EXPORT RkShadowConfig
{
public:
    static const RkShadowConfig NoShadow;

    RkShadowConfig();
    RkShadowConfig(bool enabled, const RkDistance& distance, const RkAngle& angle, int intensity,
                   const RkDistance& blur, const RkDistance& overhang);
    // The project-file attributes ("shadowEnabled", "shadowDistance", ...).
    explicit RkShadowConfig(const QDomNamedNodeMap& attributes);
    // The plain XML form ("enabled", "distance", ...).
    explicit RkShadowConfig(const QDomElement& element);
    virtual ~RkShadowConfig();
    RkShadowConfig(const RkShadowConfig& other);
    RkShadowConfig(RkShadowConfig&& other) noexcept;
    RkShadowConfig& operator=(const RkShadowConfig& other);
    RkShadowConfig& operator=(RkShadowConfig&& other) noexcept;

    static RkShadowConfig createFromXML(const QDomElement& element);
    static RkShadowConfig createFromLQFV3(const QDomElement& element);
    static RkShadowConfig createFromLQF(const QDomElement& element);

    QDomElement buildXML(QDomElement& parent) const;
    void toLQF(QDomElement& parent) const;
    QHash<QString, QString> asLogHash() const;

    bool enabled() const { return d->myEnabled; }
    RkDistance distance() const { return d->myDistance; }
    double distanceInUnit(const RkDistanceUnit& unit) const { return d->myDistance.value(unit); }
    RkAngle angle() const { return d->myAngle; }
    int intensity() const { return d->myIntensity; }
    int intensityInPercent() const;
    RkDistance blur() const { return d->myBlur; }
    double blurInUnit(const RkDistanceUnit& unit) const { return d->myBlur.value(unit); }
    RkDistance overhang() const { return d->myOverhang; }
    double overhangInUnit(const RkDistanceUnit& unit) const { return d->myOverhang.value(unit); }
    QSizeF extraOverhangSize() const;
    bool isValid() const;

    void setEnabled(bool enabled);
    void setDistance(const RkDistance& distance);
    void setAngle(const RkAngle& angle);
    void setBlur(const RkDistance& blur);
    void setOverhang(const RkDistance& overhang);
    void setIntensityInPercent(int percent);
    void scale(double factor);
    bool apply(const RkShadowConfig& other);

    bool operator==(const RkShadowConfig& other) const;
    bool operator!=(const RkShadowConfig& other) const { return !(*this == other); }
    bool fuzzyCompare(const RkShadowConfig& other) const;
    bool changesOnlyTheSameAspects(const RkShadowConfig& a, const RkShadowConfig& b) const;

    QPointF calcOffset(int factor) const;
    QRectF expandedPosition(const QRectF& rect) const;

    static const RkDistanceRange& acceptableBlurRange();
    static const RkDistanceRange& acceptableDistanceRange();
    static const RkDistanceRange& acceptableOverhangRange();
    static double adjustOldScaleFactorToNewShadowWidthInMM(double scaleFactor, const QSizeF& size);
    static double adjustOldBlurFactorToNewBlurFactor(double blurFactor);

private:
    explicit RkShadowConfig(const RkShadowConfigImpl& impl);

    QSharedDataPointer<RkShadowConfigImpl> d;
};
