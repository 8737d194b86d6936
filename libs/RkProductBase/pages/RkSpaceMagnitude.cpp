#include "RkSpaceMagnitude.h"

#include <climits>
#include <cmath>

RkSpaceMagnitude::RkSpaceMagnitude(RkSpaceMagnitudeEnum value) : RkEnumWrapper(value) {}

RkSpaceMagnitude::RkSpaceMagnitude(const QString& text) : RkEnumWrapper(SpaceMagnitudeNone)
{
    myValue = decodeCSV(text);
}

RkSpaceMagnitude RkSpaceMagnitude::fromSquareCentimeters(int area)
{
    static const QList<QPair<int, RkSpaceMagnitudeEnum>> bounds{
        {100, SpaceMagnitude50},   {175, SpaceMagnitude150},  {204, SpaceMagnitude200},
        {220, SpaceMagnitude220},  {295, SpaceMagnitude280},  {355, SpaceMagnitude310},
        {512, SpaceMagnitude400},  {762, SpaceMagnitude600},  {950, SpaceMagnitude900},
        {1900, SpaceMagnitude1200}, {2100, SpaceMagnitude2000},
    };
    for (const auto& bound : bounds)
        if (area <= bound.first)
            return RkSpaceMagnitude(bound.second);
    return RkSpaceMagnitude(SpaceMagnitude2400);
}

RkSpaceMagnitude RkSpaceMagnitude::estimateByAreaSizes(double share)
{
    if (share == 0.0 || std::isnan(share))
        return RkSpaceMagnitude(SpaceMagnitudeNone);
    // A tiny share gives an area beyond any integer; it is simply the largest class.
    const double area = 30.0 / share;
    if (area >= double(INT_MAX))
        return fromSquareCentimeters(INT_MAX);
    if (area <= double(INT_MIN))
        return fromSquareCentimeters(INT_MIN);
    return fromSquareCentimeters(int(area));
}

int RkSpaceMagnitude::normativeSize() const
{
    switch (int(myValue)) {
    case SpaceMagnitude50:
        return 50;
    case SpaceMagnitude150:
        return 150;
    case SpaceMagnitude200:
        return 200;
    case SpaceMagnitude220:
        return 225;
    case SpaceMagnitude280:
        return 280;
    case SpaceMagnitude310:
        return 310;
    case SpaceMagnitude400:
        return 400;
    case SpaceMagnitude600:
        return 625;
    case SpaceMagnitude900:
        return 900;
    case SpaceMagnitude1200:
        return 1250;
    case SpaceMagnitude2000:
        return 2025;
    case SpaceMagnitude2400:
        return 2500;
    default:
        return 0;
    }
}

int RkSpaceMagnitude::maxReasonableImagesPerPage() const
{
    switch (int(myValue)) {
    case SpaceMagnitude200:
        return 4;
    case SpaceMagnitude280:
    case SpaceMagnitude310:
        return 5;
    case SpaceMagnitude400:
        return 6;
    case SpaceMagnitude600:
        return 8;
    case SpaceMagnitude900:
        return 12;
    case SpaceMagnitude1200:
    case SpaceMagnitude2000:
    case SpaceMagnitude2400:
        return 14;
    default:
        return 1;
    }
}

double RkSpaceMagnitude::optimumFotosPerPage(const RkOrientation& orientation) const
{
    switch (int(myValue)) {
    case SpaceMagnitude50:
    case SpaceMagnitude150:
    case SpaceMagnitude200:
    case SpaceMagnitude220:
    case SpaceMagnitude280:
    case SpaceMagnitude310:
        return 1.5;
    case SpaceMagnitude400:
        return 2.0;
    case SpaceMagnitude600:
        return orientation.isPortrait() ? 2.8 : 3.0;
    case SpaceMagnitude900:
        return 3.3;
    case SpaceMagnitude1200:
        return 3.2;
    case SpaceMagnitude2000:
    case SpaceMagnitude2400:
        return 4.0;
    default:
        return 2.1;
    }
}

int RkSpaceMagnitude::suitableFontSizeInPoints() const
{
    switch (int(myValue)) {
    case SpaceMagnitude400:
    case SpaceMagnitude600:
        return 16;
    case SpaceMagnitude900:
    case SpaceMagnitude1200:
        return 24;
    case SpaceMagnitude2000:
    case SpaceMagnitude2400:
        return 32;
    default:
        return 12;
    }
}

