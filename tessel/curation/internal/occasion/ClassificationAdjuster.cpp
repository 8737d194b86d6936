#include "curation/internal/occasion/ClassificationAdjuster.h"

#include <algorithm>

#include "base/NullValue.h"

namespace tessel::curation::internal::occasion {

namespace {

bool anyDetected(const ClassificationAdjuster::Events& events, const ClassificationAdjuster::Events& detected)
{
    return std::any_of(events.begin(), events.end(), [&](CalendarEvents e) { return detected.count(e) > 0; });
}

} // namespace

float& ClassificationAdjuster::probabilityOf(RevisedCategories& revised, Label label)
{
    float* value = revised.probabilities().find(label);
    if (!value)
        throw tessel::internal::NullValue("Required value was null.");
    return *value;
}

void ClassificationAdjuster::DisqualifyTimeBasedRule::apply(RevisedCategories& revised, const Events& detected,
                                                            std::vector<Label>&)
{
    float& p = probabilityOf(revised, myLabel);
    if (p <= myOwner.config().disqualifyThreshold() && !anyDetected(myEvents, detected))
        p = 0.0f;
}

void ClassificationAdjuster::TransferTimeBasedRule::apply(RevisedCategories& revised, const Events& detected,
                                                          std::vector<Label>&)
{
    if (!anyDetected(myEvents, detected))
        return;
    if (myRequireTargetProbability && !(probabilityOf(revised, myTargetLabel) >= myOwner.config().minimumProbability()))
        return;
    for (Label source : mySourceLabels) {
        const float moved = probabilityOf(revised, source);
        float& target = probabilityOf(revised, myTargetLabel);
        target = target + moved;
        probabilityOf(revised, source) = 0.0f;
    }
}

void ClassificationAdjuster::PreferTimeBasedRule::apply(RevisedCategories& revised, const Events& detected,
                                                        std::vector<Label>&)
{
    if (!detected.count(myEvent))
        return;
    for (Label label : myLabels)
        if (probabilityOf(revised, label) >= myOwner.config().minimumProbability()
            && std::find(myPreferredLabels.begin(), myPreferredLabels.end(), label) == myPreferredLabels.end())
            myPreferredLabels.push_back(label);
}

ClassificationAdjuster::ClassificationAdjuster(std::shared_ptr<const OccasionClassificationConfig> config)
    : myConfig(std::move(config))
{
    using L = Label;
    using E = CalendarEvents;
    auto disqualify = [&](L label, Events events) {
        myRules.push_back(std::make_unique<DisqualifyTimeBasedRule>(*this, label, std::move(events)));
    };
    auto transfer = [&](std::vector<L> sources, L target, Events events, bool require) {
        myRules.push_back(std::make_unique<TransferTimeBasedRule>(*this, std::move(sources), target,
                                                                  std::move(events), require));
    };
    auto prefer = [&](std::vector<L> labels, E event) {
        myRules.push_back(std::make_unique<PreferTimeBasedRule>(*this, std::move(labels), event));
    };
    disqualify(L::Christmas, {E::ChristmasTime});
    disqualify(L::Winter, {E::SnowTime});
    disqualify(L::Camping, {E::Summer, E::Spring});
    disqualify(L::Easter, {E::HolyWeek});
    transfer({L::People, L::Food, L::Indoor, L::Children, L::Baby, L::Plants, L::Abstract, L::Birthday}, L::Easter,
             {E::EasterBreak}, false);
    transfer({L::People, L::Food, L::Indoor, L::Children, L::Baby, L::Plants, L::Abstract, L::Winter, L::Birthday},
             L::Christmas, {E::ChristmasEve}, false);
    transfer({L::People, L::Nature}, L::BeachVacation, {E::BeachTime}, true);
    transfer({L::People, L::Nature}, L::Mountains, {E::Spring, E::Summer}, true);
    transfer({L::People, L::Nature, L::Plants}, L::Animals, {E::Spring, E::Summer}, true);
    transfer({L::CityBreak, L::BeachVacation, L::People}, L::Marina, {E::Spring, E::Summer}, true);
    transfer({L::Nature, L::Mountains, L::People}, L::Winter, {E::Winter}, true);
    transfer({L::CityBreak, L::People}, L::OldCivilisations, {E::Spring, E::Summer}, true);
    prefer({L::Plants, L::Camping, L::CityBreak, L::Sport}, E::Spring);
    prefer({L::Baby, L::Children, L::Plants}, E::MothersDay);
    prefer({L::Baby, L::Children}, E::VatersDay);
    prefer({L::Children}, E::FirstCommunion);
    prefer({L::Plants, L::People, L::Food}, E::ValentinesDay);
    prefer({L::Plants}, E::WomensDay);
    prefer({L::Easter}, E::HolyWeek);
    prefer({L::Wedding}, E::WeddingTime);
    prefer({L::CityBreak, L::OldCivilisations, L::Camping, L::Sport, L::Plants, L::Plane}, E::Summer);
    prefer({L::Children}, E::ChildsDay);
    prefer({L::Children}, E::FirstDaySchool);
    prefer({L::Children}, E::Halloween);
    prefer({L::Winter}, E::Winter);
    prefer({L::Christmas, L::Food, L::Children}, E::ChristmasTime);
    prefer({L::Birthday, L::Wedding}, E::Weekend);
}

std::pair<RevisedCategories, std::vector<ClassificationAdjuster::Label>>
ClassificationAdjuster::adjust(std::optional<int64_t> timestamp, const tessel::data::CategoriesPtr& categories)
{
    std::vector<Label> unused;
    if (!categories)
        throw tessel::internal::NullValue("Required value was null.");
    std::vector<float> values;
    for (const auto& entry : categories->entries())
        values.push_back(entry.second);
    RevisedCategories revised(std::move(values));
    if (!timestamp || *timestamp == 0)
        return {std::move(revised), unused};

    const Events detected = myEventDetector.detect(static_cast<double>(*timestamp));
    std::vector<Label> preferred;
    for (const auto& rule : myRules) {
        // Marks left by a call that failed half-way must not reach this photo.
        if (auto* prefer = dynamic_cast<PreferTimeBasedRule*>(rule.get()))
            prefer->preferredLabels().clear();
        rule->apply(revised, detected, unused);
        if (auto* prefer = dynamic_cast<PreferTimeBasedRule*>(rule.get())) {
            std::vector<Label> marks;
            marks.swap(prefer->preferredLabels());
            for (Label label : marks)
                if (std::find(preferred.begin(), preferred.end(), label) == preferred.end())
                    preferred.push_back(label);
        }
    }
    for (Label label : preferred) {
        float& p = probabilityOf(revised, label);
        p = myConfig->preferenceFactor() * p;
    }
    float sum = 0.0f;
    for (const auto& entry : revised.probabilities())
        sum += entry.second;
    RevisedCategories::Probabilities normalised;
    for (const auto& [label, value] : revised.probabilities())
        normalised.entries().emplace_back(label, value / sum);
    revised.setProbabilities(std::move(normalised));
    return {std::move(revised), unused};
}

} // namespace tessel::curation::internal::occasion
