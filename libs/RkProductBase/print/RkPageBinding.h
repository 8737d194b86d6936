#pragma once

#include <QDomElement>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkLookUpTable.h"
#include "RkProductBaseExport.h"

enum RkPageBindingEnum : int {
    PageBindingUnknown = 0,
    PageBindingGlue = 1,
    PageBindingLayFlat = 2,
    PageBindingStapled = 4,
    PageBindingSpiral = 8,
};

// How the inner pages of a product are held together.
class RKPRODUCTBASE_EXPORT RkPageBinding : public RkEnumWrapper<RkPageBindingEnum>
{
public:
    RkPageBinding(RkPageBindingEnum value = PageBindingUnknown);
    explicit RkPageBinding(const QString& text);

    static const RkLookUpTable<RkPageBindingEnum, QString>& pageBindingNames();
    QString humanReadableName() const;
    void toTemplates2Format(QDomElement& parent) const;

    void fillTable(Table* table) const override;

private:
    static RkLookUpTable<RkPageBindingEnum, QString> initPageBindingNames();
};
