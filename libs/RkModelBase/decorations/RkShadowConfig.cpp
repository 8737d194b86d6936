#include "RkShadowConfig.h"

#include <QtMath>

#include "RkXMLParser.h"

namespace {
const RkDistanceUnit pixel(UNIT_PIXEL);
const RkDistanceUnit mm(UNIT_MM);

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

void setDouble(QDomElement& element, const QString& name, double value)
{
    element.setAttribute(name, value);
}
} // namespace

const RkShadowConfig RkShadowConfig::NoShadow(RkShadowConfigImpl(false, RkDistance(50, UNIT_PIXEL), RkAngle(135), 128,
                                                                 RkDistance(5, UNIT_PIXEL), RkDistance(40, UNIT_PIXEL)));

RkShadowConfig::RkShadowConfig(const RkShadowConfigImpl& impl) : d(new RkShadowConfigImpl(impl)) {}

RkShadowConfig::RkShadowConfig() : d(NoShadow.d) {}

RkShadowConfig::RkShadowConfig(bool enabled, const RkDistance& distance, const RkAngle& angle, int intensity,
                               const RkDistance& blur, const RkDistance& overhang)
    : d(new RkShadowConfigImpl(enabled, distance, angle, intensity, blur, overhang))
{
}

RkShadowConfig::RkShadowConfig(const QDomNamedNodeMap& attributes)
    : d(new RkShadowConfigImpl(RkXMLParser::boolAttribute(attributes, QStringLiteral("shadowEnabled"), false),
                               RkXMLParser::readDistance(attributes, QStringLiteral("shadowDistance"), 50, pixel),
                               RkXMLParser::readAngle(attributes, QStringLiteral("shadowAngle"), 125),
                               RkXMLParser::intAttribute(attributes, QStringLiteral("shadowIntensity"), 128),
                               RkXMLParser::readDistance(attributes, QStringLiteral("shadowBlurNew"), 5, pixel),
                               RkXMLParser::readDistance(attributes, QStringLiteral("shadowWidthInMM"), 6, mm)))
{
}

RkShadowConfig::RkShadowConfig(const QDomElement& element) : d(new RkShadowConfigImpl)
{
    if (element.isNull())
        return;
    d->myEnabled = RkXMLParser::boolAttribute(element, QStringLiteral("enabled"), false);
    d->myDistance = RkXMLParser::readDistance(element, QStringLiteral("distance"), 20, pixel);
    d->myAngle = RkXMLParser::readAngle(element, QStringLiteral("angle"), 135);
    d->myIntensity = RkXMLParser::intAttribute(element, QStringLiteral("intensity"), 128);
    d->myBlur = RkXMLParser::readDistance(element, QStringLiteral("blur"), 4, pixel);
    d->myOverhang = RkXMLParser::readDistance(element, QStringLiteral("shadowWidthInMM"), 6, mm);
}

RkShadowConfig::~RkShadowConfig() = default;
RkShadowConfig::RkShadowConfig(const RkShadowConfig& other) = default;
RkShadowConfig::RkShadowConfig(RkShadowConfig&& other) noexcept = default;
RkShadowConfig& RkShadowConfig::operator=(const RkShadowConfig& other) = default;
RkShadowConfig& RkShadowConfig::operator=(RkShadowConfig&& other) noexcept = default;

RkShadowConfig RkShadowConfig::createFromXML(const QDomElement& element)
{
    return element.isNull() ? NoShadow : RkShadowConfig(element);
}

RkShadowConfig RkShadowConfig::createFromLQFV3(const QDomElement& element)
{
    QDomElement source = element.firstChildElement(QStringLiteral("shadow"));
    if (source.isNull())
        source = element;
    if (!RkXMLParser::boolAttribute(source, QStringLiteral("shadowEnabled"), false))
        return NoShadow;
    return RkShadowConfig(source.attributes());
}

