#pragma once

#include "RkAPMExport.h"
#include "RkProductChecker.h"

// A product type is valid when the database sells it at a price.
class RKAPM_EXPORT RkAPMProductChecker : public RkProductChecker
{
public:
    bool isValid(const RkProductType& productType) override;
    RkProductCheckerType type() const override { return 1; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }
};
