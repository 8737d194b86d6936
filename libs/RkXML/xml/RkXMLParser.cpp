#include "RkXMLParser.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <limits>

#include "RkFontCreator.h"

namespace {
// The trimmed attribute (or the first non-empty one of several names) decoded,
// or the default when it is missing or empty.
template <typename T, typename Source, typename Names>
T decodedAttribute(const Source& source, const Names& names, T defaultValue, T (*decode)(const QString&))
{
    const QString text = RkXMLParser::attribute(source, names, QString(), true);
    return text.isEmpty() ? defaultValue : decode(text);
}

int decodeInt(const QString& text)
{
    return RkXMLParser::fastDecodeInt(text);
}
} // namespace

const QStringList RkXMLParser::myLeftNames = {QStringLiteral("left"), QStringLiteral("x"), QStringLiteral("lleft")};
const QStringList RkXMLParser::myTopNames = {QStringLiteral("top"), QStringLiteral("y")};
const QStringList RkXMLParser::myRightNames = {QStringLiteral("right")};
const QStringList RkXMLParser::myBottomNames = {QStringLiteral("bottom")};
const QStringList RkXMLParser::myWidthNames = {QStringLiteral("width"), QStringLiteral("vebo:width")};
const QStringList RkXMLParser::myHeightNames = {QStringLiteral("height"), QStringLiteral("vebo:height")};
const QStringList RkXMLParser::myCenterXNames = {QStringLiteral("centerX"), QStringLiteral("centerx")};
const QStringList RkXMLParser::myCenterYNames = {QStringLiteral("centerY"), QStringLiteral("centery")};
const QString RkXMLParser::myWidthName = QStringLiteral("width");
const QString RkXMLParser::myHeightName = QStringLiteral("height");
const QStringList RkXMLParser::myBooleanValueTrue = {QStringLiteral("1"), QStringLiteral("yes"), QStringLiteral("true"),
                                                     QStringLiteral("on"), QStringLiteral("enabled")};
const QStringList RkXMLParser::myBooleanValueFalse = {QStringLiteral("0"), QStringLiteral("no"),
                                                      QStringLiteral("false"), QStringLiteral("off"),
                                                      QStringLiteral("disabled")};

namespace {
// Letters and underscores: unit names and other words trailing a number.
const QRegularExpression STRINGREGEXP(QStringLiteral("[A-Za-z_]*"));

constexpr double theNotGiven = DBL_MAX;

// A segment from whichever of start, centre, end and length are given; the
// first rule that fits wins. Without a fitting rule the start is the caller's
// "not given" value and the length 0.
template <class T>
bool resolveSegment(bool hasStart, T s, bool hasCenter, T c, bool hasEnd, T e, bool hasLength, T l, T notGiven,
                    T& start, T& length)
{
    if (hasStart && hasEnd) {
        start = s;
        length = e - s;
    } else if (hasLength && hasStart) {
        start = s;
        length = l;
    } else if (hasLength && hasEnd) {
        start = e - l;
        length = l;
    } else if (hasLength && hasCenter) {
        start = c - l / T(2); // whole numbers round toward zero
        length = l;
    } else if (!hasLength && hasCenter && hasStart) {
        start = s;
        length = 2 * (c - s);
    } else if (!hasLength && hasCenter && hasEnd) {
        length = 2 * (e - c);
        start = e - length;
    } else {
        start = notGiven;
        length = 0;
        return false;
    }
    return true;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The colour rule for a text that is known to be there (possibly empty).
QColor readPresentColor(const QString& text)
{
    const QColor named = QColor::fromString(text);
    if (named.isValid())
        return named;
    bool ok = false;
    const uint packed = text.simplified().toUInt(&ok);
    return QColor::fromRgba(ok ? packed : 0u);
}

QColor absentColor(const QColor& defaultColor)
{
    return defaultColor.isValid() ? defaultColor : QColor(Qt::transparent);
}

QString childText(const QDomNode& node, const QString& tagName)
{
    return node.firstChildElement(tagName).text();
}
} // namespace

int RkXMLParser::fastDecodeInt(QStringView text, bool* ok)
{
    auto result = [ok](int value, bool success) {
        if (ok)
            *ok = success;
        return success ? value : 0;
    };
    if (text.isEmpty())
        return result(0, false);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    if (i == n)
        return result(0, true);
    bool negative = false;
    if (text[i] == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    // Unsigned arithmetic: values beyond 32 bits wrap as the format has always had them wrap.
    quint32 value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit()) {
            value = value * 10u + quint32(c.digitValue());
            continue;
        }
        if (!c.isSpace())
            return result(0, false);
        for (; i < n; ++i) {
            if (!text[i].isSpace())
                return result(0, false);
        }
        break;
    }
    if (negative)
        value = 0u - value;
    return result(int(value), true);
}

