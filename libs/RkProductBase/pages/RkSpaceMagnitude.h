#pragma once

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"
#include "RkOrientation.h"
#include "RkProductBaseExport.h"

enum RkSpaceMagnitudeEnum : int {
    SpaceMagnitudeNone = 0,
    SpaceMagnitude50 = 1,
    SpaceMagnitude150 = 2,
    SpaceMagnitude200 = 4,
    SpaceMagnitude220 = 8,
    SpaceMagnitude280 = 16,
    SpaceMagnitude310 = 32,
    SpaceMagnitude400 = 64,
    SpaceMagnitude600 = 128,
    SpaceMagnitude900 = 256,
    SpaceMagnitude1200 = 512,
    SpaceMagnitude2000 = 1024,
    SpaceMagnitude2400 = 2048,
    SpaceMagnitudeXL = 1280,
    SpaceMagnitudeNormal = 2812,
    SpaceMagnitudeAny = 4095,
};

// The size class of the printable area of a product page, with its rules of
// thumb for filling a page.
class RKPRODUCTBASE_EXPORT RkSpaceMagnitude : public RkEnumWrapper<RkSpaceMagnitudeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkSpaceMagnitude)

public:
    RkSpaceMagnitude(RkSpaceMagnitudeEnum value = SpaceMagnitudeNone);
    explicit RkSpaceMagnitude(const QString& text);

    static RkSpaceMagnitude fromSquareCentimeters(int area);
    static RkSpaceMagnitude estimateByAreaSizes(double share);

    int normativeSize() const;
    int maxReasonableImagesPerPage() const;
    double optimumFotosPerPage(const RkOrientation& orientation) const;
    int suitableFontSizeInPoints() const;
    double scaleFactorForArea(const RkSpaceMagnitude& other) const;
    double scaleFactorPerDimension(const RkSpaceMagnitude& other) const;
    QFont adaptFont(const QFont& font, const RkSpaceMagnitude& other) const;

    static const RkLookUpTable<RkSpaceMagnitudeEnum, QString>& names();
    QString humanReadableName() const;
    static RkSpaceMagnitude createFromHumanReadable(const QString& text);

    void fillTable(Table* table) const override;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkSpaceMagnitude& magnitude);
