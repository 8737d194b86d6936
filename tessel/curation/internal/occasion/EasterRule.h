#pragma once

#include "curation/internal/occasion/Rule.h"

namespace tessel::curation::internal::occasion {

// The days from Easter Sunday + start to Easter Sunday + end, in the instant's own year.
class TESSEL_EXPORT EasterRule : public Rule
{
public:
    EasterRule(int32_t startAfterEaster, int32_t endAfterEaster)
        : myStartAfterEaster(startAfterEaster), myEndAfterEaster(endAfterEaster)
    {
    }
    int32_t startAfterEaster() const { return myStartAfterEaster; }
    int32_t endAfterEaster() const { return myEndAfterEaster; }

    // Month (3 or 4) and day of Easter Sunday by the anonymous Gregorian algorithm.
    static std::pair<int32_t, int32_t> easterSunday(int32_t year);

    bool matches(double instant) const override;
    bool operator==(const EasterRule&) const = default;
    int32_t hashCode() const override;
    std::string toString() const override;

private:
    int32_t myStartAfterEaster;
    int32_t myEndAfterEaster;
};

} // namespace tessel::curation::internal::occasion
