#pragma once

#include <string>

#include "curation/internal/DateTime.h"
#include "util/Hashing.h"

namespace tessel::curation::internal::data {

// A span between two instants; used as a grouping key. Equal bit for bit.
class DateRange
{
public:
    DateRange(DateTime startDate, DateTime endDate) : myStartDate(startDate), myEndDate(endDate) {}

    const DateTime& startDate() const { return myStartDate; }
    const DateTime& endDate() const { return myEndDate; }

    bool operator==(const DateRange& other) const
    {
        return util::internal::sameBits(myStartDate.epochMillis(), other.myStartDate.epochMillis())
            && util::internal::sameBits(myEndDate.epochMillis(), other.myEndDate.epochMillis());
    }
    int32_t hashCode() const
    {
        return util::internal::combine(util::internal::hashDouble(myStartDate.epochMillis()),
                                       util::internal::hashDouble(myEndDate.epochMillis()));
    }
    std::string toString() const
    {
        return "DateRange(startDate=" + myStartDate.toString() + ", endDate=" + myEndDate.toString() + ")";
    }

private:
    DateTime myStartDate;
    DateTime myEndDate;
};

} // namespace tessel::curation::internal::data
