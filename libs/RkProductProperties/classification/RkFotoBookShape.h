#pragma once

#include <QHash>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkOrientation.h"
#include "RkProductPropertiesExport.h"
#include "RkSpaceMagnitude.h"

enum RkFotoBookShapeEnum : int {
    FotoBookShapeUnknown = 0,
    FotoBookShapeMini = 1,
    FotoBookShapeTiny = 2,
    FotoBookShapeA5Landscape = 4,
    FotoBookShapeA5Quadratic = 8,
    FotoBookShapeA4 = 16,
    FotoBookShapeA4Landscape = 32,
    FotoBookShapeQuadratic = 64,
    FotoBookShapeXL = 128,
    FotoBookShapeXXL = 256,
    FotoBookShapeXXLLandscape = 512,
};

// The format family of a photo book: size class together with orientation.
class RKPRODUCTPROPERTIES_EXPORT RkFotoBookShape : public RkEnumWrapper<RkFotoBookShapeEnum>
{
public:
    RkFotoBookShape(RkFotoBookShapeEnum value = FotoBookShapeUnknown);
    explicit RkFotoBookShape(const QString& text);

    static RkFotoBookShape createFromArticleProperties(const RkSpaceMagnitude& magnitude,
                                                       const RkOrientation& orientation);
    QString size() const;
    QString sizeDescription() const;
    QString completeDescription() const;

    void fillTable(Table* table) const override;
};
