#include "RkOrientation.h"

#include <cmath>

#include "RkXMLBuilder.h"

RkOrientation::RkOrientation(RkOrientationEnum value) : RkEnumWrapper(value) {}

RkOrientation::RkOrientation(const QString& text) : RkEnumWrapper(OrientationNone)
{
    myValue = decodeCSV(text);
}

RkOrientation::RkOrientation(const QSizeF& size) : RkEnumWrapper(fromSize(size)) {}

RkOrientation::RkOrientation(const QString& text, const QSizeF& size) : RkEnumWrapper(OrientationNone)
{
    myValue = decodeCSV(text);
    if (myValue == OrientationNone)
        myValue = fromSize(size);
}

RkOrientation RkOrientation::createFromSize(const QSizeF& size)
{
    return RkOrientation(QString(), size);
}

RkOrientation RkOrientation::createFromPageTilt(const RkAngle& angle)
{
    return RkOrientation(angle.degrees() == 0 ? OrientationLandscape : OrientationPortrait);
}

RkOrientationEnum RkOrientation::fromSize(const QSizeF& size)
{
    const double width = size.width();
    const double height = size.height();
    if (std::isnan(width) || std::isnan(height) || width < 0 || height < 0 || (width == 0 && height == 0))
        return OrientationNone;
    const double ratio = std::fabs(width / height);
    if (ratio >= 2.0)
        return OrientationLandscapeSlim;
    if (ratio <= 0.5)
        return OrientationPortraitSlim;
    if (ratio <= 0.9)
        return OrientationPortrait;
    if (ratio <= 1.1)
        return OrientationSquare;
    return OrientationLandscape;
}

QString RkOrientation::humanReadable() const
{
    switch (int(myValue)) {
    case OrientationPortrait:
        return tr("Hochkant-");
    case OrientationLandscape:
        return tr("Panorama-");
    case OrientationSquare:
        return tr("quadratische ");
    case OrientationPortraitSlim:
        return tr("schlanke Hochkant-");
    case OrientationLandscapeSlim:
        return tr("schlanke Panorama-");
    default:
        return QString();
    }
}

bool RkOrientation::isPortrait() const
{
    return (int(myValue) & (OrientationPortrait | OrientationPortraitSlim)) != 0;
}

bool RkOrientation::isLandscape() const
{
    return (int(myValue) & (OrientationLandscape | OrientationLandscapeSlim)) != 0;
}

bool RkOrientation::isQuadratic() const
{
    return (int(myValue) & OrientationSquare) != 0;
}

QString RkOrientation::previewFileNamePrefix() const
{
    if (isPortrait())
        return QStringLiteral("portrait");
    if (isLandscape())
        return QStringLiteral("landscape");
    if (isQuadratic())
        return QStringLiteral("square");
    return QStringLiteral("unknown");
}

double RkOrientation::defaultWidthHeightRatio() const
{
    switch (int(myValue)) {
    case OrientationPortrait:
        return 0.666666;
    case OrientationLandscape:
        return 1.5;
    case OrientationPortraitSlim:
        return 0.5;
    case OrientationLandscapeSlim:
        return 2.0;
    default:
        return 1.0;
    }
}

RkOrientation RkOrientation::reduceToBasics() const
{
    switch (int(myValue)) {
    case 1:
    case 8:
    case 9:
    case 31:
        return RkOrientation(OrientationPortrait);
    case 2:
    case 16:
    case 18:
        return RkOrientation(OrientationLandscape);
    case 4:
        return RkOrientation(OrientationSquare);
    default:
        return RkOrientation(OrientationNone);
    }
}

double RkOrientation::foldMarginFactor() const
{
    switch (int(reduceToBasics().value())) {
    case OrientationPortrait:
        return 0.053659;
    case OrientationLandscape:
        return 0.040741;
    case OrientationSquare:
        return 0.044878;
    default:
        return 0.0;
    }
}

int RkOrientation::foldMargin(int length) const
{
    return int(std::floor(length * foldMarginFactor()));
}

QString RkOrientation::encodeForDLP() const
{
    return reduceToBasics().encode();
}

void RkOrientation::toTemplates2Format(QDomElement& parent) const
{
    if (int(myValue) == OrientationAll || int(myValue) <= 0)
        return;
    for (RkOrientationEnum bit : splitToBitsSorted())
        RkXMLBuilder::buildDomElement(parent, QStringLiteral("orientation"), RkOrientation(bit).encode());
}

void RkOrientation::fillTable(Table* table) const
{
    table->insert(QStringLiteral("none"), OrientationNone);
    table->insert(QStringLiteral("portrait"), OrientationPortrait);
    table->insert(QStringLiteral("landscape"), OrientationLandscape);
    table->insert(QStringLiteral("portrait_slim"), OrientationPortraitSlim);
    table->insert(QStringLiteral("landscape_slim"), OrientationLandscapeSlim);
    table->insert(QStringLiteral("landscape_large"), OrientationLandscape);
    table->insert(QStringLiteral("square"), OrientationSquare);
    table->insert(QStringLiteral("quadratic"), OrientationSquare);
    table->insert(QStringLiteral("all"), OrientationAll);
    table->myDefaultKeyword = QStringLiteral("portrait");
}
