#pragma once

#include <QList>

#include "RkJigType.h"
#include "RkProductPropertiesExport.h"

class RKPRODUCTPROPERTIES_EXPORT RkJigTypeList : public QList<RkJigType>
{
public:
    RkJigTypeList() = default;
    RkJigTypeList(std::initializer_list<RkJigType> list) : QList<RkJigType>(list) {}

    static RkJigTypeList allElementTypes();
    static RkJigTypeList allDownloadableElementTypes();
};
