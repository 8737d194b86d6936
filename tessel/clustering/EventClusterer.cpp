#include "clustering/EventClusterer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "clustering/MomentClusterer.h"
#include "clustering/internal/RelevantEventClassifier.h"
#include "data/ids/EventId.h"
#include "data/moments/Moment.h"
#include "geometry/geo/CenterAccumulator.h"
#include "geometry/geo/GeoFunctions.h"
#include "util/VectorFunctions.h"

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
constexpr const char* theProvisionalId = "UNDEFINED";
constexpr int theHalfWindow = 10;
constexpr double theCutSpeed = 70.0;
constexpr double theCutDistance = 5.0;
constexpr int64_t theOneDay = 86400000;
constexpr int64_t theNightCarryOver = 14400000;
constexpr int64_t theLongBreak = 172800000;

std::string dayKey(int64_t timestamp)
{
    using namespace std::chrono;
    const int64_t dayNumber = timestamp >= 0 ? timestamp / theOneDay : -((-timestamp + theOneDay - 1) / theOneDay);
    const year_month_day date{sys_days{days{dayNumber}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

double distanceOf(const std::optional<Coordinate>& a, const std::optional<Coordinate>& b)
{
    return haversineDistance(*a, *b);
}

// Stage 2: the preliminary moments of one day.
void preliminaryMoments(const std::vector<MediaItemPtr>& day, std::vector<Moment>& moments)
{
    const size_t n = day.size();
    std::vector<int64_t> gaps;
    std::vector<double> distances;
    for (size_t i = 0; i + 1 < n; ++i) {
        gaps.push_back(day[i + 1]->timestamp() - day[i]->timestamp());
        const auto& a = day[i]->coordinate();
        const auto& b = day[i + 1]->coordinate();
        distances.push_back(a && b ? distanceOf(a, b) : 0.0);
    }
    int64_t minGap = 0, maxGap = 0, medianGap = 0;
    double minDistance = 0.0, maxDistance = 0.0, medianDistance = 0.0;
    if (!gaps.empty()) {
        minGap = *std::min_element(gaps.begin(), gaps.end()) / 1000;
        maxGap = *std::max_element(gaps.begin(), gaps.end()) / 1000;
        medianGap = *util::internal::median(gaps) / 1000;
        minDistance = *std::min_element(distances.begin(), distances.end());
        maxDistance = *std::max_element(distances.begin(), distances.end());
        medianDistance = *util::internal::median(distances);
    }
    const double timeThreshold = std::max(theMinimumCutGap, 0.5 * static_cast<double>(maxGap - minGap + medianGap));
    const double distanceThreshold = 0.5 * (maxDistance - minDistance + medianDistance);

    std::vector<MediaItemPtr> segment{day.front()};
    std::optional<Coordinate> referenceCoordinate = day.front()->coordinate();
    int64_t referenceSecond = day.front()->timestamp() / 1000;
    for (size_t i = 1; i < n; ++i) {
        const MediaItemPtr& x = day[i];
        const int64_t second = x->timestamp() / 1000;
        double dist = 0.0;
        double speed = 0.0;
        if (x->coordinate()) {
            dist = referenceCoordinate ? distanceOf(referenceCoordinate, x->coordinate()) : 0.0;
            speed = dist * 1000.0 / (static_cast<double>(second - referenceSecond) + 0.01);
            referenceCoordinate = x->coordinate();
            referenceSecond = second;
        }
        const int64_t gap = second - day[i - 1]->timestamp() / 1000;
        const double gapSeconds = static_cast<double>(gap);
        if (gap >= 91
            && (gapSeconds > timeThreshold
                || (dist > theCutDistance && (speed > theCutSpeed || dist > distanceThreshold)))) {
            moments.push_back(Moment::fromMediaItems(std::move(segment)));
            segment.clear();
        }
        segment.push_back(x);
    }
    moments.push_back(Moment::fromMediaItems(std::move(segment)));
}

// An event under construction: its provisional identifier and its moments.
struct WorkEvent
{
    std::string myId;
    std::vector<size_t> myMoments;
};

// The preliminary moments with the values the stages read again and again.
struct MomentFacts
{
    std::vector<Moment> myMoments;
    std::vector<std::optional<Coordinate>> myCentres;
    std::vector<int64_t> myTimes;
};

class Merger
{
public:
    Merger(const MomentFacts& facts, const std::optional<Coordinate>& home) : myFacts(facts), myHome(home) {}

    std::optional<Coordinate> centre(const WorkEvent& event) const
    {
        tessel::internal::geo::CenterAccumulator accumulator;
        for (size_t m : event.myMoments)
            if (myFacts.myCentres[m])
                accumulator.add(*myFacts.myCentres[m]);
        return accumulator.center();
    }

    bool located(const WorkEvent& event) const
    {
        return std::any_of(event.myMoments.begin(), event.myMoments.end(),
                           [this](size_t m) { return myFacts.myCentres[m].has_value(); });
    }

    int64_t firstTimestamp(const WorkEvent& event) const
    {
        return myFacts.myMoments[event.myMoments.front()].mediaItems().front()->timestamp();
    }

    int64_t lastTimestamp(const WorkEvent& event) const
    {
        return myFacts.myMoments[event.myMoments.back()].mediaItems().back()->timestamp();
    }

    bool atHome(const WorkEvent& event) const
    {
        if (!myHome)
            return false;
        const std::optional<Coordinate> c = centre(event);
        return c && haversineDistance(*c, *myHome) <= 0.08;
    }

    // Whether e, later, lies at the same place as the earlier o.
    bool samePlace(const WorkEvent& e, const WorkEvent& o) const
    {
        const double days = static_cast<double>(firstTimestamp(e) - lastTimestamp(o)) / static_cast<double>(theOneDay);
        if (days > 12.0)
            return false;
        const std::optional<Coordinate> ce = centre(e);
        const std::optional<Coordinate> co = centre(o);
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

    static void replaceOrAdd(std::vector<WorkEvent>& result, const WorkEvent& event)
    {
        for (WorkEvent& existing : result)
            if (existing.myId == event.myId) {
                existing = event;
                return;
            }
        result.push_back(event);
    }

    std::vector<WorkEvent> merge(const std::vector<WorkEvent>& events) const
    {
        std::vector<WorkEvent> result;
        WorkEvent open = events.front();
        size_t reference = 0;
        for (size_t i = 1; i < events.size(); ++i) {
            const WorkEvent& e = events[i];
            if (samePlace(e, events[reference])) {
                open.myMoments.insert(open.myMoments.end(), e.myMoments.begin(), e.myMoments.end());
            } else if (atHome(e)) {
                replaceOrAdd(result, open);
                open = e;
            } else {
                std::optional<std::string> match;
                for (size_t k = result.size(); k-- > 0;) {
                    const WorkEvent& p = result[k];
                    if (firstTimestamp(e) - lastTimestamp(p) > theLongBreak)
                        break;
                    if (samePlace(e, p)) {
                        match = p.myId;
                        break;
                    }
                }
                replaceOrAdd(result, open);
                if (!match) {
                    open = e;
                } else {
                    // Continue the matched event as it now stands in the result: when
                    // the open event was that same event grown further, putting it
                    // back replaced the match, and starting again from the match's
                    // older moments would drop the moments merged into it since.
                    const auto current = std::find_if(result.begin(), result.end(),
                                                      [&match](const WorkEvent& w) { return w.myId == *match; });
                    WorkEvent merged = *current;
                    merged.myMoments.insert(merged.myMoments.end(), e.myMoments.begin(), e.myMoments.end());
                    open = std::move(merged);
                }
            }
            if (located(e))
                reference = i;
        }
        replaceOrAdd(result, open);
        return result;
    }

private:
    const MomentFacts& myFacts;
    const std::optional<Coordinate>& myHome;
};

} // namespace

DayGroups groupByDay(const std::vector<MediaItemPtr>& items)
{
    DayGroups groups;
    std::unordered_map<std::string, size_t> indexOfKey;
    const MediaItemPtr* anchor = nullptr;
    std::string anchorKey;
    const std::vector<MediaItemPtr> sorted = sortedByTime(items);
    for (const MediaItemPtr& x : sorted) {
        const std::string key = dayKey(x->timestamp());
        const std::string ak = anchor ? anchorKey : key;
        const int64_t at = anchor ? (*anchor)->timestamp() : 0;
        std::string target;
        if (key == ak || x->timestamp() - theNightCarryOver >= at) {
            anchor = &x;
            anchorKey = key;
            target = key;
        } else {
            target = ak;
        }
        const auto found = indexOfKey.find(target);
        if (found == indexOfKey.end()) {
            indexOfKey.emplace(target, groups.size());
            groups.emplace_back(target, std::vector<MediaItemPtr>{x});
        } else {
            groups[found->second].second.push_back(x);
        }
    }
    return groups;
}

std::vector<data::Event> EventClusterer::cluster(const std::vector<MediaItemPtr>& items,
                                                 const std::optional<Coordinate>& home) const
{
    std::vector<data::Event> result;
    if (items.empty())
        return result;

    // Stages 1 and 2: days, then preliminary moments within each day.
    MomentFacts facts;
    for (const auto& day : groupByDay(items))
        preliminaryMoments(day.second, facts.myMoments);
    const size_t n = facts.myMoments.size();
    for (const Moment& moment : facts.myMoments) {
        facts.myCentres.push_back(moment.coordinate());
        facts.myTimes.push_back(moment.medianTimestamp());
    }

    // Stage 3: a score for every gap between consecutive moments.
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

    // Stage 4: cut the moment sequence at adaptive thresholds.
    std::vector<WorkEvent> events;
    WorkEvent open{theProvisionalId, {}};
    tessel::internal::geo::CenterAccumulator located;
    for (size_t g = 0; g + 1 < n; ++g) {
        open.myMoments.push_back(g);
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
            events.push_back(open);
            open = WorkEvent{theProvisionalId, {}};
            located.clear();
        }
    }
    open.myMoments.push_back(n - 1);
    events.push_back(open);

    // Stage 5: provisional numbers.
    for (size_t i = 0; i < events.size(); ++i)
        events[i].myId = std::to_string(i);

    // Stage 6: merge events at the same place.
    const std::vector<WorkEvent> merged = Merger(facts, home).merge(events);

    // Stage 8: final moments, identifiers and relevance.
    const MomentClusterer momentClusterer;
    const internal::RelevantEventClassifier classifier;
    for (const WorkEvent& event : merged) {
        std::vector<MediaItemPtr> eventItems;
        for (size_t m : event.myMoments)
            eventItems.insert(eventItems.end(), facts.myMoments[m].mediaItems().begin(),
                              facts.myMoments[m].mediaItems().end());
        std::vector<Moment> moments = momentClusterer.cluster(eventItems);
        std::vector<data::MediaId> ids;
        std::vector<MediaItemPtr> finalItems;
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
