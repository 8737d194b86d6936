#pragma once

#include "RkPageCountOrganization.h"
#include "RkProductBaseExport.h"
#include "RkProductType.h"

// Computes the page-count rule of a product type; the article database
// installs one with the page-organisation manager.
class RKPRODUCTBASE_EXPORT RkPageOrganizationCalculator
{
public:
    virtual ~RkPageOrganizationCalculator();
    virtual RkPageCountOrganization createPageOrganization(const RkProductType& productType) = 0;
};
