#pragma once

#include "RkFotoPaperType.h"
#include "RkProductPropertiesExport.h"

// What the user chose for one article class: the photo-paper finish.
class RKPRODUCTPROPERTIES_EXPORT RkArticleClassProperties
{
public:
    RkFotoPaperType paperType() const { return myPaperType; }
    void setPaperType(const RkFotoPaperType& paperType) { myPaperType = paperType; }

private:
    RkFotoPaperType myPaperType;
};
