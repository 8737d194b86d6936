#pragma once

#include "RkPriceClass.h"
#include "RkProductAbstract.h"

// An add-on that can be ordered with an article (page package, frame, wall holder, gift box).
class RKAPM_EXPORT RkProductAddOn : public RkProductAbstract
{
public:
    explicit RkProductAddOn(const QDomElement& element);

    RkPriceClass priceClass() const override { return myPriceClass; }
    static RkPriceClass detectPriceClass(const QDomElement& element);

private:
    RkPriceClass myPriceClass;
};
