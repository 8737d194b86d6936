#pragma once

#include <QString>

#include "RkArticleVariants.h"
#include "RkModelBaseExport.h"
#include "RkPriceClass.h"

// An additional article chosen to go with a main article, named by the price
// class under which the catalogue files it for the main article, optionally
// narrowed by variants. The article itself is looked up when needed, so one
// value fits every main article that offers the add-on.
class RKMODELBASE_EXPORT RkAbstractAddOn
{
public:
    RkAbstractAddOn() = default;
    RkAbstractAddOn(const RkPriceClass& priceClass, const RkArticleVariants& variants);
    // "<price class>[,<variants>]"; parts after a second "," are ignored.
    explicit RkAbstractAddOn(const QString& text);
    virtual ~RkAbstractAddOn() = default;
    RkAbstractAddOn(const RkAbstractAddOn&) = default;
    RkAbstractAddOn& operator=(const RkAbstractAddOn&) = default;

    RkPriceClass priceClass() const { return myPriceClass; }
    RkArticleVariants variants() const { return myVariants; }
    void setVariants(const RkArticleVariants& variants) { myVariants = variants; }
    bool isValid() const { return myPriceClass.isValid(); }
    bool operator==(const RkAbstractAddOn& other) const;
    bool operator!=(const RkAbstractAddOn& other) const { return !(*this == other); }

private:
    RkPriceClass myPriceClass;
    RkArticleVariants myVariants;
};
