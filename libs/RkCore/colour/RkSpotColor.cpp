#include "RkSpotColor.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSet>

const char* const SPOTCOLOR_MIMETYPE = "application/zep.spotColor";

const QString RkSpotColor::ATTRIBUTE_NAME = QStringLiteral("spotColor");
const QString RkSpotColor::ATTRIBUTE_NAME_APPLY = QStringLiteral("applySpotColor");
const QString RkSpotColor::RefinementEmbossing = QStringLiteral("digital_embossing");
const QString RkSpotColor::RefinementGold = QStringLiteral("gold_foil");
const QString RkSpotColor::RefinementSilver = QStringLiteral("silver_foil");
const QString RkSpotColor::RefinementRoseGold = QStringLiteral("rose_foil");
const QString RkSpotColor::RefinementSilverInk = QStringLiteral("silver_ink");

namespace {

constexpr int OpaqueMask = SpotColorGoldFoil | SpotColorSilverFoil | SpotColorRoseFoil;

QString tr(const char* text)
{
    return QCoreApplication::translate("RkSpotColor", text);
}

QColor lighter(int red, int green, int blue, double factor)
{
    return QColor(red, green, blue).lighter(int(factor));
}

} // namespace

RkSpotColor::RkSpotColor(RkSpotColorEnum value) : RkEnumWrapper(value) {}

RkSpotColor::RkSpotColor(const QString& text) : RkEnumWrapper(SpotColorNone)
{
    myValue = decodeCSV(text);
}

void RkSpotColor::fillTable(Table* table) const
{
    const auto row = [table](RkSpotColorEnum value, const QString& keyword, bool prefixed,
                             const QStringList& aliases) {
        table->insert(keyword, value);
        if (prefixed)
            table->insert(QStringLiteral("%1:%2").arg(ATTRIBUTE_NAME, keyword), value);
        for (const QString& alias : aliases)
            table->insert(alias, value);
    };
    row(SpotColorNone, QStringLiteral("none"), false, {});
    row(SpotColorGoldFoil, RefinementGold, true, {QStringLiteral("gold-foil"), QStringLiteral("color-refined-gold")});
    row(SpotColorRoseFoil, RefinementRoseGold, true,
        {QStringLiteral("rose-foil"), QStringLiteral("color-refined-rose")});
    row(SpotColorSilverFoil, RefinementSilver, true,
        {QStringLiteral("silver-foil"), QStringLiteral("color-refined-silver")});
    row(SpotColorDigitalEmbossing, RefinementEmbossing, true,
        {QStringLiteral("digital-embossing"), QStringLiteral("color-refined-digital-embossing")});
    row(SpotColorSilverInk, RefinementSilverInk, false, {QStringLiteral("color-refined-silver-ink")});
    table->myDefaultEnum = SpotColorNone;
}

bool RkSpotColor::containsInk(const QList<RkSpotColor>& list)
{
    for (const RkSpotColor& color : list)
        if (color.value() == SpotColorSilverInk)
            return true;
    return false;
}

bool RkSpotColor::containsSpotColor(const QList<RkSpotColor>& list)
{
    for (const RkSpotColor& color : list)
        if (color.isValid())
            return true;
    return false;
}

bool RkSpotColor::isOpaque() const
{
    return (int(myValue) & OpaqueMask) != 0;
}

bool RkSpotColor::isInk() const
{
    return (int(myValue) & SpotColorSilverInk) != 0;
}

bool RkSpotColor::isConvertibleTo(const QList<RkSpotColor>& list) const
{
    for (const RkSpotColor& color : list)
        if (color.isOpaque() == isOpaque())
            return true;
    return false;
}

RkSpotColor RkSpotColor::adaptedToSelection(const QList<RkSpotColor>& list) const
{
    if (list.isEmpty())
        return RkSpotColor(SpotColorNone);
    if (isValid() && isConvertibleTo(list))
        return *this;
    return list.first();
}

QList<RkSpotColor> RkSpotColor::expandToConvertibles(const QList<RkSpotColor>& list)
{
    bool anyOpaque = false;
    for (const RkSpotColor& color : list)
        anyOpaque = anyOpaque || color.isOpaque();
    if (!anyOpaque)
        return list;

    const RkSpotColor first = list.first();
    QList<RkSpotColor> result{first};
    const auto add = [&result](RkSpotColorEnum value) {
        for (const RkSpotColor& present : result)
            if (present.value() == value)
                return;
        result.append(RkSpotColor(value));
    };
    for (const RkSpotColor& color : list)
        add(color.value());
    add(SpotColorGoldFoil);
    add(SpotColorSilverFoil);
    add(SpotColorRoseFoil);
    return result;
}

bool RkSpotColor::isAheadOf(const RkSpotColor& other) const
{
    static const QList<int> order{SpotColorNone,      SpotColorGoldFoil,         SpotColorSilverFoil,
                                  SpotColorRoseFoil,  SpotColorDigitalEmbossing, SpotColorSilverInk,
                                  OpaqueMask};
    return order.indexOf(int(myValue)) < order.indexOf(int(other.value()));
}

