#include "clustering/EventClusterer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "clustering/MomentClusterer.h"
#include "clustering/internal/RelevantEventClassifier.h"
#include "data/ids/EventId.h"
#include "data/moments/Moment.h"
#include "geometry/geo/CenterAccumulator.h"
#include "geometry/geo/GeoFunctions.h"

namespace tessel::clustering {

namespace {

using data::Coordinate;
using data::MediaItemPtr;
using data::sortedByTime;
using data::Moment;
using tessel::internal::geo::haversineDistance;

// The constant set of the clusterer.
constexpr double theBaseEventThreshold = 2.4849066497880004; // ln 12
constexpr double theMinimumCutGap = 90.0;
constexpr double theAbsentHomeDistance = 100.0;
constexpr int theHalfWindow = 10;
constexpr double theCutSpeed = 70.0;
constexpr double theCutDistance = 5.0;
constexpr int64_t theOneDay = 86400000;
constexpr int64_t theNightCarryOver = 14400000;
constexpr int64_t theLongBreak = 172800000;

// Days since 1970-01-01 (UTC), rounded down.
int64_t dayNumber(int64_t timestamp)
{
    return timestamp >= 0 ? timestamp / theOneDay : -((-timestamp + theOneDay - 1) / theOneDay);
}

std::string dayKeyText(int64_t day)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// A run [begin, end) of the photos sorted by time.
struct Range
{
    size_t begin;
    size_t end;
};

// Days of the photos sorted by time, each with its day number. Photos taken
// after midnight stay with the previous day while they follow its last
// anchor photo by less than four hours. As the photos are sorted, every day
// is a run of them: a day either continues the latest one or starts later.
std::vector<std::pair<int64_t, Range>> dayRuns(const std::vector<MediaItemPtr>& sorted)
{
    std::vector<std::pair<int64_t, Range>> runs;
    bool anchored = false;
    int64_t anchorDay = 0;
    int64_t anchorTime = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int64_t timestamp = sorted[i]->timestamp();
        const int64_t day = dayNumber(timestamp);
        int64_t target = anchored ? anchorDay : day;
        if (day == target || timestamp - theNightCarryOver >= (anchored ? anchorTime : 0)) {
            anchored = true;
            anchorDay = day;
            anchorTime = timestamp;
            target = day;
        }
        if (!runs.empty() && runs.back().first == target)
            runs.back().second.end = i + 1;
        else
            runs.push_back({target, Range{i, i + 1}});
    }
    return runs;
}

// Sorts the values in place; min, max and median of the sorted values.
template <typename T>
void spread(std::vector<T>& values, T& minimum, T& maximum, T& middle)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    minimum = values.front();
    maximum = values.back();
    if (n % 2 == 1)
        middle = values[n / 2];
    else if constexpr (std::is_integral_v<T>)
        middle = (values[(n - 1) / 2] + values[n / 2]) / 2;
    else
        middle = (values[(n - 1) / 2] + values[n / 2]) * 0.5;
}

// The values every later step reads of a preliminary moment.
struct MomentFacts
{
    std::vector<Range> myRanges;
    std::vector<std::optional<Coordinate>> myCentres;
    std::vector<int64_t> myTimes;
};

// Cuts one day into preliminary moments at gaps in time that stand out for
// that day, or at fast or far moves between located photos.
class DayCutter
{
public:
    DayCutter(const std::vector<MediaItemPtr>& sorted, MomentFacts& facts) : mySorted(sorted), myFacts(facts) {}