bool RkXMLParser::booleanValue(const QString& text, bool defaultValue)
{
    const QString lower = text.toLower();
    if (myBooleanValueTrue.contains(lower))
        return true;
    if (myBooleanValueFalse.contains(lower))
        return false;
    return defaultValue;
}

double RkXMLParser::safeDouble(const QString& text)
{
    bool ok = false;
    double value = text.toDouble(&ok);
    if (ok)
        return value;
    QString dotted = text;
    dotted.replace(QLatin1Char(','), QLatin1Char('.'));
    value = dotted.toDouble(&ok);
    if (ok)
        return value;
    dotted.remove(STRINGREGEXP);
    value = dotted.toDouble(&ok);
    return ok ? value : 0.0;
}

QColor RkXMLParser::readColor(const QString& text)
{
    if (text.isNull())
        return QColor();
    return readPresentColor(text);
}

QColor RkXMLParser::parseExtendedColor(const QString& text, const QColor& defaultColor)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (!parts.first().startsWith(QLatin1Char('#')))
        return defaultColor;
    QColor color = QColor::fromString(parts.first());
    if (parts.size() > 1) {
        bool ok = false;
        const int alpha = parts.at(1).toInt(&ok, 16);
        // An alpha outside one byte is as unreadable as one that is no number.
        if (ok && alpha >= 0 && alpha <= 255)
            color.setAlpha(alpha);
    }
    return color;
}

// ---- string attributes

QString RkXMLParser::attribute(const QDomElement& element, const QString& name, const QString& defaultValue, bool trim)
{
    if (!element.hasAttribute(name))
        return defaultValue;
    const QString value = element.attribute(name);
    return trim ? value.trimmed() : value;
}

QString RkXMLParser::attribute(const QDomNamedNodeMap& map, const QString& name, const QString& defaultValue,
                               bool trim)
{
    const QDomNode item = map.namedItem(name);
    if (item.isNull())
        return defaultValue;
    const QString value = item.nodeValue();
    return trim ? value.trimmed() : value;
}

QString RkXMLParser::attribute(const QDomNamedNodeMap& map, const QStringList& names, const QString& defaultValue,
                               bool trim)
{
    for (const QString& name : names) {
        const QString value = attribute(map, name, QString(), trim);
        if (!value.isEmpty())
            return value;
    }
    return defaultValue;
}

QString RkXMLParser::lowerAttribute(const QDomElement& element, const QString& name, const QString& defaultValue)
{
    return attribute(element, name, defaultValue, true).toLower();
}

QString RkXMLParser::lowerAttribute(const QDomNamedNodeMap& map, const QString& name, const QString& defaultValue)
{
    return attribute(map, name, defaultValue, true).toLower();
}

QString RkXMLParser::referenceID(const QDomElement& element, const QString& defaultValue)
{
    return lowerAttribute(element, QStringLiteral("referenceid"), defaultValue);
}

// ---- typed attributes

int RkXMLParser::intAttribute(const QDomElement& element, const QString& name, int defaultValue)
{
    return decodedAttribute(element, name, defaultValue, decodeInt);
}

int RkXMLParser::intAttribute(const QDomNamedNodeMap& map, const QString& name, int defaultValue)
{
    return decodedAttribute(map, name, defaultValue, decodeInt);
}

int RkXMLParser::intAttribute(const QDomNamedNodeMap& map, const QStringList& names, int defaultValue)
{
    int value = defaultValue;
    intAttribute(map, names, &value);
    return value;
}

bool RkXMLParser::intAttribute(const QDomNamedNodeMap& map, const QStringList& names, int* value)
{
    const QString text = attribute(map, names, QString(), true);
    if (text.isEmpty())
        return false;
    if (value)
        *value = fastDecodeInt(text);
    return true;
}

double RkXMLParser::doubleAttribute(const QDomElement& element, const QString& name, double defaultValue)
{
    return decodedAttribute(element, name, defaultValue, safeDouble);
}

double RkXMLParser::doubleAttribute(const QDomNamedNodeMap& map, const QString& name, double defaultValue)
{
    return decodedAttribute(map, name, defaultValue, safeDouble);
}

double RkXMLParser::doubleAttribute(const QDomNamedNodeMap& map, const QStringList& names, double defaultValue)
{
    return decodedAttribute(map, names, defaultValue, safeDouble);
}