double RkSpaceMagnitude::scaleFactorForArea(const RkSpaceMagnitude& other) const
{
    if (!isValid() || !other.isValid())
        return 1.0;
    // A combination of classes has no normative size; it is not scaled.
    const int own = normativeSize();
    const int target = other.normativeSize();
    if (own == 0 || target == 0)
        return 1.0;
    return double(target) / double(own);
}

double RkSpaceMagnitude::scaleFactorPerDimension(const RkSpaceMagnitude& other) const
{
    return std::sqrt(scaleFactorForArea(other));
}

QFont RkSpaceMagnitude::adaptFont(const QFont& font, const RkSpaceMagnitude& other) const
{
    const double factor = scaleFactorPerDimension(other);
    QFont result(font);
    if (factor == 1.0)
        return result;
    if (font.pointSizeF() != -1)
        result.setPointSizeF(font.pointSizeF() * factor);
    else
        result.setPixelSize(int(std::floor(font.pixelSize() * factor)));
    return result;
}

const RkLookUpTable<RkSpaceMagnitudeEnum, QString>& RkSpaceMagnitude::names()
{
    static const RkLookUpTable<RkSpaceMagnitudeEnum, QString> theNames = [] {
        RkLookUpTable<RkSpaceMagnitudeEnum, QString> table({}, tr("Undefiniert"), SpaceMagnitudeNone);
        table.insert(SpaceMagnitude150, tr("Mini"));
        table.insert(SpaceMagnitude200, tr("Klein"));
        table.insert(SpaceMagnitude220, tr("Compact Quadratisch"));
        table.insert(SpaceMagnitude280, tr("Compact"));
        table.insert(SpaceMagnitude310, tr("A5"));
        table.insert(SpaceMagnitude400, tr("Quadratisch"));
        table.insert(SpaceMagnitude600, tr("A4"));
        table.insert(SpaceMagnitude900, tr("XL"));
        table.insert(SpaceMagnitude1200, tr("A3"));
        table.insert(SpaceMagnitude2000, tr("XXL"));
        table.insert(SpaceMagnitude2400, tr("A2"));
        return table;
    }();
    return theNames;
}

QString RkSpaceMagnitude::humanReadableName() const
{
    return names().lookUp(myValue);
}

RkSpaceMagnitude RkSpaceMagnitude::createFromHumanReadable(const QString& text)
{
    // An empty text names no size class.
    if (text.isEmpty())
        return RkSpaceMagnitude(SpaceMagnitudeNone);
    const QByteArray source = text.toUtf8();
    const QString translated = QCoreApplication::translate("RkSpaceMagnitude", source.constData());
    const auto& map = names().map();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (it.value() == translated)
            return RkSpaceMagnitude(it.key());
    return RkSpaceMagnitude(SpaceMagnitudeNone);
}

void RkSpaceMagnitude::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkSpaceMagnitudeEnum>> rows{
        {"50cm2", SpaceMagnitude50},     {"150cm2", SpaceMagnitude150},   {"A6", SpaceMagnitude150},
        {"200cm2", SpaceMagnitude200},   {"220cm2", SpaceMagnitude220},   {"280cm2", SpaceMagnitude280},
        {"310cm2", SpaceMagnitude310},   {"A5", SpaceMagnitude310},       {"400cm2", SpaceMagnitude400},
        {"600cm2", SpaceMagnitude600},   {"A4", SpaceMagnitude600},       {"900cm2", SpaceMagnitude900},
        {"1200cm2", SpaceMagnitude1200}, {"A3", SpaceMagnitude1200},      {"2000cm2", SpaceMagnitude2000},
        {"2400cm2", SpaceMagnitude2400}, {"A2", SpaceMagnitude2400},      {"normal", SpaceMagnitudeNormal},
        {"xl", SpaceMagnitudeXL},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultKeyword = QStringLiteral("any");
    table->myDefaultEnum = SpaceMagnitudeAny;
}

QDebug operator<<(QDebug debug, const RkSpaceMagnitude& magnitude)
{
    debug << QStringLiteral("RkSpaceMagnitude: %1").arg(magnitude.encode());
    return debug;
}