    void cut(Range day)
    {
        const auto item = [this](size_t i) -> const data::MediaItem& { return *mySorted[i]; };
        myGaps.clear();
        myDistances.clear();
        for (size_t i = day.begin; i + 1 < day.end; ++i) {
            myGaps.push_back(item(i + 1).timestamp() - item(i).timestamp());
            const auto& a = item(i).coordinate();
            const auto& b = item(i + 1).coordinate();
            myDistances.push_back(a && b ? haversineDistance(*a, *b) : 0.0);
        }
        // Kept in photo order: a move from the photo just before is that pair's distance.
        myPairDistances.assign(myDistances.begin(), myDistances.end());
        int64_t minGap = 0, maxGap = 0, medianGap = 0;
        double minDistance = 0.0, maxDistance = 0.0, medianDistance = 0.0;
        if (!myGaps.empty()) {
            spread(myGaps, minGap, maxGap, medianGap);
            minGap /= 1000;
            maxGap /= 1000;
            medianGap /= 1000;
            spread(myDistances, minDistance, maxDistance, medianDistance);
        }
        const double timeThreshold = std::max(theMinimumCutGap, 0.5 * static_cast<double>(maxGap - minGap + medianGap));
        const double distanceThreshold = 0.5 * (maxDistance - minDistance + medianDistance);

        size_t segmentStart = day.begin;
        size_t reference = day.begin;
        int64_t referenceSecond = item(day.begin).timestamp() / 1000;
        for (size_t i = day.begin + 1; i < day.end; ++i) {
            const data::MediaItem& x = item(i);
            const int64_t second = x.timestamp() / 1000;
            double dist = 0.0;
            double speed = 0.0;
            if (x.coordinate()) {
                const std::optional<Coordinate>& from = item(reference).coordinate();
                if (from)
                    dist = reference + 1 == i ? myPairDistances[reference - day.begin]
                                              : haversineDistance(*from, *x.coordinate());
                speed = dist * 1000.0 / (static_cast<double>(second - referenceSecond) + 0.01);
                reference = i;
                referenceSecond = second;
            }
            const int64_t gap = second - item(i - 1).timestamp() / 1000;
            const double gapSeconds = static_cast<double>(gap);
            if (gap >= 91
                && (gapSeconds > timeThreshold
                    || (dist > theCutDistance && (speed > theCutSpeed || dist > distanceThreshold)))) {
                add(Range{segmentStart, i});
                segmentStart = i;
            }
        }
        add(Range{segmentStart, day.end});
    }

private:
    // The centre of the located photos and the median time (the photos are in time order).
    void add(Range range)
    {
        tessel::internal::geo::CenterAccumulator centre;
        for (size_t i = range.begin; i < range.end; ++i)
            if (mySorted[i]->coordinate())
                centre.add(*mySorted[i]->coordinate());
        const size_t n = range.end - range.begin;
        const int64_t upper = mySorted[range.begin + n / 2]->timestamp();
        const int64_t median = n % 2 == 1 ? upper : (mySorted[range.begin + (n - 1) / 2]->timestamp() + upper) / 2;
        myFacts.myRanges.push_back(range);
        myFacts.myCentres.push_back(centre.center());
        myFacts.myTimes.push_back(median);
    }

    const std::vector<MediaItemPtr>& mySorted;
    MomentFacts& myFacts;
    std::vector<int64_t> myGaps;
    std::vector<double> myDistances;
    std::vector<double> myPairDistances;
};

// An event under construction: its provisional number, its moments, and the
// running centre of their located moments in the order of the list.
struct WorkEvent
{
    size_t myId = 0;
    std::vector<size_t> myMoments;
    tessel::internal::geo::CenterAccumulator myCentre;
    bool myLocated = false;
};

class Merger
{
public:
    Merger(const std::vector<MediaItemPtr>& sorted, const MomentFacts& facts, const std::optional<Coordinate>& home)
        : mySorted(sorted), myFacts(facts), myHome(home)
    {
    }

    void append(WorkEvent& event, const std::vector<size_t>& moments) const
    {
        for (size_t m : moments) {
            event.myMoments.push_back(m);
            if (myFacts.myCentres[m]) {
                event.myCentre.add(*myFacts.myCentres[m]);
                event.myLocated = true;
            }
        }
    }

    int64_t firstTimestamp(const WorkEvent& event) const
    {
        return mySorted[myFacts.myRanges[event.myMoments.front()].begin]->timestamp();
    }

    int64_t lastTimestamp(const WorkEvent& event) const
    {
        return mySorted[myFacts.myRanges[event.myMoments.back()].end - 1]->timestamp();
    }

    bool atHome(const WorkEvent& event) const
    {
        if (!myHome)
            return false;
        const std::optional<Coordinate> c = event.myCentre.center();
        return c && haversineDistance(*c, *myHome) <= 0.08;
    }

