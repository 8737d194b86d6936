#include "RkFotoBookShape.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkFotoBookShape", text);
}

// Shared by all shapes and translated on first use.
const QHash<int, QString>& sizeTexts()
{
    static const QHash<int, QString> theTexts{
        {FotoBookShapeMini, tr("(ca. 15 x 11 cm)")},          {FotoBookShapeTiny, tr("(ca. 14 x 14 cm)")},
        {FotoBookShapeA5Landscape, tr("(ca. 19 x 15 cm)")},   {FotoBookShapeA5Quadratic, tr("(ca. 15 x 15 cm)")},
        {FotoBookShapeA4, tr("(ca. 21 x 28 cm)")},            {FotoBookShapeA4Landscape, tr("(ca. 28 x 21 cm)")},
        {FotoBookShapeQuadratic, tr("(ca. 21 x 21 cm)")},     {FotoBookShapeXL, tr("(ca. 30 x 30 cm)")},
        {FotoBookShapeXXL, tr("(ca. 28 x 36 cm)")},           {FotoBookShapeXXLLandscape, tr("(ca. 38 x 29 cm)")},
    };
    return theTexts;
}

const QHash<int, QString>& sizeNames()
{
    static const QHash<int, QString> theNames{
        {FotoBookShapeMini, tr("Mini")},
        {FotoBookShapeTiny, tr("Kids")},
        {FotoBookShapeA5Landscape, tr("Compact Panorama")},
        {FotoBookShapeA5Quadratic, tr("Compact Quadratisch")},
        {FotoBookShapeA4, tr("Groß")},
        {FotoBookShapeA4Landscape, tr("Groß Panorama")},
        {FotoBookShapeQuadratic, tr("Quadratisch")},
        {FotoBookShapeXL, tr("XL")},
        {FotoBookShapeXXL, tr("XXL")},
        {FotoBookShapeXXLLandscape, tr("XXL Panorama")},
    };
    return theNames;
}
} // namespace

RkFotoBookShape::RkFotoBookShape(RkFotoBookShapeEnum value) : RkEnumWrapper(value) {}

RkFotoBookShape::RkFotoBookShape(const QString& text) : RkEnumWrapper(FotoBookShapeUnknown)
{
    myValue = decodeCSV(text);
}

RkFotoBookShape RkFotoBookShape::createFromArticleProperties(const RkSpaceMagnitude& magnitude,
                                                             const RkOrientation& orientation)
{
    switch (int(magnitude.value())) {
    case SpaceMagnitude150:
        return RkFotoBookShape(FotoBookShapeMini);
    case SpaceMagnitude200:
        return RkFotoBookShape(FotoBookShapeTiny);
    case SpaceMagnitude220:
        return RkFotoBookShape(orientation.isQuadratic() ? FotoBookShapeA5Quadratic : FotoBookShapeUnknown);
    case SpaceMagnitude280:
        return RkFotoBookShape(orientation.isLandscape() ? FotoBookShapeA5Landscape : FotoBookShapeUnknown);
    case SpaceMagnitude400:
        return RkFotoBookShape(orientation.isQuadratic() ? FotoBookShapeQuadratic : FotoBookShapeUnknown);
    case SpaceMagnitude600:
        if (orientation.isLandscape())
            return RkFotoBookShape(FotoBookShapeA4Landscape);
        return RkFotoBookShape(orientation.isPortrait() ? FotoBookShapeA4 : FotoBookShapeUnknown);
    case SpaceMagnitude900:
        return RkFotoBookShape(orientation.isQuadratic() ? FotoBookShapeXL : FotoBookShapeUnknown);
    case SpaceMagnitude1200:
        if (orientation.isLandscape())
            return RkFotoBookShape(FotoBookShapeXXLLandscape);
        return RkFotoBookShape(orientation.isPortrait() ? FotoBookShapeXXL : FotoBookShapeUnknown);
    default:
        return RkFotoBookShape(FotoBookShapeUnknown);
    }
}

QString RkFotoBookShape::size() const
{
    return sizeTexts().value(int(myValue));
}

QString RkFotoBookShape::sizeDescription() const
{
    return sizeNames().value(int(myValue));
}

QString RkFotoBookShape::completeDescription() const
{
    static const QString thePrefix = tr("VEBO VODIDEVO");
    return QStringLiteral("%1 %2 %3").arg(thePrefix, sizeDescription(), size());
}

void RkFotoBookShape::fillTable(Table* table) const
{
    table->insert(QStringLiteral("UNKONWN"), FotoBookShapeUnknown);
    table->insert(QStringLiteral("mini"), FotoBookShapeMini);
    table->insert(QStringLiteral("tiny"), FotoBookShapeTiny);
    table->insert(QStringLiteral("a5-landscape"), FotoBookShapeA5Landscape);
    table->insert(QStringLiteral("a5-quadratic"), FotoBookShapeA5Quadratic);
    table->insert(QStringLiteral("a4"), FotoBookShapeA4);
    table->insert(QStringLiteral("a4-landscape"), FotoBookShapeA4Landscape);
    table->insert(QStringLiteral("quadratic"), FotoBookShapeQuadratic);
    table->insert(QStringLiteral("xl"), FotoBookShapeXL);
    table->insert(QStringLiteral("xxl"), FotoBookShapeXXL);
    table->insert(QStringLiteral("xxl-landscape"), FotoBookShapeXXLLandscape);
}
