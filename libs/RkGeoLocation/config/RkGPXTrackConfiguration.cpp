#include "RkGPXTrackConfiguration.h"

#include <QDomDocument>
#include <QRegularExpression>

#include "RkEnumXml.h"
#include "RkGeoLocationSettings.h"
#include "RkXMLParser.h"

namespace {
RkDistance pixels(double value)
{
    return RkDistance(value, RkDistanceUnit(UNIT_PIXEL));
}

double internal(const RkDistance& distance)
{
    return distance.value(RkDistanceUnit(UNIT_PIXEL));
}

template <class T>
bool change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Whole internal units, cut toward zero, within the range of the written integer.
QString widthText(const RkDistance& width)
{
    const double value = internal(width);
    if (!(value > -9.0e18 && value < 9.0e18))
        return QStringLiteral("0");
    return QString::number(qint64(value));
}

double numberText(const QDomElement& element)
{
    bool ok = false;
    const double value = element.text().trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
} // namespace

RkGPXTrackConfiguration::RkGPXTrackConfiguration(const QColor& lineColor, const RkDistance& lineWidth,
                                                 const QColor& fillColor, const RkDistance& haloWidth,
                                                 const RkGPXTrackDisplayOptions& displayOptions,
                                                 const RkGPXMarkerShape& markerShape,
                                                 const RkGPXTrackShape& trackShape, const RkPenStyle& penStyle,
                                                 int smoothingStrength, int smoothingSteps)
    : myLineColor(lineColor),
      myLineWidth(lineWidth),
      myPenStyle(penStyle),
      myFillColor(fillColor),
      myHaloWidth(haloWidth),
      myDisplayOptions(displayOptions),
      myMarkerShape(markerShape),
      myTrackShape(trackShape),
      mySmoothingStrength(smoothingStrength),
      mySmoothingSteps(smoothingSteps)
{
}

RkGPXTrackConfiguration RkGPXTrackConfiguration::defaultValue()
{
    return RkGPXTrackConfiguration(QColor(0xFF, 0x91, 0x00), pixels(10), QColor(0xFC, 0xA4, 0x04), pixels(0),
                                   GPX_DISPLAY_STROKE, GPX_MARKER_DISK, GPX_SHAPE_AUTO, Qt::SolidLine, 100, 1);
}

RkGPXTrackConfiguration RkGPXTrackConfiguration::currentDefaultConfiguration()
{
    return RkGeoLocationSettings::instance()->defaultTrackConfiguration();
}

QColor RkGPXTrackConfiguration::multiplyAlpha(const QColor& color, double factor)
{
    QColor result = color;
    // On the 8-bit scale, so that colours compare equal to ones read from text.
    result.setAlpha(qBound(0, qRound(color.alpha() * factor), 255));
    return result;
}

bool RkGPXTrackConfiguration::setLineColor(const QColor& color) { return change(myLineColor, color); }
bool RkGPXTrackConfiguration::setLineWidth(const RkDistance& width) { return change(myLineWidth, width); }
bool RkGPXTrackConfiguration::setPenStyle(const RkPenStyle& style) { return change(myPenStyle, style); }
bool RkGPXTrackConfiguration::setFillColor(const QColor& color) { return change(myFillColor, color); }
bool RkGPXTrackConfiguration::setHaloWidth(const RkDistance& width) { return change(myHaloWidth, width); }
bool RkGPXTrackConfiguration::setCurrentDisplayOptions(const RkGPXTrackDisplayOptions& options)
{
    return change(myDisplayOptions, options);
}
bool RkGPXTrackConfiguration::setMarkerShape(const RkGPXMarkerShape& shape) { return change(myMarkerShape, shape); }
bool RkGPXTrackConfiguration::setTrackShape(const RkGPXTrackShape& shape) { return change(myTrackShape, shape); }
bool RkGPXTrackConfiguration::setSmoothingStrength(int strength) { return change(mySmoothingStrength, strength); }
bool RkGPXTrackConfiguration::setSmoothingSteps(int steps) { return change(mySmoothingSteps, steps); }

bool RkGPXTrackConfiguration::wouldChangeHaloToVisibleAgainst(const RkGPXTrackConfiguration& other) const
{
    return other.myHaloWidth.isNull() && !myHaloWidth.isNull();
}

bool RkGPXTrackConfiguration::operator==(const RkGPXTrackConfiguration& other) const
{
    return myLineColor == other.myLineColor && myLineWidth == other.myLineWidth && myPenStyle == other.myPenStyle
        && myFillColor == other.myFillColor && myHaloWidth == other.myHaloWidth
        && myDisplayOptions == other.myDisplayOptions && myMarkerShape == other.myMarkerShape
        && myTrackShape == other.myTrackShape && mySmoothingStrength == other.mySmoothingStrength
        && mySmoothingSteps == other.mySmoothingSteps;
}

void RkGPXTrackConfiguration::toXml(QDomElement& element) const
{
    RkEnumXml::appendTextChild(element, QStringLiteral("pensize"), widthText(myLineWidth));
    RkEnumXml::appendTextChild(element, QStringLiteral("color"), myLineColor.name(QColor::HexArgb));
    RkEnumXml::appendTextChild(element, QStringLiteral("fillcolor"), myFillColor.name(QColor::HexArgb));
    RkEnumXml::appendTextChild(element, QStringLiteral("halosize"), widthText(myHaloWidth));
    myDisplayOptions.write(element);
    myMarkerShape.toXml(element);
    myTrackShape.toXml(element);
    myPenStyle.toXml(element);
    element.setAttribute(QStringLiteral("smoothing"), mySmoothingStrength);
    element.setAttribute(QStringLiteral("smoothingSteps"), mySmoothingSteps);
}

RkGPXTrackConfiguration RkGPXTrackConfiguration::fromXml(const QDomElement& element)
{
    const RkGPXTrackDisplayOptions options = RkGPXTrackDisplayOptions::fromXml(element);
    const RkGPXMarkerShape marker = RkGPXMarkerShape::fromXml(element);
    const RkGPXTrackShape shape = RkGPXTrackShape::fromXml(element);
    const RkPenStyle penStyle =
        element.hasAttribute(QStringLiteral("penstyle")) ? RkPenStyle::fromXml(element) : RkPenStyle(Qt::SolidLine);

    const QDomElement penSize = element.firstChildElement(QStringLiteral("pensize"));
    const RkDistance lineWidth = pixels(penSize.isNull() ? 10.0 : numberText(penSize));
    const QDomElement color = element.firstChildElement(QStringLiteral("color"));
    const QColor lineColor = color.isNull() ? QColor() : RkXMLParser::readColor(color.text());
    const QDomElement fill = element.firstChildElement(QStringLiteral("fillcolor"));
    const QColor fillColor = fill.isNull() ? multiplyAlpha(lineColor, 0.5) : RkXMLParser::readColor(fill.text());
    const QDomElement halo = element.firstChildElement(QStringLiteral("halosize"));
    const RkDistance haloWidth = !halo.isNull()               ? pixels(numberText(halo))
                                 : options.matches(GPX_DISPLAY_FILL) ? lineWidth
                                                                     : lineWidth * 2.0;
    const int smoothing = RkXMLParser::intAttribute(element, QStringLiteral("smoothing"), 100);
    const int steps = RkXMLParser::intAttribute(element, QStringLiteral("smoothingSteps"), 1);
    return RkGPXTrackConfiguration(lineColor, lineWidth, fillColor, haloWidth, options, marker, shape, penStyle,
                                   smoothing, steps);
}

QString RkGPXTrackConfiguration::serialize() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("config"));
    document.appendChild(root);
    toXml(root);
    return document.toString(0);
}

