#pragma once

#include <QDebug>
#include <QDomElement>
#include <QExplicitlySharedDataPointer>
#include <QPen>

#include "RkModelBaseExport.h"
#include "RkOutlineConfigImpl.h"

// The outline drawn around the letters of a text: a colour and a width in
// tenths of a millimetre. Copies share their data until one is changed.
class RKMODELBASE_EXPORT RkOutlineConfig
{
public:
    static const RkOutlineConfig NoOutline;

    RkOutlineConfig();
    RkOutlineConfig(const QColor& color, const RkDistance& width);
    explicit RkOutlineConfig(const QPen& pen);
    explicit RkOutlineConfig(const QDomElement& element);
    RkOutlineConfig(const RkOutlineConfig&) = default;
    RkOutlineConfig(RkOutlineConfig&&) noexcept = default;
    RkOutlineConfig& operator=(const RkOutlineConfig&) = default;
    RkOutlineConfig& operator=(RkOutlineConfig&&) noexcept = default;
    virtual ~RkOutlineConfig() = default;

    bool enabled() const { return hasOutline(); }
    bool hasOutline() const { return !myImpl->width.isNull(); }
    RkDistance width() const { return myImpl->width; }
    QColor color() const { return myImpl->color; }
    void setWidth(const RkDistance& width);
    void setColor(const QColor& color);

    bool isNull() const { return *this == NoOutline; }
    bool operator==(const RkOutlineConfig& other) const;
    bool operator!=(const RkOutlineConfig& other) const { return !(*this == other); }

    QPen createPen() const;
    RkOutlineConfig toGray() const;
    QDomElement buildXML(QDomElement& parent) const;

private:
    struct NoOutlineTag {};
    explicit RkOutlineConfig(NoOutlineTag);
    void readOutlineElement(const QDomElement& outline);

    QExplicitlySharedDataPointer<RkOutlineConfigImpl> myImpl;
};

RKMODELBASE_EXPORT QDebug operator<<(QDebug debug, const RkOutlineConfig& config);
