#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

enum RkModelLoaderErrorSymptomTypeEnum : int {
    SymptomNone = 0,
    SymptomMissingFont = 1,
    SymptomBadFont = 2,
    SymptomMissingClipart = 4,
    SymptomMissingMask = 8,
    SymptomMissingCss = 16,
    SymptomMissingSvg = 32,
    SymptomRemovedGeoMap = 64,
    SymptomRemovedQr = 128,
    SymptomMissingFotos = 256,
    SymptomRecoveredFotos = 512,
    SymptomMissingBackground = 1024,
    SymptomMissingTemplate = 2048,
    SymptomMissingCoverColor = 4096,
    SymptomRemovedTemplate = 8192,
};

// The kind of a problem met while a project is loaded, with its texts.
class RKMODELBASE_EXPORT RkModelLoaderErrorSymptomType : public RkEnumWrapper<RkModelLoaderErrorSymptomTypeEnum>
{
public:
    RkModelLoaderErrorSymptomType(RkModelLoaderErrorSymptomTypeEnum value = SymptomNone);
    explicit RkModelLoaderErrorSymptomType(const QString& text);

    QString describeSymptom() const;
    // Empty for types whose details need no introduction.
    QString describeDetailIntro() const;
    QString describeSolution() const;

    void fillTable(Table* table) const override;
};

inline size_t qHash(const RkModelLoaderErrorSymptomType& type, size_t seed = 0)
{
    return qHash(int(type.value()), seed);
}
