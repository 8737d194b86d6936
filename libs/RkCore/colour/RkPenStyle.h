#pragma once

#include <QDebug>
#include <QDomElement>
#include <QIcon>
#include <QImage>
#include <QPen>
#include <QSize>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"

// The framework's pen styles have no fixed underlying type; the wrapper only
// combines them with each other, which keeps every value within 0..15.
template <>
inline constexpr bool rkEnumValuesStayInRange<Qt::PenStyle> = true;

// The framework's pen style with text keywords, as GPS tracks store and preview it.
class RKCORE_EXPORT RkPenStyle : public RkEnumWrapper<Qt::PenStyle>
{
public:
    RkPenStyle(Qt::PenStyle style = Qt::SolidLine);
    // A keyword; an empty text gives solid silently, an unknown one solid with a warning.
    explicit RkPenStyle(const QString& text);

    void modifyPen(QPen& pen) const;
    // Writes the keyword to the attribute "penstyle".
    void toXml(QDomElement& element) const;
    static RkPenStyle fromXml(const QDomElement& element);

    // A transparent image with one thick black line of this style across its middle.
    QImage createImage(const QSize& size) const;
    QIcon createExampleIcon(const QSize& size) const;

    void fillTable(Table* table) const override;
};

RKCORE_EXPORT QDebug operator<<(QDebug debug, const RkPenStyle& style);
