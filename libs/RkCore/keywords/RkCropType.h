#pragma once

#include <QCoreApplication>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"
#include "RkRational.h"

// The crop formats of a photo print, one bit each; 0 is no crop type.
enum RkCropTypeEnum : int {
    CROP_TYPE_NONE = 0,
    CROP_TYPE_ORIGINAL = 1,
    CROP_TYPE_FRAME_SIZE = 2,
    CROP_TYPE_SQUARE = 4,
    CROP_TYPE_PANORAMA = 8,
    CROP_TYPE_POSTER_2_3 = 16,
    CROP_TYPE_POSTER_3_4 = 32,
};

class RKCORE_EXPORT RkCropType : public RkEnumWrapper<RkCropTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkCropType)

public:
    RkCropType(RkCropTypeEnum value = CROP_TYPE_NONE);
    explicit RkCropType(const QString& text);

    QString humanReadable(bool variableLength = false) const;
    // Numerator and denominator of the format; (0, 0), not a valid rational,
    // for the original format and unknown values. The crop frame takes the
    // denominator as its width and the numerator as its height.
    RkRational aspectRatio() const;
    // The ratio label that the order-server protocol writes for an order position.
    QString encodeForDravo() const;
    QString helpText(bool variableLength = false) const;

    void fillTable(Table* table) const override;
};
