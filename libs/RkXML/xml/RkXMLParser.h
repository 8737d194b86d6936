#pragma once

#include <QColor>
#include <QDateTime>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include "RkAngle.h"
#include "RkDistance.h"
#include "RkDistanceUnit.h"
#include "RkIntRange.h"
#include "RkXMLExport.h"

// Static readers of typed values from DOM elements and attribute maps. None of them
// fails: a value that is missing or unreadable gives the caller's default (or the
// fallback named at the operation). The tolerant rules (boolean words, decimal commas,
// unit letters, alternative attribute names) are part of the file formats.
class RKXML_EXPORT RkXMLParser
{
public:
    RkXMLParser() = default;

    static const QStringList myLeftNames;
    static const QStringList myTopNames;
    static const QStringList myRightNames;
    static const QStringList myBottomNames;
    static const QStringList myWidthNames;
    static const QStringList myHeightNames;
    static const QStringList myCenterXNames;
    static const QStringList myCenterYNames;
    static const QString myWidthName;
    static const QString myHeightName;
    static const QStringList myBooleanValueTrue;
    static const QStringList myBooleanValueFalse;

    // Text decoders.
    static int fastDecodeInt(QStringView text, bool* ok = nullptr);
    static bool booleanValue(const QString& text, bool defaultValue);
    static double safeDouble(const QString& text);
    static QColor readColor(const QString& text);
    static QColor parseExtendedColor(const QString& text, const QColor& defaultColor);

    // String attributes.
    static QString attribute(const QDomElement& element, const QString& name, const QString& defaultValue = QString(),
                             bool trim = true);
    static QString attribute(const QDomNamedNodeMap& map, const QString& name, const QString& defaultValue = QString(),
                             bool trim = true);
    static QString attribute(const QDomNamedNodeMap& map, const QStringList& names,
                             const QString& defaultValue = QString(), bool trim = true);
    static QString lowerAttribute(const QDomElement& element, const QString& name,
                                  const QString& defaultValue = QString());
    static QString lowerAttribute(const QDomNamedNodeMap& map, const QString& name,
                                  const QString& defaultValue = QString());
    static QString referenceID(const QDomElement& element, const QString& defaultValue = QString());

    // Typed attributes.
    static int intAttribute(const QDomElement& element, const QString& name, int defaultValue);
    static int intAttribute(const QDomNamedNodeMap& map, const QString& name, int defaultValue);
    static int intAttribute(const QDomNamedNodeMap& map, const QStringList& names, int defaultValue);
    static bool intAttribute(const QDomNamedNodeMap& map, const QStringList& names, int* value);
    static double doubleAttribute(const QDomElement& element, const QString& name, double defaultValue);
    static double doubleAttribute(const QDomNamedNodeMap& map, const QString& name, double defaultValue);
    static double doubleAttribute(const QDomNamedNodeMap& map, const QStringList& names, double defaultValue);
    static bool boolAttribute(const QDomElement& element, const QString& name, bool defaultValue);
    static bool boolAttribute(const QDomNamedNodeMap& map, const QString& name, bool defaultValue);
    static QColor colorAttribute(const QDomElement& element, const QString& name, const QColor& defaultColor);
    static QColor colorAttribute(const QDomNamedNodeMap& map, const QString& name, const QColor& defaultColor);
    static QColor colorAttribute(const QDomNamedNodeMap& map, const QStringList& names, const QColor& defaultColor);
    static QColor colorAttributeEx(const QDomElement& element, const QString& name, const QColor& defaultColor);
    static QColor colorAttributeEx(const QDomNamedNodeMap& map, const QString& name, const QColor& defaultColor);
    static QDateTime dateTimeAttribute(const QDomElement& element, const QString& name, Qt::DateFormat format,
                                       const QDateTime& defaultValue);
    static QDateTime dateTimeAttribute(const QDomElement& element, const QString& name,
                                       const QString& defaultValue = QString());
    static RkAngle readAngle(const QDomElement& element, const QString& name, int defaultDegrees);
    static RkAngle readAngle(const QDomNamedNodeMap& map, const QString& name, int defaultDegrees);
    static RkDistance readDistance(const QDomElement& element, const QString& name, double defaultValue,
                                   const RkDistanceUnit& unit);
    static RkDistance readDistance(const QDomNamedNodeMap& map, const QString& name, double defaultValue,
                                   const RkDistanceUnit& unit);
    static RkDistance readDistance(const QDomNamedNodeMap& map, const QStringList& names, double defaultValue,
                                   const RkDistanceUnit& unit);
    static RkIntRange intRange(const QDomElement& element, const QString& minimumName, const QString& maximumName,
                               int minimumDefault, int maximumDefault);

    // Texts of child elements.
    static QString text(const QDomNode& node, const QString& tagName, const QString& defaultValue = QString());
    static QString text(const QDomNode& node, const QString& childName, const QString& tagName,
                        const QString& defaultValue);
    static int intText(const QDomNode& node, const QString& tagName, int defaultValue);
    static double doubleText(const QDomNode& node, const QString& tagName, double defaultValue);
    static bool boolText(const QDomNode& node, const QString& tagName, bool defaultValue);
    static QDateTime dateTimeText(const QDomNode& node, const QString& tagName, Qt::DateFormat format,
                                  const QDateTime& defaultValue);
    static int intValue(const QDomElement& element, int defaultValue);

    // Geometry.
    static QSize readSize(const QDomElement& element);
    static QSize readSize(const QDomNamedNodeMap& map);
    static QSizeF readSizeF(const QDomElement& element);
    static QSizeF readSizeF(const QDomNamedNodeMap& map);
    static QPointF readPointF(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                              double xDefault, double yDefault);
    static QVector3D readVector3D(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                                  const QString& zName, double xDefault, double yDefault, double zDefault);
    static QRectF readRectF(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                            const QString& widthName, const QString& heightName);
    static QMarginsF readMargins(const QDomNamedNodeMap& map);
    static bool readSegment(const QDomNamedNodeMap& map, const QStringList& startNames,
                            const QStringList& centerNames, const QStringList& endNames,
                            const QStringList& lengthNames, int& start, int& length);
    static bool readSegmentF(const QDomNamedNodeMap& map, const QStringList& startNames,
                             const QStringList& centerNames, const QStringList& endNames,
                             const QStringList& lengthNames, double& start, double& length);
    static QRect readRect(const QDomNamedNodeMap& map);
    static QRectF readRectF(const QDomNamedNodeMap& map);

    // Composite values and navigation.
    static QFont readFont(const QDomElement& element);
    static QImage readImage(const QDomElement& element);
    static QDomElement findChildWithAttribute(const QDomNode& parent, const QString& name, const QString& value);
    static QDomElement nextElement(const QDomElement& current, const QDomElement& stop);
};
