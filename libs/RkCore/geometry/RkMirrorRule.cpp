#include "RkMirrorRule.h"

const QString RkMirrorRule::ourXmlAttributeName = QStringLiteral("mirrored");

RkMirrorRule::RkMirrorRule(RkMirrorRuleEnum value) : RkEnumWrapper(value) {}

RkMirrorRule::RkMirrorRule(const QString& text) : RkEnumWrapper(MIRROR_NONE)
{
    setValue(text);
}

void RkMirrorRule::fillTable(Table* table) const
{
    table->insert(QStringLiteral("none"), MIRROR_NONE);
    table->insert(QStringLiteral("x"), MIRROR_X);
    table->insert(QStringLiteral("x-axis"), MIRROR_X);
    table->insert(QStringLiteral("y"), MIRROR_Y);
    table->insert(QStringLiteral("y-axis"), MIRROR_Y);
    table->insert(QStringLiteral("both"), MIRROR_BOTH);
    table->insert(QStringLiteral("x-axis-no-rotate"), MIRROR_X_NO_ROTATE);
    table->insert(QStringLiteral("y-axis-no-rotate"), MIRROR_Y_NO_ROTATE);
    table->insert(QStringLiteral("both-no-rotate"), MIRROR_BOTH_NO_ROTATE);
    table->insert(QStringLiteral("tilt"), MIRROR_TILT);
    table->insert(QStringLiteral("x+tilt"), MIRROR_X_TILT);
    table->insert(QStringLiteral("y+tilt"), MIRROR_Y_TILT);
    table->insert(QStringLiteral("all"), MIRROR_ALL);
}

bool RkMirrorRule::willMirrorAngle() const
{
    return matches(MIRROR_X) != matches(MIRROR_Y);
}

QPointF RkMirrorRule::mirrorPoint(const QPointF& point, const QRectF& rect) const
{
    QPointF result = point;
    if (matches(MIRROR_Y))
        result.setX(rect.left() + (rect.width() - (point.x() - rect.left())));
    if (matches(MIRROR_X))
        result.setY(rect.top() + (rect.height() - (point.y() - rect.top())));
    return result;
}

void RkMirrorRule::toXml(QDomElement& element, const QString& attributeName) const
{
    if (*this != MIRROR_NONE)
        element.setAttribute(attributeName, encode());
}

void RkMirrorRule::toXml(QDomElement& element) const
{
    toXml(element, ourXmlAttributeName);
}

RkMirrorRule RkMirrorRule::fromXml(const QDomElement& element, const QString& attributeName)
{
    return RkMirrorRule(element.attribute(attributeName));
}

RkMirrorRule RkMirrorRule::fromXml(const QDomElement& element)
{
    return fromXml(element, ourXmlAttributeName);
}

QSet<RkMirrorRule> RkMirrorRule::spreadOut() const
{
    switch (value()) {
    case MIRROR_X:
    case MIRROR_Y:
    case MIRROR_X_NO_ROTATE:
    case MIRROR_Y_NO_ROTATE:
    case MIRROR_TILT:
        return {*this};
    case MIRROR_BOTH:
        return {MIRROR_X, MIRROR_Y, MIRROR_BOTH};
    case MIRROR_BOTH_NO_ROTATE:
        return {MIRROR_X_NO_ROTATE, MIRROR_Y_NO_ROTATE, MIRROR_BOTH_NO_ROTATE};
    case MIRROR_X_TILT:
        return {MIRROR_X, MIRROR_X_TILT, MIRROR_TILT};
    case MIRROR_Y_TILT:
        return {MIRROR_Y, MIRROR_Y_TILT, MIRROR_TILT};
    case MIRROR_ALL:
        return {MIRROR_X, MIRROR_Y, MIRROR_BOTH, MIRROR_TILT, MIRROR_X_TILT, MIRROR_Y_TILT, MIRROR_ALL};
    default:
        return {};
    }
}

bool RkMirrorRule::isMirroredTemplate(const QString& name)
{
    // The keywords of the single bits, lowest bit first; combinations such as
    // "both" are not among them.
    QStringList keywords;
    for (int bit = MIRROR_X; bit <= MIRROR_TILT; bit <<= 1)
        keywords += RkMirrorRule(RkMirrorRuleEnum(bit)).allPossibleKeywordsOneElement();
    for (const QString& keyword : std::as_const(keywords))
        if (name.contains(keyword, Qt::CaseSensitive))
            return true;
    return false;
}

RkMirrorRule RkMirrorRule::combine(const RkMirrorRule& other) const
{
    RkMirrorRule result(MIRROR_NONE);
    const RkMirrorRule both(RkMirrorRuleEnum(value() | other.value()));
    for (RkMirrorRuleEnum bit : both.splitToBitsSorted())
        if (matches(bit) != other.matches(bit))
            result.expandTo(bit);
    return result;
}
