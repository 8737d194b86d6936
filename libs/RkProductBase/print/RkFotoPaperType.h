#pragma once

#include <QList>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

class RkArticleClass;

enum RkFotoPaperTypeEnum : int {
    FotoPaperTypeNone = 0,
    FotoPaperTypeGlossy = 1,
    FotoPaperTypeMatt = 2,
};

// The surface of photo prints.
class RKPRODUCTBASE_EXPORT RkFotoPaperType : public RkEnumWrapper<RkFotoPaperTypeEnum>
{
public:
    RkFotoPaperType(RkFotoPaperTypeEnum value = FotoPaperTypeNone);
    explicit RkFotoPaperType(const QString& text);

    QString humanReadableName() const;
    QString encodeForProduction() const;
    static RkFotoPaperType defaultFor(const RkArticleClass& articleClass);
    static QList<RkFotoPaperType> createFromDravo(const QString& text);

    void fillTable(Table* table) const override;
};
