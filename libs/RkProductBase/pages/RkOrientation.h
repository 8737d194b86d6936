#pragma once

#include <QCoreApplication>
#include <QDomElement>
#include <QSizeF>
#include <QString>

#include "RkAngle.h"
#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

enum RkOrientationEnum : int {
    OrientationNone = 0,
    OrientationPortrait = 1,
    OrientationLandscape = 2,
    OrientationSquare = 4,
    OrientationPortraitSlim = 8,
    OrientationLandscapeSlim = 16,
    OrientationAll = 31,
};

// Upright, wide or square (and slim) products, pages and design elements, or a
// set of these.
class RKPRODUCTBASE_EXPORT RkOrientation : public RkEnumWrapper<RkOrientationEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkOrientation)

public:
    RkOrientation(RkOrientationEnum value = OrientationNone);
    explicit RkOrientation(const QString& text);
    explicit RkOrientation(const QSizeF& size);
    RkOrientation(const QString& text, const QSizeF& size);

    static RkOrientation createFromSize(const QSizeF& size);
    static RkOrientation createFromPageTilt(const RkAngle& angle);
    static RkOrientationEnum fromSize(const QSizeF& size);

    QString humanReadable() const;
    bool isPortrait() const;
    bool isLandscape() const;
    bool isQuadratic() const;
    QString previewFileNamePrefix() const;
    double defaultWidthHeightRatio() const;
    RkOrientation reduceToBasics() const;
    double foldMarginFactor() const;
    int foldMargin(int length) const;
    QString encodeForDLP() const;
    void toTemplates2Format(QDomElement& parent) const;

    void fillTable(Table* table) const override;
};
