#include "RkConfiguredArticleVariantList.h"

#include <QColor>
#include <QSet>
#include <algorithm>

namespace {
bool matchesChoice(const RkConfiguredArticleVariant& variant, const RkArticleVariants& chosen)
{
    return chosen.value(variant.key()) == variant.value();
}
} // namespace

RkConfiguredArticleVariantList::RkConfiguredArticleVariantList(const RkConfiguredArticleVariant& variant)
{
    if (variant.isValid())
        append(variant);
}

RkConfiguredArticleVariantList::RkConfiguredArticleVariantList(const QDomElement& element)
{
    readVariants(element);
}

RkConfiguredArticleVariantList RkConfiguredArticleVariantList::createFromCSV(const QString& text)
{
    RkConfiguredArticleVariantList list;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const RkConfiguredArticleVariant variant(part);
        if (variant.isValid())
            list.append(variant);
    }
    return list;
}

RkConfiguredArticleVariantList RkConfiguredArticleVariantList::createForProduction(
    const RkConfiguredArticleVariant& variant)
{
    RkConfiguredArticleVariantList list;
    const QStringList keys = variant.key().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList values = variant.value().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (keys.isEmpty() || keys.size() != values.size())
        return list;
    for (qsizetype i = 0; i < keys.size(); ++i)
        list.append(RkConfiguredArticleVariant(keys.at(i), values.at(i)));
    return list;
}

RkConfiguredArticleVariantList RkConfiguredArticleVariantList::createFromReduced(
    const RkConfiguredArticleVariant& variant)
{
    return createForProduction(variant);
}

void RkConfiguredArticleVariantList::readVariants(const QDomElement& element)
{
    clear();
    const QDomElement forms = element.firstChildElement(QStringLiteral("forms"));
    for (QDomElement form = forms.firstChildElement(QStringLiteral("form")); !form.isNull();
         form = form.nextSiblingElement(QStringLiteral("form"))) {
        const RkConfiguredArticleVariant variant(form);
        if (variant.isValid())
            append(variant);
    }
}

RkConfiguredArticleVariant RkConfiguredArticleVariantList::variantByKey(const QString& key) const
{
    for (const RkConfiguredArticleVariant& variant : *this)
        if (variant.key() == key)
            return variant;
    return RkConfiguredArticleVariant();
}

RkConfiguredArticleVariant RkConfiguredArticleVariantList::variantByValue(const QString& value) const
{
    for (const RkConfiguredArticleVariant& variant : *this)
        if (variant.value() == value)
            return variant;
    return RkConfiguredArticleVariant();
}

RkConfiguredArticleVariant RkConfiguredArticleVariantList::notAccountableVariant() const
{
    for (const RkConfiguredArticleVariant& variant : *this)
        if (variant.isNotAccountable())
            return variant;
    return RkConfiguredArticleVariant();
}

RkConfiguredArticleVariant RkConfiguredArticleVariantList::variant(const RkArticleVariants& chosen) const
{
    for (const RkConfiguredArticleVariant& variant : *this)
        if (matchesChoice(variant, chosen))
            return variant;
    return RkConfiguredArticleVariant();
}

bool RkConfiguredArticleVariantList::contains(const RkConfiguredArticleVariant& variant) const
{
    for (const RkConfiguredArticleVariant& own : *this)
        if (own == variant)
            return true;
    return false;
}

bool RkConfiguredArticleVariantList::contains(const RkConfiguredArticleVariantList& other) const
{
    for (const RkConfiguredArticleVariant& variant : other)
        if (!contains(variant))
            return false;
    return true;
}

bool RkConfiguredArticleVariantList::containsAtLeastOne(const RkConfiguredArticleVariantList& other) const
{
    if (isEmpty() || other.isEmpty())
        return true;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (other.contains(variant))
            return true;
    return false;
}