bool RkXMLParser::boolAttribute(const QDomElement& element, const QString& name, bool defaultValue)
{
    if (!element.hasAttribute(name))
        return defaultValue;
    return booleanValue(lowerAttribute(element, name), defaultValue);
}

bool RkXMLParser::boolAttribute(const QDomNamedNodeMap& map, const QString& name, bool defaultValue)
{
    if (!map.contains(name))
        return defaultValue;
    return booleanValue(lowerAttribute(map, name), defaultValue);
}

QColor RkXMLParser::colorAttribute(const QDomElement& element, const QString& name, const QColor& defaultColor)
{
    if (!element.hasAttribute(name))
        return absentColor(defaultColor);
    return readPresentColor(element.attribute(name));
}

QColor RkXMLParser::colorAttribute(const QDomNamedNodeMap& map, const QString& name, const QColor& defaultColor)
{
    const QDomNode item = map.namedItem(name);
    if (item.isNull())
        return absentColor(defaultColor);
    return readPresentColor(item.nodeValue().trimmed());
}

QColor RkXMLParser::colorAttribute(const QDomNamedNodeMap& map, const QStringList& names, const QColor& defaultColor)
{
    for (const QString& name : names) {
        const QDomNode item = map.namedItem(name);
        if (!item.isNull())
            return readPresentColor(item.nodeValue().trimmed());
    }
    return absentColor(defaultColor);
}

QColor RkXMLParser::colorAttributeEx(const QDomElement& element, const QString& name, const QColor& defaultColor)
{
    return parseExtendedColor(element.attribute(name), defaultColor);
}

QColor RkXMLParser::colorAttributeEx(const QDomNamedNodeMap& map, const QString& name, const QColor& defaultColor)
{
    return parseExtendedColor(attribute(map, name, QString(), true), defaultColor);
}

QDateTime RkXMLParser::dateTimeAttribute(const QDomElement& element, const QString& name, Qt::DateFormat format,
                                         const QDateTime& defaultValue)
{
    if (!element.hasAttribute(name))
        return defaultValue;
    const QDateTime value = QDateTime::fromString(attribute(element, name), format);
    return value.isValid() ? value : defaultValue;
}

QDateTime RkXMLParser::dateTimeAttribute(const QDomElement& element, const QString& name,
                                         const QString& defaultValue)
{
    static const QString TIMEFORMAT = QStringLiteral("yyyyMMddHHmm");
    // Two-digit years are not part of this format, so the base year 1900 of the
    // framework's parser is what applies.
    return QDateTime::fromString(attribute(element, name, defaultValue, true), TIMEFORMAT);
}

namespace {
RkAngle angleFromDouble(double degrees, int defaultDegrees)
{
    if (!std::isfinite(degrees))
        return RkAngle(defaultDegrees);
    // Whole turns do not change the angle; removing them keeps the number inside int.
    const double rounded = std::fmod(std::round(degrees), 360.0);
    return RkAngle(int(rounded));
}
} // namespace

RkAngle RkXMLParser::readAngle(const QDomElement& element, const QString& name, int defaultDegrees)
{
    return angleFromDouble(doubleAttribute(element, name, double(defaultDegrees)), defaultDegrees);
}

RkAngle RkXMLParser::readAngle(const QDomNamedNodeMap& map, const QString& name, int defaultDegrees)
{
    return angleFromDouble(doubleAttribute(map, name, double(defaultDegrees)), defaultDegrees);
}

RkDistance RkXMLParser::readDistance(const QDomElement& element, const QString& name, double defaultValue,
                                     const RkDistanceUnit& unit)
{
    return RkDistance(doubleAttribute(element, name, defaultValue), unit);
}

RkDistance RkXMLParser::readDistance(const QDomNamedNodeMap& map, const QString& name, double defaultValue,
                                     const RkDistanceUnit& unit)
{
    return RkDistance(doubleAttribute(map, name, defaultValue), unit);
}

RkDistance RkXMLParser::readDistance(const QDomNamedNodeMap& map, const QStringList& names, double defaultValue,
                                     const RkDistanceUnit& unit)
{
    return RkDistance(doubleAttribute(map, names, defaultValue), unit);
}

RkIntRange RkXMLParser::intRange(const QDomElement& element, const QString& minimumName, const QString& maximumName,
                                 int minimumDefault, int maximumDefault)
{
    return RkIntRange(intAttribute(element, minimumName, minimumDefault),
                      intAttribute(element, maximumName, maximumDefault));
}

// ---- child texts

QString RkXMLParser::text(const QDomNode& node, const QString& tagName, const QString& defaultValue)
{
    const QString value = childText(node, tagName);
    return value.isEmpty() ? defaultValue : value;
}

