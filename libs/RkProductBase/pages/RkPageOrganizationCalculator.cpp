#include "RkPageOrganizationCalculator.h"

RkPageOrganizationCalculator::~RkPageOrganizationCalculator() = default;
