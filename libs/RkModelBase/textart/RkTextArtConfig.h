#pragma once

#include <QDomElement>
#include <QSharedDataPointer>

#include "RkTextArtConfigImpl.h"

// Curved text of a text area: whether the text follows a curve, the curve's
// width angle and its direction.
class RKMODELBASE_EXPORT RkTextArtConfig
{
public:
    static const RkTextArtConfig NoTextArt;

    RkTextArtConfig();
    RkTextArtConfig(bool active, const RkAngle& angle, bool direction);
    explicit RkTextArtConfig(const QDomNamedNodeMap& attributes);
    explicit RkTextArtConfig(const QDomElement& element);
    virtual ~RkTextArtConfig();
    RkTextArtConfig(const RkTextArtConfig& other);
    RkTextArtConfig(RkTextArtConfig&& other) noexcept;
    RkTextArtConfig& operator=(const RkTextArtConfig& other);
    RkTextArtConfig& operator=(RkTextArtConfig&& other) noexcept;

    bool isActive() const { return d->myIsActive; }
    RkAngle angle() const { return d->myAngle; }
    bool direction() const { return d->myDirection; }
    void setActive(bool active) { d->myIsActive = active; }
    void setAngle(const RkAngle& angle) { d->myAngle = angle; }
    void setDirection(bool direction) { d->myDirection = direction; }
    bool apply(const RkTextArtConfig& other);

    bool operator==(const RkTextArtConfig& other) const;
    bool operator!=(const RkTextArtConfig& other) const { return !(*this == other); }

    void toLQF(QDomElement& parent) const;
    static RkTextArtConfig createFromLQF(const QDomElement& parent);

private:
    QSharedDataPointer<RkTextArtConfigImpl> d;
};