RkShadowConfig RkShadowConfig::createFromLQF(const QDomElement& element)
{
    const QDomElement shadow = element.firstChildElement(QStringLiteral("shadow"));
    return shadow.isNull() ? NoShadow : RkShadowConfig(shadow.attributes());
}

QDomElement RkShadowConfig::buildXML(QDomElement& parent) const
{
    QDomElement shadow = parent.ownerDocument().createElement(QStringLiteral("shadow"));
    parent.appendChild(shadow);
    shadow.setAttribute(QStringLiteral("enabled"), d->myEnabled ? 1 : 0);
    setDouble(shadow, QStringLiteral("distance"), d->myDistance.value(pixel));
    shadow.setAttribute(QStringLiteral("angle"), d->myAngle.degrees());
    shadow.setAttribute(QStringLiteral("intensity"), d->myIntensity);
    setDouble(shadow, QStringLiteral("blur"), d->myBlur.value(pixel));
    setDouble(shadow, QStringLiteral("shadowWidthInMM"), d->myOverhang.value(mm));
    return shadow;
}

void RkShadowConfig::toLQF(QDomElement& parent) const
{
    if (!d->myEnabled)
        return;
    QDomElement shadow = parent.ownerDocument().createElement(QStringLiteral("shadow"));
    parent.appendChild(shadow);
    shadow.setAttribute(QStringLiteral("shadowEnabled"), isValid() ? 1 : 0);
    setDouble(shadow, QStringLiteral("shadowDistance"), d->myDistance.value(pixel));
    shadow.setAttribute(QStringLiteral("shadowAngle"), d->myAngle.degrees());
    shadow.setAttribute(QStringLiteral("shadowIntensity"), d->myIntensity);
    setDouble(shadow, QStringLiteral("shadowBlurNew"), d->myBlur.value(pixel));
    setDouble(shadow, QStringLiteral("shadowWidthInMM"), d->myOverhang.value(mm));
}

QHash<QString, QString> RkShadowConfig::asLogHash() const
{
    return {
        {QStringLiteral("shadow.enabled"), d->myEnabled ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("shadow.distance"), number(d->myDistance.value(pixel))},
        {QStringLiteral("shadow.angle"), QString::number(d->myAngle.degrees())},
        {QStringLiteral("shadow.intensity"), QString::number(d->myIntensity)},
        {QStringLiteral("shadow.blur"), number(d->myBlur.value(pixel))},
        {QStringLiteral("shadow.shadowWidthInMM"), number(d->myOverhang.value(mm))},
    };
}

int RkShadowConfig::intensityInPercent() const
{
    return int(d->myIntensity * 0.39215686274509803);
}

QSizeF RkShadowConfig::extraOverhangSize() const
{
    const double overhang = d->myOverhang.value(pixel);
    return QSizeF(overhang, overhang);
}

bool RkShadowConfig::isValid() const
{
    return d->myDistance >= RkDistance();
}

void RkShadowConfig::setEnabled(bool enabled)
{
    d->myEnabled = enabled;
}

void RkShadowConfig::setDistance(const RkDistance& distance)
{
    d->myDistance = distance;
}

void RkShadowConfig::setAngle(const RkAngle& angle)
{
    d->myAngle = angle;
}

void RkShadowConfig::setBlur(const RkDistance& blur)
{
    d->myBlur = blur;
}

void RkShadowConfig::setOverhang(const RkDistance& overhang)
{
    d->myOverhang = overhang;
}

void RkShadowConfig::setIntensityInPercent(int percent)
{
    d->myIntensity = int(std::ceil(percent * 2.55 - 1e-9));
}

void RkShadowConfig::scale(double factor)
{
    d->myDistance *= factor;
    d->myOverhang *= factor;
}

