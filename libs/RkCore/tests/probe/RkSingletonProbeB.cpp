#include "RkSingletonProbe.h"

namespace {
class RkSingletonTwin : public RkSingleton<RkSingletonTwin>
{
public:
    int tag = 2;
    double padding[4] = {};
};
} // namespace

void* rkSingletonTwinB()
{
    return RkSingletonTwin::instance();
}

int rkSingletonTwinTagB()
{
    return RkSingletonTwin::instance()->tag;
}

void* rkSingletonProbeB()
{
    return RkSingletonProbe::instance();
}

int rkSingletonProbeConstructionsB()
{
    return RkSingletonProbe::constructed + RkSingletonProbe::setUp * 1000;
}
