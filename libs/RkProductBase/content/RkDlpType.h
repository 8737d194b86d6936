#pragma once

#include <QCoreApplication>
#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

enum RkDlpTypeEnum : int {
    DlpTypeNone = 0,
    DlpTypeBackground = 1,
    DlpTypeStyleV2 = 2,
    DlpTypeTemplate = 4,
    DlpTypeClipart = 8,
    DlpTypeMask = 16,
    DlpTypeLayoutCollection = 32,
    DlpTypeStorybook = 64,
    DlpTypeFormParameterData = 128,
    DlpTypePredefinedProject = 256,
    DlpTypeFilterLinnenCapable = 512,
    DlpTypeStyleV2CoverPage = 1024,
    DlpTypeStyleV2InnerPage = 2048,
};

// The kinds of content that the design-element download portal offers.
class RKPRODUCTBASE_EXPORT RkDlpType : public RkEnumWrapper<RkDlpTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(RkDlpType)

public:
    RkDlpType(RkDlpTypeEnum value = DlpTypeNone);
    explicit RkDlpType(const QString& text);

    QString visibleName(int count) const;
    QString describe() const;
    QString queryValue() const;
    QString dlpPath(bool calendar) const;
    bool dlpButtonForbidden() const;

    void fillTable(Table* table) const override;

private:
    int withoutLinenMarker() const { return int(myValue) & ~DlpTypeFilterLinnenCapable; }
};
