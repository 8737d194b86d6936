#pragma once

#include <QDomElement>
#include <QHashFunctions>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// Bit 1 mirrors across the x axis, bit 2 across the y axis, bits 8 and 16 do
// the same without rotation, bit 32 tilts.
enum RkMirrorRuleEnum : int {
    MIRROR_NONE = 0,
    MIRROR_X = 1,
    MIRROR_Y = 2,
    MIRROR_BOTH = 3,
    MIRROR_X_NO_ROTATE = 8,
    MIRROR_Y_NO_ROTATE = 16,
    MIRROR_BOTH_NO_ROTATE = 24,
    MIRROR_TILT = 32,
    MIRROR_X_TILT = 33,
    MIRROR_Y_TILT = 34,
    MIRROR_ALL = 35,
};

// How a page template or the areas on it are mirrored.
class RKCORE_EXPORT RkMirrorRule : public RkEnumWrapper<RkMirrorRuleEnum>
{
public:
    static const QString ourXmlAttributeName; // "mirrored"

    RkMirrorRule(RkMirrorRuleEnum value = MIRROR_NONE);
    explicit RkMirrorRule(const QString& text);

    // A mirrored area negates its rotation when exactly one axis is mirrored.
    bool willMirrorAngle() const;
    QPointF mirrorPoint(const QPointF& point, const QRectF& rect) const;

    // "none" writes nothing.
    void toXml(QDomElement& element, const QString& attributeName) const;
    void toXml(QDomElement& element) const;
    static RkMirrorRule fromXml(const QDomElement& element, const QString& attributeName);
    static RkMirrorRule fromXml(const QDomElement& element);

    // The single mirrorings in which a template with these possible mirrorings is offered.
    QSet<RkMirrorRule> spreadOut() const;
    // Whether a template name carries the keyword of a single mirroring, as
    // the names of generated mirrored variants do.
    static bool isMirroredTemplate(const QString& name);
    // Applying both rules one after the other: mirroring twice across the
    // same axis cancels out.
    RkMirrorRule combine(const RkMirrorRule& other) const;

    void fillTable(Table* table) const override;
};

inline size_t qHash(const RkMirrorRule& rule, size_t seed = 0) noexcept
{
    return qHash(int(rule.value()), seed);
}
