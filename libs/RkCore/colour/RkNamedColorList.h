#pragma once

#include <QList>
#include <QMetaType>

#include "RkCoreExport.h"
#include "RkNamedColor.h"

// A palette of named colours, as it travels between the editors and their settings.
class RKCORE_EXPORT RkNamedColorList : public QList<RkNamedColor>
{
public:
    using QList<RkNamedColor>::QList;
    RkNamedColorList() = default;
    RkNamedColorList(const RkNamedColorList&) = default;
    RkNamedColorList(RkNamedColorList&&) = default;
    RkNamedColorList& operator=(const RkNamedColorList&) = default;
    RkNamedColorList& operator=(RkNamedColorList&&) = default;
    virtual ~RkNamedColorList();
};

Q_DECLARE_METATYPE(RkNamedColorList)
