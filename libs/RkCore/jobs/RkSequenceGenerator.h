#pragma once

#include "RkCoreExport.h"

// Hands out the numbers of order items; numbers that were loaded are never handed out again.
class RKCORE_EXPORT RkSequenceGenerator
{
public:
    static int next();
    // Raises the last number handed out to n; a smaller n changes nothing.
    static void setCurrent(int n);

private:
    static int myCurrentNumber;
};
