#include "RkGeoPositionSamples.h"

namespace {
struct Sample
{
    const char* name;
    double latitude;
    double longitude;
};

const Sample theSamples[] = {
    {"Reykjavik", 64.146582, -21.9426354},  {"Bremen", 53.0792962, 8.806422},
    {"Wellington", -41.28646, 174.772996908}, {"Sydney", -33.865143, 151.2099},
    {"New York", 40.73061, -73.935242},      {"LA", 34.052235, -118.243683},
    {"Honolulu", 21.315603, -157.858093},    {"Polynesien", -17.679742, -149.3729275},
    {"Greenich", 51.507351, 0.0},            {"Windhoek", -22.5631, 17.0786},
    {"Helsinki", 60.169471, 24.929667},      {"Gibraltar", 36.140751, -5.353585},
    {"Passau", 48.5667364, 13.4319466},
};
constexpr int theSampleCount = int(sizeof(theSamples) / sizeof(theSamples[0]));
} // namespace

RkGeoPositionSamples::RkGeoPositionSamples()
{
    for (int i = 0; i < theSampleCount; ++i)
        myPositions.insert(RkGeoPositionSamplesEnum(i), RkGeoPosition(theSamples[i].latitude, theSamples[i].longitude));
}

RkGeoPosition RkGeoPositionSamples::position(const RkGeoPositionSamplesEnum& sample) const
{
    return myPositions.value(sample, RkGeoPosition());
}

QString RkGeoPositionSamples::name(const RkGeoPositionSamplesEnum& sample) const
{
    const int index = int(sample);
    if (index < 0 || index >= theSampleCount)
        return QString();
    return QString::fromUtf8(theSamples[index].name);
}
