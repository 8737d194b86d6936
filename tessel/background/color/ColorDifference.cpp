#include "background/color/ColorDifference.h"

#include <cmath>

namespace tessel::vision::internal::color {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double pow25to7 = 6103515625.0; // 25^7

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

double hueAngle(double b, double a)
{
    if (a == 0.0 && b == 0.0)
        return 0.0;
    double h = std::atan2(b, a) * 180.0 / pi;
    return h < 0.0 ? h + 360.0 : h;
}

} // namespace

double ciede2000(double l1, double a1, double b1, double l2, double a2, double b2)
{
    // The weighting coefficients are single-precision constants.
    const double k017 = double(0.17f), k024 = double(0.24f), k032 = double(0.32f), k020 = double(0.20f),
                 k0015 = double(0.015f), k0045 = double(0.045f);

    const double c1 = std::sqrt(a1 * a1 + b1 * b1), c2 = std::sqrt(a2 * a2 + b2 * b2);
    const double cBar7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cBar7 / (cBar7 + pow25to7)));
    const double a1p = (1.0 + g) * a1, a2p = (1.0 + g) * a2;
    const double c1p = std::sqrt(a1p * a1p + b1 * b1), c2p = std::sqrt(a2p * a2p + b2 * b2);
    const double h1p = hueAngle(b1, a1p), h2p = hueAngle(b2, a2p);

    const double dLp = l2 - l1;
    const double dCp = c2p - c1p;
    double dhp = 0.0;
    if (c1p * c2p != 0.0) {
        dhp = h2p - h1p;
        if (dhp > 180.0)
            dhp -= 360.0;
        else if (dhp < -180.0)
            dhp += 360.0;
    }
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dhp / 2.0));

    const double lBarP = (l1 + l2) / 2.0;
    const double cBarP = (c1p + c2p) / 2.0;
    double hBarP = h1p + h2p;
    if (c1p * c2p != 0.0) {
        if (std::fabs(h1p - h2p) <= 180.0)
            hBarP = (h1p + h2p) / 2.0;
        else if (h1p + h2p < 360.0)
            hBarP = (h1p + h2p + 360.0) / 2.0;
        else
            hBarP = (h1p + h2p - 360.0) / 2.0;
    }
    const double t = 1.0 - k017 * std::cos(radians(hBarP - 30.0)) + k024 * std::cos(radians(2.0 * hBarP))
                     + k032 * std::cos(radians(3.0 * hBarP + 6.0)) - k020 * std::cos(radians(4.0 * hBarP - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hBarP - 275.0) / 25.0, 2.0));
    const double cBarP7 = std::pow(cBarP, 7.0);
    const double rc = 2.0 * std::sqrt(cBarP7 / (cBarP7 + pow25to7));
    const double lm = (lBarP - 50.0) * (lBarP - 50.0);
    const double sl = 1.0 + k0015 * lm / std::sqrt(20.0 + lm);
    const double sc = 1.0 + k0045 * cBarP;
    const double sh = 1.0 + k0015 * cBarP * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    const double l = dLp / sl, c = dCp / sc, h = dHp / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace tessel::vision::internal::color
