#pragma once

#include <QDomElement>
#include <QSharedData>

#include "RkAngle.h"
#include "RkModelBaseExport.h"

// The shared data of a text-art configuration.
class RKMODELBASE_EXPORT RkTextArtConfigImpl : public QSharedData
{
public:
    static const int INITIAL_ANGLE = 180;

    RkTextArtConfigImpl() = default;
    RkTextArtConfigImpl(bool active, const RkAngle& angle, bool direction)
        : myIsActive(active), myAngle(angle), myDirection(direction)
    {
    }
    virtual ~RkTextArtConfigImpl() = default;
    RkTextArtConfigImpl(const RkTextArtConfigImpl&) = default;

    static RkTextArtConfigImpl defaultConfig();
    QDomElement buildXML(QDomElement& parent) const;
    void toLQF(QDomElement& parent) const;

    bool myIsActive = false;
    RkAngle myAngle = RkAngle(INITIAL_ANGLE);
    bool myDirection = false;
};
