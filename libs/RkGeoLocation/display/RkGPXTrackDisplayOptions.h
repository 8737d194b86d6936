#pragma once

#include <QDomElement>

#include "RkEnumWrapper.h"
#include "RkGeoLocationExport.h"

enum RkGPXTrackDisplayOptionsEnum : int {
    GPX_DISPLAY_NONE = 0,
    GPX_DISPLAY_STROKE = 1,
    GPX_DISPLAY_FILL = 2,
    // Offered for points and hops only; never read or written.
    GPX_DISPLAY_EXTRA = 4,
};

// Which parts of a track are drawn: its line, its area or marker filling.
class RKGEOLOCATION_EXPORT RkGPXTrackDisplayOptions : public RkEnumWrapper<RkGPXTrackDisplayOptionsEnum>
{
public:
    RkGPXTrackDisplayOptions(RkGPXTrackDisplayOptionsEnum value = GPX_DISPLAY_NONE) : RkEnumWrapper(value) {}
    RkGPXTrackDisplayOptions(int value) : RkEnumWrapper(RkGPXTrackDisplayOptionsEnum(value)) {}
    explicit RkGPXTrackDisplayOptions(const QString& text);

    void fillTable(Table* table) const override;

    // The child "displayOptions"; stroke when there is none.
    static RkGPXTrackDisplayOptions fromXml(const QDomElement& element);
    void write(QDomElement& element) const;
};
