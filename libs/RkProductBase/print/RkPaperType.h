#pragma once

#include <QHash>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"
#include "RkProductBaseExport.h"

enum RkPaperTypeEnum : int {
    PaperTypeUnknown = 0,
    PaperTypeIndigo = 1,
    PaperTypeIndigoGlossy = 2,
    PaperTypeFotopaper = 4,
    PaperTypeFotopaperGlossy = 8,
    PaperTypeFotopaperPremiumMatt = 16,
    PaperTypePremium = 32,
    PaperTypePremiumMatt = 64,
    PaperTypeRecycled = 128,
};

// The paper of printed products.
class RKPRODUCTBASE_EXPORT RkPaperType : public RkEnumWrapper<RkPaperTypeEnum>
{
public:
    RkPaperType(RkPaperTypeEnum value = PaperTypeUnknown);
    explicit RkPaperType(const QString& text);

    static QHash<QString, QString> translatedPaperTypes();
    static const RkLookUpTable<RkPaperTypeEnum, QString>& paperTypeNames();
    QString humanReadableName() const;
    static RkPaperType createFromHumanReadable(const QString& text);

    void fillTable(Table* table) const override;

private:
    static RkLookUpTable<RkPaperTypeEnum, QString> initPaperTypeNames();
};
