#include "RkSingletonProbe.h"

namespace {
class RkSingletonTwin : public RkSingleton<RkSingletonTwin>
{
public:
    int tag = 1;
    int padding = 0;
};
} // namespace

void* rkSingletonTwinA()
{
    return RkSingletonTwin::instance();
}

int rkSingletonTwinTagA()
{
    return RkSingletonTwin::instance()->tag;
}

void* rkSingletonProbeA()
{
    return RkSingletonProbe::instance();
}

int rkSingletonProbeConstructionsA()
{
    return RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000;
}

void rkSingletonProbeDeleteA()
{
    RkSingletonProbe::deleteInstance();
}