bool RkConfiguredArticleVariantList::contains(const RkArticleVariants& chosen, bool) const
{
    for (const QString& key : chosen.keys()) {
        const QString value = chosen.value(key);
        const bool isColor = value.startsWith(QLatin1Char('#')) && QColor::isValidColorName(value);
        bool offered = false;
        for (const RkConfiguredArticleVariant& variant : *this) {
            if (variant.key() == key && (isColor || variant.value() == value)) {
                offered = true;
                break;
            }
        }
        if (!offered)
            return false;
    }
    return true;
}

bool RkConfiguredArticleVariantList::containsOnlyColorWhite() const
{
    return size() == 1 && first().key() == QStringLiteral("color") && first().value() == QStringLiteral("white");
}

QStringList RkConfiguredArticleVariantList::keys() const
{
    QSet<QString> keys;
    for (const RkConfiguredArticleVariant& variant : *this)
        keys.insert(variant.key());
    QStringList result(keys.cbegin(), keys.cend());
    std::sort(result.begin(), result.end());
    return result;
}

RkConfiguredArticleVariantList RkConfiguredArticleVariantList::filter(const QString& key) const
{
    RkConfiguredArticleVariantList result;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (variant.key() == key)
            result.append(variant);
    return result;
}

RkArticleVariants RkConfiguredArticleVariantList::defaultVariants() const
{
    RkArticleVariants result;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (variant.isDefault())
            result.insert(variant.toArticleVariants());
    if (!isEmpty() && !result.isValid())
        for (const QString& key : keys())
            result.insert(variantByKey(key).toArticleVariants());
    return result;
}

QStringList RkConfiguredArticleVariantList::visibleNames(const RkArticleVariants& chosen) const
{
    QStringList names;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (matchesChoice(variant, chosen))
            names.append(QStringLiteral("%1: %2").arg(variant.keyName(), variant.visibleName()));
    std::sort(names.begin(), names.end());
    return names;
}

QStringList RkConfiguredArticleVariantList::editorNames(const RkArticleVariants& chosen) const
{
    QStringList names;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (matchesChoice(variant, chosen))
            names.append(variant.editorName());
    std::sort(names.begin(), names.end());
    return names;
}

RkArticleVariantsList RkConfiguredArticleVariantList::possibleBoxStyles() const
{
    RkArticleVariantsList result;
    const RkConfiguredArticleVariantList boxStyles = filter(RkArticleVariants::pictureBoxKeyName());
    const RkConfiguredArticleVariantList coverPhotos = filter(RkArticleVariants::coverFotoKeyName());
    for (const RkConfiguredArticleVariant& boxStyle : boxStyles) {
        if (coverPhotos.isEmpty()) {
            result.append(boxStyle.toArticleVariants());
            continue;
        }
        for (const RkConfiguredArticleVariant& coverPhoto : coverPhotos) {
            RkArticleVariants combination = boxStyle.toArticleVariants();
            combination.insert(coverPhoto.toArticleVariants());
            result.append(combination);
        }
    }
    return result;
}

QString RkConfiguredArticleVariantList::joinForOrderTxt() const
{
    QStringList texts;
    for (const RkConfiguredArticleVariant& variant : *this)
        for (const RkConfiguredArticleVariant& part : createForProduction(variant))
            texts.append(QStringLiteral("%1:%2").arg(part.key(), part.value()));
    return texts.join(QLatin1Char(';'));
}

void RkConfiguredArticleVariantList::intersect(const RkConfiguredArticleVariantList& other, bool takeOther)
{
    if (isEmpty() && takeOther) {
        *this = other;
        return;
    }
    RkConfiguredArticleVariantList kept;
    for (const RkConfiguredArticleVariant& variant : *this)
        if (other.contains(variant))
            kept.append(variant);
    *this = kept;
}

QDebug operator<<(QDebug debug, const RkConfiguredArticleVariantList& list)
{
    debug << "RkConfiguredArticleVariantList: [";
    for (qsizetype i = 0; i < list.size(); ++i)
        debug << i << ": " << list.at(i);
    debug << " ]";
    return debug;
}
