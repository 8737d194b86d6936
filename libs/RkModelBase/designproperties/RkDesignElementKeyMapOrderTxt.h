#pragma once

#include "RkDesignElementKeyMapAbstract.h"

// Property names of the order text.
class RKMODELBASE_EXPORT RkDesignElementKeyMapOrderTxt : public RkDesignElementKeyMapAbstract
{
public:
    RkDesignElementKeyMapOrderTxt();
};
