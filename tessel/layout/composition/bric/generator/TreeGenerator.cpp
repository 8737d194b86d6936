#include "layout/composition/bric/generator/TreeGenerator.h"

namespace tessel::layout::composition::bric::generator {

TreeGenerator::~TreeGenerator() = default;

} // namespace tessel::layout::composition::bric::generator
