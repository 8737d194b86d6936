#pragma once

#include "RkArticleVariants.h"
#include "RkProductBaseExport.h"
#include "RkProductCheckerType.h"
#include "RkProductType.h"

// Answers, for one library, whether a product type may be offered.
class RKPRODUCTBASE_EXPORT RkProductChecker
{
public:
    virtual ~RkProductChecker();
    virtual bool isValid(const RkProductType& productType) = 0;
    virtual RkProductCheckerType type() const = 0;
    virtual bool isValidBoxStyle(const RkProductType& productType, const RkArticleVariants& variants) = 0;
};
