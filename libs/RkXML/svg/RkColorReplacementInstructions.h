#pragma once

#include <QColor>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "RkXMLExport.h"

// Colour replacements of a clip-art or decoration SVG: each entry replaces the source
// colour (its 32-bit ARGB value) by a target colour. Read and written as XML, collected
// from a document (every colour mapped to itself) and applied to the "fill" and "stroke"
// attributes and the colours inside "style" attributes. Copies share the map.
class RKXML_EXPORT RkColorReplacementInstructions
{
public:
    // The properties of a style attribute, in the table's own order.
    using StyleTable = QList<QPair<QString, QString>>;

    RkColorReplacementInstructions();
    virtual ~RkColorReplacementInstructions();
    RkColorReplacementInstructions(const RkColorReplacementInstructions&) = default;
    RkColorReplacementInstructions& operator=(const RkColorReplacementInstructions&) = default;

    void toXML(QDomElement& element, bool withGroupElement) const;
    static RkColorReplacementInstructions fromXML(const QDomElement& element);

    static RkColorReplacementInstructions extract(const QDomDocument& document);
    void extractRecursively(const QDomElement& element);
    void extractAttribute(const QDomElement& element, const QString& name);

    bool containsReplacements() const;
    bool matches(const RkColorReplacementInstructions& other) const;

    // The entries by the source colour's ARGB value, ascending.
    const QMap<quint32, QColor>& replacements() const { return myReplacements; }
    void setReplacement(quint32 source, const QColor& target) { myReplacements.insert(source, target); }

    void apply(QDomDocument& document) const;
    void replaceColors(QDomElement& element) const;
    void replaceColorsInStyleAttribute(QDomElement& element) const;
    void replaceColorInAttribute(QDomElement& element, const QString& name) const;

    StyleTable disAssembleStyle(const QString& style) const;
    QString assembleStyle(const StyleTable& table) const;

    bool operator==(const RkColorReplacementInstructions& other) const
    {
        return myReplacements == other.myReplacements;
    }
    bool operator!=(const RkColorReplacementInstructions& other) const { return !(*this == other); }

private:
    friend RKXML_EXPORT QDebug operator<<(QDebug debug, const RkColorReplacementInstructions& instructions);

    // Replaces the colour of the first entry (ascending source value) that occurs in the
    // value; false when none occurs.
    bool replaceInValue(const QString& value, QString* replaced, QColor* target) const;

    QMap<quint32, QColor> myReplacements;
};

RKXML_EXPORT QDebug operator<<(QDebug debug, const RkColorReplacementInstructions& instructions);
