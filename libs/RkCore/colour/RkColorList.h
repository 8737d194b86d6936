#pragma once

#include <QColor>
#include <QList>

#include "RkCoreExport.h"

// A list of colours that can name its most frequent colour; calendar designs
// guess default cell and border colours with it.
class RKCORE_EXPORT RkColorList : public QList<QColor>
{
public:
    using QList<QColor>::QList;

    // The most frequent valid colour; among equally frequent ones the one
    // whose "#aarrggbb" text sorts last. Fully transparent when there is none.
    QColor findClusterPoint() const;
};
