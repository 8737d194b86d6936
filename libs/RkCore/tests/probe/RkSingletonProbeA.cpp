#include "RkSingletonProbe.h"

void* rkSingletonProbeA()
{
    return RkSingletonProbe::instance();
}

int rkSingletonProbeConstructionsA()
{
    return RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000;
}