QString RkSpotColor::humanReadableName(const QList<RkSpotColor>& list) const
{
    switch (int(myValue)) {
    case SpotColorNone:
        return containsInk(list) ? tr("Kein Metallic Effekt") : tr("Keine Veredelung");
    case SpotColorDigitalEmbossing:
        return tr("Effektlack");
    case SpotColorGoldFoil:
        return tr("Gold-Veredelung");
    case SpotColorSilverFoil:
        return tr("Silber-Veredelung");
    case SpotColorRoseFoil:
        return tr("Roségold-Veredelung");
    case SpotColorSilverInk:
        return tr("Metallic Effekt");
    default:
        return QString();
    }
}

QString RkSpotColor::colorFilterName() const
{
    switch (int(myValue)) {
    case SpotColorDigitalEmbossing:
        return tr("Effektlack");
    case SpotColorGoldFoil:
        return tr("Gold");
    case SpotColorSilverFoil:
        return tr("Silber");
    case SpotColorRoseFoil:
        return tr("Roségold");
    case SpotColorSilverInk:
        return tr("Metallic Effekt");
    default:
        return QString();
    }
}

QString RkSpotColor::refinementType() const
{
    switch (int(myValue)) {
    case SpotColorDigitalEmbossing:
        return RefinementEmbossing;
    case SpotColorGoldFoil:
        return RefinementGold;
    case SpotColorSilverFoil:
        return RefinementSilver;
    case SpotColorRoseFoil:
        return RefinementRoseGold;
    case SpotColorSilverInk:
        return RefinementSilverInk;
    default:
        return QString();
    }
}

QString RkSpotColor::iconName() const
{
    switch (int(myValue)) {
    case SpotColorDigitalEmbossing:
        return QStringLiteral("ico_effect_paint");
    case SpotColorGoldFoil:
        return QStringLiteral("ico_effect_gold");
    case SpotColorSilverFoil:
        return QStringLiteral("ico_effect_silver");
    case SpotColorRoseFoil:
        return QStringLiteral("ico_effect_rosegold");
    case SpotColorSilverInk:
        return QStringLiteral("ico_metallic_effect");
    default:
        return QStringLiteral("ico_effect_none");
    }
}

QLinearGradient RkSpotColor::createReflectionGradient(double tilt, double lightFactor) const
{
    const double t = tilt;
    const double L = lightFactor;
    QLinearGradient gradient;
    switch (int(myValue)) {
    case SpotColorDigitalEmbossing:
        gradient.setSpread(QGradient::ReflectSpread);
        gradient.setColorAt(0.0, QColor(0, 0, 0));
        gradient.setColorAt(0.2, QColor(235, 245, 255));
        gradient.setColorAt(0.3, QColor(0, 0, 0));
        gradient.setColorAt(0.666, QColor(235, 245, 245));
        gradient.setColorAt(1.0, QColor(255, 255, 255));
        break;
    case SpotColorGoldFoil:
        gradient.setColorAt(0.0, lighter(201, 177, 112, L));
        gradient.setColorAt(0.25, lighter(201, 177, 112, (1 - t / 4) * L));
        gradient.setColorAt(0.3, lighter(238, 215, 114, (1 + t / 2) * L));
        gradient.setColorAt(0.4, lighter(238, 215, 114, L));
        gradient.setColorAt(0.7, lighter(201, 177, 112, L));
        gradient.setColorAt(0.9, lighter(229, 188, 81, L));
        break;
    case SpotColorSilverFoil: {
        const double l = 0.9 * L;
        gradient.setColorAt(0.0, lighter(190, 190, 197, l));
        gradient.setColorAt(0.1, lighter(200, 200, 205, l));
        gradient.setColorAt(0.2, lighter(217, 217, 223, (1.1 - t / 2) * l));
        gradient.setColorAt(0.5, lighter(238, 238, 244, l));
        gradient.setColorAt(0.9, lighter(198, 198, 205, l));
        break;
    }
    case SpotColorRoseFoil:
        gradient.setColorAt(0.0, lighter(198, 149, 137, (1 + t / 2) * L));
        gradient.setColorAt(0.4, lighter(249, 191, 175, L));
        gradient.setColorAt(0.5, lighter(255, 221, 209, (1 - t / 24) * L));
        gradient.setColorAt(0.6, lighter(249, 191, 175, (1 + t / 2) * L));
        gradient.setColorAt(1.0, lighter(198, 149, 137, L));
        break;
    case SpotColorSilverInk:
        gradient.setColorAt(0.0, QColor(17, 17, 17));
        gradient.setColorAt(0.25, QColor(255, 255, 255));
        gradient.setColorAt(0.75, QColor(17, 17, 17));
        gradient.setColorAt(1.0, QColor(255, 255, 255));
        break;
    default:
        gradient.setColorAt(0.0, lighter(0, 255, 0, L));
        break;
    }
    return gradient;
}

void RkSpotColor::writeTo(QMimeData* mimeData) const
{
    if (mimeData)
        mimeData->setData(QString::fromLatin1(SPOTCOLOR_MIMETYPE), encode().toUtf8());
}

RkSpotColor RkSpotColor::readFrom(const QMimeData* mimeData)
{
    if (!mimeData)
        return RkSpotColor(SpotColorNone);
    return RkSpotColor(QString::fromUtf8(mimeData->data(QString::fromLatin1(SPOTCOLOR_MIMETYPE))));
}