RkGPXTrackConfiguration RkGPXTrackConfiguration::deserialize(const QString& text)
{
    QDomDocument document;
    document.setContent(text);
    return fromXml(document.documentElement());
}

QColor RkGPXTrackConfiguration::decodeColor(const QDomElement& element)
{
    static const QRegularExpression kmlColor(QStringLiteral("^#[0-9a-fA-F]{8}$"));
    QString text = element.firstChildElement(QStringLiteral("color")).text();
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    if (kmlColor.match(text).hasMatch()) {
        // KML writes alpha, blue, green, red.
        const int alpha = text.mid(1, 2).toInt(nullptr, 16);
        const int blue = text.mid(3, 2).toInt(nullptr, 16);
        const int green = text.mid(5, 2).toInt(nullptr, 16);
        const int red = text.mid(7, 2).toInt(nullptr, 16);
        return QColor(red, green, blue, alpha);
    }
    const QColor color = RkXMLParser::readColor(text);
    return color.isValid() ? color : QColor(0, 0, 0, 0);
}

double RkGPXTrackConfiguration::decodeWidth(const QDomElement& element)
{
    return RkXMLParser::doubleText(element, QStringLiteral("width"), 0.0);
}

RkGPXTrackConfiguration RkGPXTrackConfiguration::fromKml(const QDomElement& style)
{
    const QDomElement lineStyle = style.firstChildElement(QStringLiteral("LineStyle"));
    const QDomElement polyStyle = style.firstChildElement(QStringLiteral("PolyStyle"));
    QColor lineColor = decodeColor(lineStyle);
    double width = decodeWidth(lineStyle) * 6.0;
    QColor fillColor = decodeColor(polyStyle);

    RkGPXTrackDisplayOptions options(GPX_DISPLAY_NONE);
    if (!lineStyle.isNull())
        options |= GPX_DISPLAY_STROKE;
    if (!polyStyle.isNull())
        options |= GPX_DISPLAY_FILL;
    else
        options |= GPX_DISPLAY_STROKE;

    const int lineAlpha = lineColor.alpha();
    const int fillAlpha = fillColor.alpha();
    if (lineAlpha == 0 && fillAlpha == 0) {
        lineColor = QColor(0, 0, 0, 255);
        fillColor = QColor(0, 0, 0, 128);
    } else if (lineAlpha == 0) {
        lineColor = fillColor;
        lineColor.setAlpha(qMin(255, 2 * fillAlpha));
    } else if (fillAlpha == 0) {
        fillColor = lineColor;
        fillColor.setAlpha(lineAlpha / 2);
    }
    if (!(width >= 0.1))
        width = 7.7;
    const RkDistance lineWidth = pixels(width);
    const RkDistance haloWidth = options.matches(GPX_DISPLAY_FILL) ? lineWidth : lineWidth * 2.0;
    return RkGPXTrackConfiguration(lineColor, lineWidth, fillColor, haloWidth, options, GPX_MARKER_DISK,
                                   GPX_SHAPE_AUTO, Qt::SolidLine, 100, 1);
}

QDebug operator<<(QDebug debug, const RkGPXTrackConfiguration& configuration)
{
    const RkDistanceUnit unit(UNIT_PIXEL);
    QDebugStateSaver saver(debug);
    debug << QStringLiteral("RkGPXTrackConfiguration -- %1; %2; %3; %4; %5; %6; %7")
                 .arg(configuration.lineColor().name(), configuration.lineWidth().describe(unit, 1, true),
                      configuration.fillColor().name(), configuration.haloWidth().describe(unit, 1, true),
                      configuration.currentDisplayOptions().encode(), configuration.markerShape().encode(),
                      configuration.trackShape().encode());
    return debug;
}
