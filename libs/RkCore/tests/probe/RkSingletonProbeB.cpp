#include "RkSingletonProbe.h"

void* rkSingletonProbeB()
{
    return RkSingletonProbe::instance();
}

int rkSingletonProbeConstructionsB()
{
    return RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000;
}
