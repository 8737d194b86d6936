#pragma once

namespace tessel::layout::composition::bric::evaluator {

// The fixed weights of the loss evaluators.
struct LossWeights
{
    static constexpr float IMAGE_ASPECT_RATIO = 30.0f;
    static constexpr float CANVAS_ASPECT_RATIO = 30.0f;
    static constexpr float RULE_OF_THIRDS = 30.0f;
    static constexpr float EXCLUSION_ZONE = 30.0f;
    static constexpr float IMAGE_COVERAGE = 30.0f;
    static constexpr float PREFERRED_SIZE = 60.0f;
    static constexpr float PRIORITY = 60.0f;
    static constexpr float SAFETY_PADDING = 60.0f;
    static constexpr float SENSITIVE_CONTENT = 60.0f;
    static constexpr float MIN_MAX_SIZE = 70.0f;
    static constexpr float MINIMUM_SIZE = 100.0f;
    static constexpr float IMAGE_QUALITY = 100.0f;
    static constexpr float SALON_LAYOUT = 100.0f;
};

} // namespace tessel::layout::composition::bric::evaluator
