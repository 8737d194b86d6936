#pragma once

#include <vector>

// What the vision model says about one photo, read from its outputs by name.
struct RkTesselNetAiResult
{
    std::vector<float> featurePrint; // 160 values
    // Colour harmony, interesting content, depth of field, good lighting,
    // object emphasis, vivid colours: the model's own order.
    std::vector<float> attributes;
    float aestheticsScore = 0.0f;
    float convenienceScore = 0.0f;
    std::vector<float> categories; // 25 probabilities, by the engine's category ordinal
};
