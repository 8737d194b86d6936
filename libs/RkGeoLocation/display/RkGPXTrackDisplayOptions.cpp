#include "RkGPXTrackDisplayOptions.h"

#include "RkEnumXml.h"

RkGPXTrackDisplayOptions::RkGPXTrackDisplayOptions(const QString& text) : RkEnumWrapper(GPX_DISPLAY_NONE)
{
    setValue(text);
}

void RkGPXTrackDisplayOptions::fillTable(Table* table) const
{
    table->insert(QStringLiteral("stroke"), GPX_DISPLAY_STROKE);
    table->insert(QStringLiteral("fill"), GPX_DISPLAY_FILL);
}

RkGPXTrackDisplayOptions RkGPXTrackDisplayOptions::fromXml(const QDomElement& element)
{
    const QDomElement child = element.firstChildElement(QStringLiteral("displayOptions"));
    return child.isNull() ? RkGPXTrackDisplayOptions(GPX_DISPLAY_STROKE) : RkGPXTrackDisplayOptions(child.text());
}

void RkGPXTrackDisplayOptions::write(QDomElement& element) const
{
    RkEnumXml::appendTextChild(element, QStringLiteral("displayOptions"), encodeCSV());
}
