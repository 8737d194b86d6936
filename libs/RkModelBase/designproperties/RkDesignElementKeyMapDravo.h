#pragma once

#include "RkDesignElementKeyMapAbstract.h"

// Property names of the order-server XML.
class RKMODELBASE_EXPORT RkDesignElementKeyMapDravo : public RkDesignElementKeyMapAbstract
{
public:
    RkDesignElementKeyMapDravo();
};
