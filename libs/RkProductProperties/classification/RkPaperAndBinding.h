#pragma once

#include <QString>

#include "RkPageBinding.h"
#include "RkPaperType.h"
#include "RkProductPropertiesExport.h"

// A paper type with a binding, as photo books list their variants.
class RKPRODUCTPROPERTIES_EXPORT RkPaperAndBinding
{
public:
    RkPaperAndBinding() = default;
    RkPaperAndBinding(const RkPaperType& paperType, const RkPageBinding& binding)
        : myPaperType(paperType), myBinding(binding)
    {
    }
    virtual ~RkPaperAndBinding() = default;
    RkPaperAndBinding(const RkPaperAndBinding&) = default;
    RkPaperAndBinding(RkPaperAndBinding&&) = default;
    RkPaperAndBinding& operator=(const RkPaperAndBinding&) = default;
    RkPaperAndBinding& operator=(RkPaperAndBinding&&) = default;

    RkPaperType paperType() const { return myPaperType; }
    RkPageBinding binding() const { return myBinding; }
    bool operator==(const RkPaperAndBinding& other) const
    {
        return myPaperType.value() == other.myPaperType.value() && myBinding.value() == other.myBinding.value();
    }
    bool isIndigoLayFlat() const;
    QString describe() const;

private:
    RkPaperType myPaperType;
    RkPageBinding myBinding;
};