QString RkXMLParser::text(const QDomNode& node, const QString& childName, const QString& tagName,
                          const QString& defaultValue)
{
    const QDomNode child = node.namedItem(childName);
    if (child.isNull())
        return defaultValue;
    return text(child, tagName, defaultValue);
}

int RkXMLParser::intText(const QDomNode& node, const QString& tagName, int defaultValue)
{
    const QString value = childText(node, tagName);
    return value.isEmpty() ? defaultValue : fastDecodeInt(value);
}

double RkXMLParser::doubleText(const QDomNode& node, const QString& tagName, double defaultValue)
{
    const QString value = childText(node, tagName);
    return value.isEmpty() ? defaultValue : safeDouble(value);
}

bool RkXMLParser::boolText(const QDomNode& node, const QString& tagName, bool defaultValue)
{
    return booleanValue(childText(node, tagName), defaultValue);
}

QDateTime RkXMLParser::dateTimeText(const QDomNode& node, const QString& tagName, Qt::DateFormat format,
                                    const QDateTime& defaultValue)
{
    const QDateTime value = QDateTime::fromString(childText(node, tagName), format);
    return value.isValid() ? value : defaultValue;
}

int RkXMLParser::intValue(const QDomElement& element, int defaultValue)
{
    bool ok = false;
    const int value = fastDecodeInt(element.text(), &ok);
    return ok ? value : defaultValue;
}

// ---- geometry

QSize RkXMLParser::readSize(const QDomElement& element)
{
    return QSize(fastDecodeInt(element.attribute(myWidthName)), fastDecodeInt(element.attribute(myHeightName)));
}

QSize RkXMLParser::readSize(const QDomNamedNodeMap& map)
{
    return QSize(fastDecodeInt(attribute(map, myWidthName)), fastDecodeInt(attribute(map, myHeightName)));
}

QSizeF RkXMLParser::readSizeF(const QDomElement& element)
{
    return QSizeF(doubleAttribute(element, QStringLiteral("width"), 0.0),
                  doubleAttribute(element, QStringLiteral("height"), 0.0));
}

QSizeF RkXMLParser::readSizeF(const QDomNamedNodeMap& map)
{
    return QSizeF(doubleAttribute(map, QStringLiteral("width"), 0.0),
                  doubleAttribute(map, QStringLiteral("height"), 0.0));
}

QPointF RkXMLParser::readPointF(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                                double xDefault, double yDefault)
{
    return QPointF(doubleAttribute(map, xName, xDefault), doubleAttribute(map, yName, yDefault));
}

QVector3D RkXMLParser::readVector3D(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                                    const QString& zName, double xDefault, double yDefault, double zDefault)
{
    return QVector3D(float(doubleAttribute(map, xName, xDefault)), float(doubleAttribute(map, yName, yDefault)),
                     float(doubleAttribute(map, zName, zDefault)));
}

QRectF RkXMLParser::readRectF(const QDomNamedNodeMap& map, const QString& xName, const QString& yName,
                              const QString& widthName, const QString& heightName)
{
    return QRectF(doubleAttribute(map, xName, 1.0), doubleAttribute(map, yName, 1.0),
                  doubleAttribute(map, widthName, 1.0), doubleAttribute(map, heightName, 1.0));
}

QMarginsF RkXMLParser::readMargins(const QDomNamedNodeMap& map)
{
    return QMarginsF(doubleAttribute(map, myLeftNames, theNotGiven), doubleAttribute(map, myTopNames, theNotGiven),
                     doubleAttribute(map, myRightNames, theNotGiven),
                     doubleAttribute(map, myBottomNames, theNotGiven));
}

bool RkXMLParser::readSegment(const QDomNamedNodeMap& map, const QStringList& startNames,
                              const QStringList& centerNames, const QStringList& endNames,
                              const QStringList& lengthNames, int& start, int& length)
{
    int s = 0, c = 0, e = 0, l = 0;
    const bool hasStart = intAttribute(map, startNames, &s);
    const bool hasCenter = intAttribute(map, centerNames, &c);
    const bool hasEnd = intAttribute(map, endNames, &e);
    const bool hasLength = intAttribute(map, lengthNames, &l);
    // Differences and doubled distances of two ints need more than an int: worked
    // out in 64 bits, and a segment that does not fit counts as not given.
    constexpr int notGiven = std::numeric_limits<int>::max();
    qint64 wideStart = 0, wideLength = 0;
    if (!resolveSegment<qint64>(hasStart, s, hasCenter, c, hasEnd, e, hasLength, l, notGiven, wideStart,
                                wideLength)
        || !fitsInt(wideStart) || !fitsInt(wideLength)) {
        start = notGiven;
        length = 0;
        return false;
    }
    start = int(wideStart);
    length = int(wideLength);
    return true;
}