    // Whether e, later, lies at the same place as the earlier o.
    bool samePlace(const WorkEvent& e, const WorkEvent& o) const
    {
        const double days = static_cast<double>(firstTimestamp(e) - lastTimestamp(o)) / static_cast<double>(theOneDay);
        if (days > 12.0)
            return false;
        const std::optional<Coordinate> ce = e.myCentre.center();
        const std::optional<Coordinate> co = o.myCentre.center();
        if (!ce || !co)
            return days < 0.5;
        const double he = myHome ? haversineDistance(*ce, *myHome) : theAbsentHomeDistance;
        const double ho = myHome ? haversineDistance(*co, *myHome) : theAbsentHomeDistance;
        const double hd = std::max(he, ho);
        if (hd > 0.05) {
            const double allowed = std::clamp(hd * (hd <= 15.0 ? 0.2 : 0.8) / (2.0 * days + 1.0) - days / 50.0, 0.0,
                                              2500.0);
            return haversineDistance(*co, *ce) < allowed;
        }
        return days < 0.125;
    }

    // Events are numbered in order, so a table from number to place in the
    // result finds an event put back earlier.
    std::vector<WorkEvent> merge(const std::vector<WorkEvent>& events) const
    {
        std::vector<WorkEvent> result;
        std::vector<size_t> placeOf(events.size(), theNowhere);
        const auto replaceOrAdd = [&](WorkEvent&& event) {
            size_t& place = placeOf[event.myId];
            if (place == theNowhere) {
                place = result.size();
                result.push_back(std::move(event));
            } else {
                result[place] = std::move(event);
            }
        };
        WorkEvent open = events.front();
        size_t reference = 0;
        for (size_t i = 1; i < events.size(); ++i) {
            const WorkEvent& e = events[i];
            if (samePlace(e, events[reference])) {
                append(open, e.myMoments);
            } else if (atHome(e)) {
                replaceOrAdd(std::move(open));
                open = e;
            } else {
                std::optional<size_t> match;
                for (size_t k = result.size(); k-- > 0;) {
                    const WorkEvent& p = result[k];
                    if (firstTimestamp(e) - lastTimestamp(p) > theLongBreak)
                        break;
                    if (samePlace(e, p)) {
                        match = p.myId;
                        break;
                    }
                }
                replaceOrAdd(std::move(open));
                if (!match) {
                    open = e;
                } else {
                    // Continue the matched event as it now stands in the result: when
                    // the open event was that same event grown further, putting it
                    // back replaced the match, and starting again from the match's
                    // older moments would drop the moments merged into it since.
                    open = result[placeOf[*match]];
                    append(open, e.myMoments);
                }
            }
            if (e.myLocated)
                reference = i;
        }
        replaceOrAdd(std::move(open));
        return result;
    }

private:
    static constexpr size_t theNowhere = static_cast<size_t>(-1);

    const std::vector<MediaItemPtr>& mySorted;
    const MomentFacts& myFacts;
    const std::optional<Coordinate>& myHome;
};

} // namespace

DayGroups groupByDay(const std::vector<MediaItemPtr>& items)
{
    DayGroups groups;
    const std::vector<MediaItemPtr> sorted = sortedByTime(items);
    for (const auto& [day, range] : dayRuns(sorted))
        groups.emplace_back(dayKeyText(day), std::vector<MediaItemPtr>(sorted.begin() + static_cast<ptrdiff_t>(range.begin),
                                                                       sorted.begin() + static_cast<ptrdiff_t>(range.end)));
    return groups;
}

