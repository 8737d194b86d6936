#pragma once

#include <QString>

#include "RkAPMExport.h"
#include "RkEnumWrapper.h"

enum RkTransferModelEnum : int {
    TransferModel_UNKNOWN = -1,
    TransferModel_1 = 1,
    TransferModel_2 = 2,
};

// How the transfer (shipping) price of a shipping group, an article or a bill
// position is computed; with 2 the base transfer price of that model applies.
class RKAPM_EXPORT RkTransferModel : public RkEnumWrapper<RkTransferModelEnum>
{
public:
    RkTransferModel(RkTransferModelEnum value = TransferModel_UNKNOWN) : RkEnumWrapper(value) {}
    explicit RkTransferModel(const QString& text);

    void fillTable(Table* table) const override;
};