bool RkXMLParser::readSegmentF(const QDomNamedNodeMap& map, const QStringList& startNames,
                               const QStringList& centerNames, const QStringList& endNames,
                               const QStringList& lengthNames, double& start, double& length)
{
    const double s = doubleAttribute(map, startNames, theNotGiven);
    const double c = doubleAttribute(map, centerNames, theNotGiven);
    const double e = doubleAttribute(map, endNames, theNotGiven);
    const double l = doubleAttribute(map, lengthNames, theNotGiven);
    const bool hasStart = s != theNotGiven;
    const bool hasCenter = c != theNotGiven;
    const bool hasEnd = e != theNotGiven;
    const bool hasLength = l != theNotGiven;
    return resolveSegment(hasStart, s, hasCenter, c, hasEnd, e, hasLength, l, theNotGiven, start, length);
}

QRect RkXMLParser::readRect(const QDomNamedNodeMap& map)
{
    int x = 0, width = 0, y = 0, height = 0;
    if (!readSegment(map, myLeftNames, myCenterXNames, myRightNames, myWidthNames, x, width)
        || !readSegment(map, myTopNames, myCenterYNames, myBottomNames, myHeightNames, y, height))
        return QRect();
    // A rectangle keeps its far edges in ints as well, worked out as start plus length
    // less one in whatever order: a rectangle that touches the ends of the range is as
    // unreadable as a missing one.
    auto edgesFit = [](qint64 start, qint64 length) {
        return fitsInt(start - 1) && fitsInt(start + length) && fitsInt(start + length - 1)
               && fitsInt(length - 1);
    };
    if (!edgesFit(x, width) || !edgesFit(y, height))
        return QRect();
    return QRect(x, y, width, height).normalized();
}

QRectF RkXMLParser::readRectF(const QDomNamedNodeMap& map)
{
    double x = 0, width = 0, y = 0, height = 0;
    if (!readSegmentF(map, myLeftNames, myCenterXNames, myRightNames, myWidthNames, x, width)
        || !readSegmentF(map, myTopNames, myCenterYNames, myBottomNames, myHeightNames, y, height))
        return QRectF(0, 0, 0, 0);
    return QRectF(x, y, width, height).normalized();
}

// ---- composite values and navigation

QFont RkXMLParser::readFont(const QDomElement& element)
{
    RkFontCreator* creator = RkFontCreator::instance();
    QFont font = creator->createDefaultFont();
    font.setWeight(boolAttribute(element, QStringLiteral("bold"), false) ? QFont::Bold : QFont::Normal);
    font.setFamily(attribute(element, QStringLiteral("face"), creator->defaultFontFamily(), true));
    font.setStyle(boolAttribute(element, QStringLiteral("italic"), false) ? QFont::StyleItalic : QFont::StyleNormal);
    const int size =
        intAttribute(element, QStringLiteral("size"), intAttribute(element, QStringLiteral("fontsize"), 12));
    if (size > 0)
        font.setPointSize(size);
    return font;
}

QImage RkXMLParser::readImage(const QDomElement& element)
{
    const QString encoded = element.text();
    if (encoded.isEmpty())
        return QImage();
    QImage image;
    image.loadFromData(QByteArray::fromBase64(encoded.toLocal8Bit()), "PNG");
    bool ok = false;
    const int format = element.attribute(QStringLiteral("format")).toInt(&ok);
    // The number comes from a file: only the framework's own formats are converted to.
    if (!ok || format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats))
        return QImage();
    return image.convertToFormat(QImage::Format(format));
}

QDomElement RkXMLParser::findChildWithAttribute(const QDomNode& parent, const QString& name, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.attribute(name) == value)
            return child;
    }
    return QDomElement();
}

QDomElement RkXMLParser::nextElement(const QDomElement& current, const QDomElement& stop)
{
    const QDomElement child = current.firstChildElement();
    if (!child.isNull())
        return child;
    const QDomElement sibling = current.nextSiblingElement();
    if (!sibling.isNull())
        return sibling;
    for (QDomElement parent = current.parentNode().toElement(); !parent.isNull() && parent != stop;
         parent = parent.parentNode().toElement()) {
        const QDomElement next = parent.nextSiblingElement();
        if (!next.isNull())
            return next;
    }
    return QDomElement();
}
