#include "RkConfiguredArticleVariant.h"

#include "RkConfiguredArticleVariantImpl.h"
#include "RkNamedColor.h"
#include "RkXMLParser.h"

RkConfiguredArticleVariant::RkConfiguredArticleVariant() : d(new RkConfiguredArticleVariantImpl) {}

RkConfiguredArticleVariant::RkConfiguredArticleVariant(const QString& key, const QString& value)
    : d(new RkConfiguredArticleVariantImpl)
{
    d->myKey = key;
    d->myValue = value;
}

RkConfiguredArticleVariant::RkConfiguredArticleVariant(const QString& text) : d(new RkConfiguredArticleVariantImpl)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() == 2) {
        d->myKey = parts.at(0);
        d->myValue = parts.at(1);
    }
}

RkConfiguredArticleVariant::RkConfiguredArticleVariant(const QDomElement& element)
    : d(new RkConfiguredArticleVariantImpl)
{
    d->myKey = RkXMLParser::attribute(element, QStringLiteral("key"));
    d->myKeyName = RkXMLParser::attribute(element, QStringLiteral("key_name"));
    d->myValue = RkXMLParser::attribute(element, QStringLiteral("value"));
    d->myValueName = RkXMLParser::attribute(element, QStringLiteral("value_name"));
    d->myEditorName = RkXMLParser::attribute(element, QStringLiteral("editor_name"));
    d->myPreview = RkXMLParser::attribute(element, QStringLiteral("preview"));
    d->myDefault = RkXMLParser::boolAttribute(element, QStringLiteral("preselected"), false);
    d->myNotAccountable = RkXMLParser::boolAttribute(element, QStringLiteral("not_accountable"), false);
    const QString color = RkXMLParser::attribute(element, QStringLiteral("color"));
    if (!color.isEmpty())
        d->myColor = QColor::fromString(color);
}

RkConfiguredArticleVariant::RkConfiguredArticleVariant(const RkConfiguredArticleVariant& other) = default;
RkConfiguredArticleVariant& RkConfiguredArticleVariant::operator=(const RkConfiguredArticleVariant& other) = default;
RkConfiguredArticleVariant::~RkConfiguredArticleVariant() = default;

QString RkConfiguredArticleVariant::key() const { return d->myKey; }
QString RkConfiguredArticleVariant::value() const { return d->myValue; }
QString RkConfiguredArticleVariant::keyName() const { return d->myKeyName; }
QString RkConfiguredArticleVariant::editorName() const { return d->myEditorName; }

QString RkConfiguredArticleVariant::visibleName() const
{
    return isValid() ? d->myValueName : QString();
}

QString RkConfiguredArticleVariant::preview() const
{
    if (!d->myPreview.isEmpty())
        return d->myPreview;
    return d->previewNameFallbacked(d->myValue);
}

QColor RkConfiguredArticleVariant::color() const { return d->myColor; }
bool RkConfiguredArticleVariant::isDefault() const { return d->myDefault; }
bool RkConfiguredArticleVariant::isNotAccountable() const { return d->myNotAccountable; }

bool RkConfiguredArticleVariant::isValid() const
{
    return !d->myKey.isEmpty() && !d->myValue.isEmpty();
}

bool RkConfiguredArticleVariant::isSpotColor(const RkSpotColor& spotColor) const
{
    return d->myValue == spotColor.encode();
}

RkArticleVariants RkConfiguredArticleVariant::toArticleVariants() const
{
    return RkArticleVariants(d->myKey, d->myValue);
}

QString RkConfiguredArticleVariant::toString() const
{
    return isValid() ? QStringLiteral("%1:%2").arg(d->myKey, d->myValue) : QString();
}

QString RkConfiguredArticleVariant::describe() const
{
    if (d->myKeyName.isEmpty())
        return QString();
    const QString swatch = d->myColor.isValid() ? RkNamedColor::renderColorPreviewHTML(d->myColor) : QString();
    return QStringLiteral("%1: %2 %3").arg(d->myKeyName, swatch, d->myValueName).simplified();
}

bool RkConfiguredArticleVariant::operator==(const RkConfiguredArticleVariant& other) const
{
    if (d == other.d)
        return true;
    return d->myKey == other.d->myKey && d->myValue == other.d->myValue;
}

bool RkConfiguredArticleVariant::operator<(const RkConfiguredArticleVariant& other) const
{
    return d->myKeyName < other.d->myKeyName;
}

void RkConfiguredArticleVariant::merge(const RkConfiguredArticleVariant& other)
{
    const QString preview = other.d->myPreview;
    const QColor color = other.d->myColor;
    d->myPreview = preview;
    d->myColor = color;
}

QDebug operator<<(QDebug debug, const RkConfiguredArticleVariant& variant)
{
    debug.noquote().nospace() << QStringLiteral("RkConfiguredArticleVariant: key: %1 value: %2 ")
                                      .arg(variant.key(), variant.value());
    debug.quote().space();
    return debug;
}
