#include "RkProductChecker.h"

RkProductChecker::~RkProductChecker() = default;
