#include "curation/internal/occasion/EventDetector.h"

#include "curation/internal/occasion/DateRangeRule.h"
#include "curation/internal/occasion/EasterRule.h"
#include "curation/internal/occasion/SpecificWeekAndDayInMonthRule.h"
#include "curation/internal/occasion/SpecificWeekdayRule.h"

namespace tessel::curation::internal::occasion {

namespace {

std::shared_ptr<const Rule> range(int32_t m1, int32_t d1, int32_t m2, int32_t d2)
{
    return std::make_shared<DateRangeRule>(MonthDay{m1, d1}, MonthDay{m2, d2});
}

} // namespace

EventDetector::EventDetector()
{
    using E = CalendarEvents;
    myCalendarEvents = {
        {E::ValentinesDay, range(2, 14, 2, 14)},
        {E::WomensDay, range(3, 8, 3, 8)},
        {E::Spring, range(3, 1, 5, 31)},
        {E::HolyWeek, std::make_shared<EasterRule>(-6, 1)},
        {E::EasterBreak, std::make_shared<EasterRule>(-2, 1)},
        {E::VatersDay, std::make_shared<EasterRule>(39, 39)},
        {E::MothersDay, std::make_shared<SpecificWeekAndDayInMonthRule>(5, 2, 7)},
        {E::BeachTime, range(5, 1, 9, 30)},
        {E::WeddingTime, range(5, 1, 9, 30)},
        {E::FirstCommunion, range(4, 15, 5, 15)},
        {E::Summer, range(6, 1, 8, 31)},
        {E::ChildsDay, range(6, 1, 6, 1)},
        {E::FirstDaySchool, range(9, 1, 9, 15)},
        {E::Halloween, range(10, 31, 10, 31)},
        {E::Winter, range(12, 1, 2, 28)},
        {E::SnowTime, range(10, 1, 3, 30)},
        {E::ChristmasTime, range(11, 15, 1, 15)},
        {E::ChristmasEve, range(12, 24, 12, 26)},
        {E::Weekend, std::make_shared<SpecificWeekdayRule>(std::vector<int32_t>{5, 6, 0})},
    };
}

std::set<CalendarEvents> EventDetector::detect(double instant) const
{
    std::set<CalendarEvents> events;
    for (const auto& event : myCalendarEvents)
        if (event.rule().matches(instant))
            events.insert(event.name());
    return events;
}

} // namespace tessel::curation::internal::occasion
