#pragma once

#include <QCoreApplication>
#include <QString>

#include "RkCoreExport.h"
#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"

// The units in which lengths are entered, shown and stored. The internal unit
// ("pixel") is a tenth of a millimetre, a pixel at 254 dots per inch.
enum RkDistanceUnitEnum : int {
    UNIT_PIXEL = 1,
    UNIT_MM = 2,
    UNIT_INCH = 4,
    UNIT_CM = 8,
    UNIT_POINT = 16,
};

class RKCORE_EXPORT RkDistanceUnit : public RkEnumWrapper<RkDistanceUnitEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkDistanceUnit)

public:
    RkDistanceUnit(RkDistanceUnitEnum value);
    // A keyword list; a text that names no unit reads as centimetre.
    explicit RkDistanceUnit(const QString& text);

    double units2Pixels(double number) const;
    double pixels2Units(double number) const;

    QString describePrecision(int precision) const;
    QString humanReadableName() const;
    QString describe(int value, bool withUnit) const;
    // Inches always with a decimal point; the other units in the number
    // format of the program's language.
    QString describe(double value, int precision, bool withUnit) const;

    // The unit whose (translated) short name is exactly the text; centimetre otherwise.
    static RkDistanceUnit createFromHumanReadable(const QString& text);
    // The short names by unit, with centimetre as the default entry; built
    // once, in the language active at the first call.
    static const RkLookUpTable<RkDistanceUnitEnum, QString>& names();

    void fillTable(Table* table) const override;

private:
    static RkLookUpTable<RkDistanceUnitEnum, QString> initNames();
    bool isSupported() const;
};
