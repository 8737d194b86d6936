#pragma once

#include <QHash>

#include "RkGPXTrackStyle.h"

// The styles of one KML document, under their references ("#" and the identifier).
class RKGEOLOCATION_EXPORT RkGPXTrackStyleList
{
public:
    RkGPXTrackStyleList() = default;
    virtual ~RkGPXTrackStyleList() = default;

    void add(const RkGPXTrackStyle& style) { myStyles.insert(QLatin1Char('#') + style.styleId(), style); }
    // The direct "Style" children of the element; a later one replaces an earlier one of the same identifier.
    static RkGPXTrackStyleList fromKml(const QDomElement& element)
    {
        RkGPXTrackStyleList list;
        for (QDomElement style = element.firstChildElement(QStringLiteral("Style")); !style.isNull();
             style = style.nextSiblingElement(QStringLiteral("Style")))
            list.add(RkGPXTrackStyle::fromKml(style));
        return list;
    }
    RkGPXTrackConfiguration findStyling(const QString& reference) const
    {
        const auto it = myStyles.constFind(reference);
        return it == myStyles.constEnd() ? RkGPXTrackConfiguration::defaultValue() : it->styleValues();
    }
    int count() const { return int(myStyles.size()); }

private:
    QHash<QString, RkGPXTrackStyle> myStyles;
};