bool RkShadowConfig::apply(const RkShadowConfig& other)
{
    d->myEnabled = other.d->myEnabled;
    if (other.d->myDistance.isValid())
        d->myDistance = other.d->myDistance;
    if (other.d->myBlur.isValid())
        d->myBlur = other.d->myBlur;
    if (other.d->myOverhang.isValid())
        d->myOverhang = other.d->myOverhang;
    if (other.d->myAngle.degrees() != 0)
        d->myAngle = other.d->myAngle;
    if (other.d->myIntensity >= 0)
        d->myIntensity = other.d->myIntensity;
    return true;
}

bool RkShadowConfig::operator==(const RkShadowConfig& other) const
{
    if (d == other.d)
        return true;
    return d->myEnabled == other.d->myEnabled && d->myDistance == other.d->myDistance
        && d->myAngle == other.d->myAngle && d->myIntensity == other.d->myIntensity && d->myBlur == other.d->myBlur
        && d->myOverhang == other.d->myOverhang;
}

bool RkShadowConfig::fuzzyCompare(const RkShadowConfig& other) const
{
    return d->myEnabled == other.d->myEnabled && d->myDistance.fuzzyCompare(other.d->myDistance)
        && qAbs(d->myAngle.degrees() - other.d->myAngle.degrees()) < 2 && d->myIntensity == other.d->myIntensity
        && d->myBlur == other.d->myBlur && d->myOverhang == other.d->myOverhang;
}

bool RkShadowConfig::changesOnlyTheSameAspects(const RkShadowConfig& a, const RkShadowConfig& b) const
{
    const RkShadowConfigImpl& x = *d;
    const RkShadowConfigImpl& p = *a.d;
    const RkShadowConfigImpl& q = *b.d;
    return (x.myEnabled == p.myEnabled) == (x.myEnabled == q.myEnabled)
        && (x.myDistance == p.myDistance) == (x.myDistance == q.myDistance)
        && (x.myAngle == p.myAngle) == (x.myAngle == q.myAngle)
        && (x.myIntensity == p.myIntensity) == (x.myIntensity == q.myIntensity)
        && (x.myBlur == p.myBlur) == (x.myBlur == q.myBlur)
        && (x.myOverhang == p.myOverhang) == (x.myOverhang == q.myOverhang);
}

QPointF RkShadowConfig::calcOffset(int factor) const
{
    const double r = d->myDistance.value(mm) * factor;
    const double a = qDegreesToRadians(double(d->myAngle.degrees()));
    return QPointF(r * std::sin(a), -r * std::cos(a));
}

QRectF RkShadowConfig::expandedPosition(const QRectF& rect) const
{
    const double distance = d->myDistance.value(pixel);
    const double a = qDegreesToRadians(double(d->myAngle.degrees()));
    const double dx = distance * std::sin(a);
    const double dy = distance * std::cos(a);
    QRectF result = rect;
    if (dy > 0)
        result.setTop(result.top() - dy);
    else if (dy < 0)
        result.setBottom(result.bottom() - dy);
    if (dx > 0)
        result.setRight(result.right() + dx);
    else if (dx < 0)
        result.setLeft(result.left() + dx);
    return result;
}

const RkDistanceRange& RkShadowConfig::acceptableBlurRange()
{
    static const RkDistanceRange range(0, 2.5, mm);
    return range;
}

const RkDistanceRange& RkShadowConfig::acceptableDistanceRange()
{
    static const RkDistanceRange range(0, 20, mm);
    return range;
}

const RkDistanceRange& RkShadowConfig::acceptableOverhangRange()
{
    static const RkDistanceRange range(0, 200, pixel);
    return range;
}

double RkShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(double scaleFactor, const QSizeF& size)
{
    const double s = qMax(scaleFactor, 100.0);
    if (size.width() >= 0 && size.height() >= 0)
        return qMin((s / 100.0 - 1.0) * (size.width() + size.height()) / 20.0, 20.0);
    return (s - 100.0) / 100.0 * 20.0;
}

double RkShadowConfig::adjustOldBlurFactorToNewBlurFactor(double blurFactor)
{
    return blurFactor * 0.125 * 2.5;
}
