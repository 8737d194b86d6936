#pragma once

#include <QColor>
#include <QString>

#include "RkCoreExport.h"

// A colour with a display name.
class RKCORE_EXPORT RkNamedColor
{
public:
    RkNamedColor(const QColor& color, const QString& name);
    // Named by the colour's "#rrggbb" text.
    RkNamedColor(const QColor& color);

    const QColor& color() const { return myColor; }
    const QString& name() const { return myName; }
    bool isValid() const { return myColor.isValid(); }

    // By the colours' ARGB values alone; names play no part.
    bool operator<(const RkNamedColor& other) const;
    bool operator==(const RkNamedColor& other) const;
    bool operator!=(const RkNamedColor& other) const { return !(*this == other); }

private:
    QString myName;
    QColor myColor;
};
