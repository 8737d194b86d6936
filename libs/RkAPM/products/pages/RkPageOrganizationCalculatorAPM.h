#pragma once

#include "RkAPMExport.h"
#include "RkPageOrganizationCalculator.h"

// Gives the article vocabulary the page range of a product from the catalogue:
// a product without a page-package add-on cannot grow beyond its minimum.
class RKAPM_EXPORT RkPageOrganizationCalculatorAPM : public RkPageOrganizationCalculator
{
public:
    RkPageCountOrganization createPageOrganization(const RkProductType& productType) override;
};
