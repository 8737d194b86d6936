#pragma once

#include <QDebug>
#include <QDomElement>
#include <QHash>
#include <QMarginsF>
#include <QPen>
#include <QSharedDataPointer>
#include <QSizeF>

#include "RkBorderConfigImpl.h"
#include "RkDistanceRange.h"

// The border drawn around an area: colour, width, gap, position, switch and
// whether it is printed with the area's spot colour. Owns the border geometry
// and the border's forms in project files.
class RKMODELBASE_EXPORT RkBorderConfig
{
public:
    static const RkBorderConfig NoBorder;

    RkBorderConfig();
    RkBorderConfig(const QColor& color, const RkDistance& width, const RkBorderPosition& position, bool enabled);
    explicit RkBorderConfig(const QDomElement& element);
    ~RkBorderConfig();
    RkBorderConfig(const RkBorderConfig& other);
    RkBorderConfig(RkBorderConfig&& other) noexcept;
    RkBorderConfig& operator=(const RkBorderConfig& other);
    RkBorderConfig& operator=(RkBorderConfig&& other) noexcept;

    static RkBorderConfig createFromXML(const QDomElement& element);
    static RkBorderConfig createFromLQF(const QDomElement& decoration);
    static RkBorderConfig createFromLQFV3(const QDomElement& element);
    static RkBorderConfig createFromLQFTheOldWay(const QDomElement& element);

    QDomElement buildXML(QDomElement& parent) const;
    void toLQF(QDomElement& parent) const;

    static const RkDistanceRange& normalRange();
    static const RkDistanceRange& spotColorRange();
    static const RkDistanceRange& gapRange();
    static const RkDistanceRange& range(bool applySpotColor);
    const RkDistanceRange& widthRange() const { return range(d->myApplySpotColor); }

    bool isEnabled() const { return d->myEnabled; }
    bool applySpotColor() const { return d->myApplySpotColor; }
    QColor color() const { return d->myColor; }
    RkBorderPosition borderPosition() const { return d->myPosition; }
    RkDistance nominalWidth() const { return d->myWidth; }
    RkDistance gap() const { return d->myGap; }
    RkDistance effectiveWidth() const;
    RkDistance effectiveGap() const;
    static RkDistance overlap();
    RkDistance offset() const;
    QPointF offsetPoint() const;
    QMarginsF addedMargins() const;
    QMarginsF actualAddedMargins() const;
    RkDistance borderExtension() const;
    QSizeF extraSizeInPixels() const;
    bool isVisible() const;
    QPen createPen() const;
    int hash() const;

    bool operator==(const RkBorderConfig& other) const;
    bool operator!=(const RkBorderConfig& other) const { return !(*this == other); }
    bool changesOnlyTheSameAspects(const RkBorderConfig& a, const RkBorderConfig& b) const;

    void setColor(const QColor& color);
    void setIsEnabled(bool enabled);
    void setApplySpotColor(bool apply);
    void setWidth(const RkDistance& width);
    void setGap(const RkDistance& gap);
    void setBorderPosition(const RkBorderPosition& position);
    void scale(double factor);
    bool apply(const RkBorderConfig& other);

    QString describe() const;
    QString describeDifference(const RkBorderConfig& other) const;
    QHash<QString, QString> asLogHash() const;

private:
    QSharedDataPointer<RkBorderConfigImpl> d;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkBorderConfig& border);
