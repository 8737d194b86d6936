#include "RkColorReplacementInstructions.h"

#include "RkRegularExpression.h"
#include "RkXMLBuilder.h"
#include "RkXMLParser.h"

namespace {
const QString GROUP_NODE_NAME = QStringLiteral("colors");
const QString ITEM_NODE_NAME = QStringLiteral("color");
const QString SOURCE_ATTRIBUTE_NAME = QStringLiteral("source");
const QString TARGET_ATTRIBUTE_NAME = QStringLiteral("target");
const RkRegularExpression myColorCatcherRegExp(QStringLiteral("(#[0-9a-fA-F]{6})"));

QString opacityText(const QColor& color)
{
    return QString::number(color.alphaF(), 'g', 6);
}
} // namespace

RkColorReplacementInstructions::RkColorReplacementInstructions() = default;

RkColorReplacementInstructions::~RkColorReplacementInstructions() = default;

void RkColorReplacementInstructions::toXML(QDomElement& element, bool withGroupElement) const
{
    QDomElement group = withGroupElement ? RkXMLBuilder::buildDomElement(element, GROUP_NODE_NAME) : element;
    for (auto it = myReplacements.cbegin(); it != myReplacements.cend(); ++it) {
        QDomElement item = RkXMLBuilder::buildDomElement(group, ITEM_NODE_NAME);
        RkXMLBuilder::addColorAttributeEx(item, SOURCE_ATTRIBUTE_NAME, QColor::fromRgba(it.key()));
        RkXMLBuilder::addColorAttributeEx(item, TARGET_ATTRIBUTE_NAME, it.value());
    }
}

RkColorReplacementInstructions RkColorReplacementInstructions::fromXML(const QDomElement& element)
{
    RkColorReplacementInstructions result;
    QDomElement group = element.firstChildElement(GROUP_NODE_NAME);
    if (group.isNull())
        group = element;
    for (QDomElement item = group.firstChildElement(ITEM_NODE_NAME); !item.isNull();
         item = item.nextSiblingElement(ITEM_NODE_NAME)) {
        const QColor source = RkXMLParser::colorAttributeEx(item, SOURCE_ATTRIBUTE_NAME, QColor());
        const QColor target = RkXMLParser::colorAttributeEx(item, TARGET_ATTRIBUTE_NAME, QColor());
        if (source.isValid() && target.isValid())
            result.myReplacements.insert(source.rgba(), target);
    }
    return result;
}

RkColorReplacementInstructions RkColorReplacementInstructions::extract(const QDomDocument& document)
{
    RkColorReplacementInstructions result;
    result.extractRecursively(document.documentElement());
    return result;
}

void RkColorReplacementInstructions::extractRecursively(const QDomElement& element)
{
    if (element.isNull())
        return;
    extractAttribute(element, QStringLiteral("style"));
    extractAttribute(element, QStringLiteral("fill"));
    extractAttribute(element, QStringLiteral("stroke"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        extractRecursively(child);
}

void RkColorReplacementInstructions::extractAttribute(const QDomElement& element, const QString& name)
{
    const QString value = element.attribute(name);
    QRegularExpressionMatchIterator it = myColorCatcherRegExp.globalMatch(value);
    while (it.hasNext()) {
        const QColor color = QColor::fromString(it.next().captured(1));
        myReplacements.insert(color.rgba(), color);
    }
}

bool RkColorReplacementInstructions::containsReplacements() const
{
    for (auto it = myReplacements.cbegin(); it != myReplacements.cend(); ++it) {
        if (it.value().rgba() != it.key())
            return true;
    }
    return false;
}

bool RkColorReplacementInstructions::matches(const RkColorReplacementInstructions& other) const
{
    if (myReplacements == other.myReplacements)
        return true;
    if (myReplacements.isEmpty() && !other.containsReplacements())
        return true;
    return !containsReplacements() && other.myReplacements.isEmpty();
}

void RkColorReplacementInstructions::apply(QDomDocument& document) const
{
    QDomElement root = document.documentElement();
    if (!root.isNull())
        replaceColors(root);
}

void RkColorReplacementInstructions::replaceColors(QDomElement& element) const
{
    replaceColorsInStyleAttribute(element);
    replaceColorInAttribute(element, QStringLiteral("fill"));
    replaceColorInAttribute(element, QStringLiteral("stroke"));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        replaceColors(child);
}

bool RkColorReplacementInstructions::replaceInValue(const QString& value, QString* replaced, QColor* target) const
{
    for (auto it = myReplacements.cbegin(); it != myReplacements.cend(); ++it) {
        if (!it.value().isValid())
            continue;
        const QString sourceName = QColor::fromRgba(it.key()).name(QColor::HexRgb);
        if (!value.contains(sourceName, Qt::CaseInsensitive))
            continue;
        *replaced = value;
        replaced->replace(sourceName, it.value().name(QColor::HexRgb), Qt::CaseInsensitive);
        *target = it.value();
        return true;
    }
    return false;
}

void RkColorReplacementInstructions::replaceColorInAttribute(QDomElement& element, const QString& name) const
{
    const QString value = element.attribute(name);
    if (value.isEmpty())
        return;
    QString replaced;
    QColor target;
    if (!replaceInValue(value, &replaced, &target))
        return;
    element.setAttribute(name, replaced);
    if (target.alpha() <= 254)
        element.setAttribute(name + QStringLiteral("-opacity"), opacityText(target));
}

void RkColorReplacementInstructions::replaceColorsInStyleAttribute(QDomElement& element) const
{
    const QString style = element.attribute(QStringLiteral("style"));
    if (style.isEmpty())
        return;
    const StyleTable original = disAssembleStyle(style);
    StyleTable table = original;
    auto store = [&table](const QString& property, const QString& value) {
        for (auto& entry : table) {
            if (entry.first == property) {
                entry.second = value;
                return;
            }
        }
        table.append({property, value});
    };
    for (const auto& property : original) {
        QString replaced;
        QColor target;
        if (!replaceInValue(property.second, &replaced, &target))
            continue;
        store(property.first, replaced);
        if (target.alpha() <= 254) {
            QString opacityName = property.first;
            opacityName.remove(QStringLiteral("-color"));
            store(opacityName + QStringLiteral("-opacity"), opacityText(target));
        }
    }
    element.setAttribute(QStringLiteral("style"), assembleStyle(table));
}

RkColorReplacementInstructions::StyleTable RkColorReplacementInstructions::disAssembleStyle(const QString& style) const
{
    StyleTable table;
    const QStringList parts = style.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList pieces = part.split(QLatin1Char(':'));
        if (pieces.size() != 2)
            continue;
        bool replaced = false;
        for (auto& entry : table) {
            if (entry.first == pieces.at(0)) {
                entry.second = pieces.at(1);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            table.append({pieces.at(0), pieces.at(1)});
    }
    return table;
}

QString RkColorReplacementInstructions::assembleStyle(const StyleTable& table) const
{
    QStringList parts;
    parts.reserve(table.size());
    for (const auto& entry : table)
        parts.append(entry.first + QLatin1Char(':') + entry.second);
    return parts.join(QLatin1Char(';'));
}

QDebug operator<<(QDebug debug, const RkColorReplacementInstructions& instructions)
{
    QDebugStateSaver saver(debug);
    const QMap<quint32, QColor>& map = instructions.myReplacements;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        debug.nospace() << QColor::fromRgba(it.key()).name(QColor::HexRgb) << ' ' << it.value().name(QColor::HexRgb)
                        << ' ';
    return debug;
}
