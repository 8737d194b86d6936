#pragma once

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "TesselExport.h"
#include "curation/internal/occasion/EventDetector.h"
#include "curation/internal/occasion/OccasionClassificationConfig.h"
#include "curation/internal/occasion/RevisedCategories.h"
#include "data/vision/VisionDescriptors.h"

namespace tessel::curation::internal::occasion {

// Revises one photo's category probabilities by the calendar events of its
// capture date: a fixed, ordered list of rules zeroes, moves or marks labels;
// the marked labels are boosted and everything is normalised.
// Not for concurrent use of one instance (the prefer rules collect their marks).
class TESSEL_EXPORT ClassificationAdjuster
{
public:
    using Label = RevisedCategories::Labels;
    using Events = std::set<CalendarEvents>;

    class TimeBasedReclassificationRule
    {
    public:
        virtual ~TimeBasedReclassificationRule() = default;
        virtual void apply(RevisedCategories& revised, const Events& detected, std::vector<Label>& unused) = 0;
    };

    class DisqualifyTimeBasedRule : public TimeBasedReclassificationRule
    {
    public:
        DisqualifyTimeBasedRule(const ClassificationAdjuster& owner, Label label, Events events)
            : myOwner(owner), myLabel(label), myEvents(std::move(events))
        {
        }
        void apply(RevisedCategories& revised, const Events& detected, std::vector<Label>& unused) override;

    private:
        const ClassificationAdjuster& myOwner;
        Label myLabel;
        Events myEvents;
    };

    class TransferTimeBasedRule : public TimeBasedReclassificationRule
    {
    public:
        TransferTimeBasedRule(const ClassificationAdjuster& owner, std::vector<Label> sourceLabels, Label targetLabel,
                              Events events, bool requireTargetProbability)
            : myOwner(owner),
              mySourceLabels(std::move(sourceLabels)),
              myTargetLabel(targetLabel),
              myEvents(std::move(events)),
              myRequireTargetProbability(requireTargetProbability)
        {
        }
        void apply(RevisedCategories& revised, const Events& detected, std::vector<Label>& unused) override;

    private:
        const ClassificationAdjuster& myOwner;
        std::vector<Label> mySourceLabels;
        Label myTargetLabel;
        Events myEvents;
        bool myRequireTargetProbability;
    };

    class PreferTimeBasedRule : public TimeBasedReclassificationRule
    {
    public:
        PreferTimeBasedRule(const ClassificationAdjuster& owner, std::vector<Label> labels, CalendarEvents event)
            : myOwner(owner), myLabels(std::move(labels)), myEvent(event)
        {
        }
        void apply(RevisedCategories& revised, const Events& detected, std::vector<Label>& unused) override;
        std::vector<Label>& preferredLabels() { return myPreferredLabels; }

    private:
        const ClassificationAdjuster& myOwner;
        std::vector<Label> myLabels;
        CalendarEvents myEvent;
        std::vector<Label> myPreferredLabels;
    };

    explicit ClassificationAdjuster(std::shared_ptr<const OccasionClassificationConfig> config);
    ClassificationAdjuster(const ClassificationAdjuster&) = delete;
    ClassificationAdjuster& operator=(const ClassificationAdjuster&) = delete;

    const OccasionClassificationConfig& config() const { return *myConfig; }
    const EventDetector& eventDetector() const { return myEventDetector; }

    // The revised categories of a photo and an always empty list. No
    // timestamp or 0 leaves the probabilities as built. Fails with the
    // null-value failure without categories or when a rule's label is missing.
    std::pair<RevisedCategories, std::vector<Label>> adjust(std::optional<int64_t> timestamp,
                                                            const tessel::data::CategoriesPtr& categories);

    // The probability of a label; the null-value failure when it is missing.
    static float& probabilityOf(RevisedCategories& revised, Label label);

private:
    std::shared_ptr<const OccasionClassificationConfig> myConfig;
    std::vector<std::unique_ptr<TimeBasedReclassificationRule>> myRules;
    EventDetector myEventDetector;
};

} // namespace tessel::curation::internal::occasion