std::vector<data::Event> EventClusterer::cluster(const std::vector<MediaItemPtr>& items,
                                                 const std::optional<Coordinate>& home) const
{
    std::vector<data::Event> result;
    if (items.empty())
        return result;

    // Days, then preliminary moments within each day. They only steer where
    // events are cut, so they stay runs of the sorted photos with their centre
    // and median time; the moments of the result are made per event below.
    const std::vector<MediaItemPtr> sorted = sortedByTime(items);
    MomentFacts facts;
    {
        DayCutter cutter(sorted, facts);
        for (const auto& day : dayRuns(sorted))
            cutter.cut(day.second);
    }
    const size_t n = facts.myRanges.size();

    // A score for every gap between consecutive moments: longer in time and
    // further from the last located moment scores higher.
    std::vector<double> scores(n > 0 ? n - 1 : 0);
    std::vector<int64_t> timeGaps(scores.size());
    std::optional<size_t> lastLocated;
    for (size_t g = 0; g + 1 < n; ++g) {
        if (facts.myCentres[g])
            lastLocated = g;
        else if (lastLocated && facts.myTimes[g + 1] - facts.myTimes[*lastLocated] > theLongBreak)
            lastLocated.reset();
        const int64_t minutes = (facts.myTimes[g + 1] / 1000 - facts.myTimes[g] / 1000) / 60;
        double locationTerm = 0.0;
        if (lastLocated && facts.myCentres[g + 1]) {
            const double d = haversineDistance(*facts.myCentres[*lastLocated], *facts.myCentres[g + 1]);
            locationTerm = std::max(0.0, 2.0 * std::log(d + 0.01));
        }
        scores[g] = std::log(static_cast<double>(minutes) + 0.01) + locationTerm;
        timeGaps[g] = facts.myTimes[g + 1] - facts.myTimes[g];
    }

    // Cut the moment sequence into events where a gap's score beats a
    // threshold adapted to the scores around it and to the distance from home.
    std::vector<std::vector<size_t>> cuts;
    std::vector<size_t> open;
    tessel::internal::geo::CenterAccumulator located;
    for (size_t g = 0; g + 1 < n; ++g) {
        open.push_back(g);
        if (facts.myCentres[g])
            located.add(*facts.myCentres[g]);
        const std::optional<Coordinate> c = located.center();
        const std::optional<Coordinate>& next = facts.myCentres[g + 1];
        double sum = 0.0;
        int out = 0;
        for (int k = -theHalfWindow; k < theHalfWindow; ++k) {
            const int64_t index = static_cast<int64_t>(g) + k;
            if (index < 0 || index >= static_cast<int64_t>(scores.size()))
                ++out;
            else
                sum += std::max(0.0, scores[static_cast<size_t>(index)]);
        }
        double base = theBaseEventThreshold;
        double f = 1.0;
        if (home && (c || next)) {
            double hd;
            if (c && next)
                hd = std::min(haversineDistance(*c, *home), haversineDistance(*next, *home));
            else
                hd = timeGaps[g] >= theOneDay ? 0.0 : haversineDistance(c ? *c : *next, *home);
            const double y = std::max(0.5, std::log2(10.0 * hd + 0.01));
            f = std::clamp(y / 10.0, 0.2, 1.0);
            base = std::max(1.0, std::log(y));
        }
        const double threshold = base + sum * f / static_cast<double>(21 - out);
        if (scores[g] >= threshold || timeGaps[g] > theLongBreak) {
            cuts.push_back(std::move(open));
            open.clear();
            located.clear();
        }
    }
    open.push_back(n - 1);
    cuts.push_back(std::move(open));

    // Number the events in order, then merge events at the same place.
    const Merger merger(sorted, facts, home);
    std::vector<WorkEvent> events(cuts.size());
    for (size_t i = 0; i < cuts.size(); ++i) {
        events[i].myId = i;
        merger.append(events[i], cuts[i]);
    }
    const std::vector<WorkEvent> merged = merger.merge(events);

    // The final moments of each event, its identifier and its relevance.
    const MomentClusterer momentClusterer;
    const internal::RelevantEventClassifier classifier;
    std::vector<MediaItemPtr> eventItems;
    std::vector<data::MediaId> ids;
    std::vector<MediaItemPtr> finalItems;
    result.reserve(merged.size());
    for (const WorkEvent& event : merged) {
        eventItems.clear();
        for (size_t m : event.myMoments)
            eventItems.insert(eventItems.end(), sorted.begin() + static_cast<ptrdiff_t>(facts.myRanges[m].begin),
                              sorted.begin() + static_cast<ptrdiff_t>(facts.myRanges[m].end));
        std::vector<Moment> moments = momentClusterer.cluster(eventItems);
        ids.clear();
        finalItems.clear();
        for (const Moment& moment : moments)
            for (const MediaItemPtr& item : moment.mediaItems()) {
                ids.push_back(item->id());
                finalItems.push_back(item);
            }
        const bool relevant = classifier.classify(finalItems);
        result.emplace_back(data::EventId::fromMediaIds(ids), std::move(moments), relevant);
    }
    return result;
}

} // namespace tessel::clustering
