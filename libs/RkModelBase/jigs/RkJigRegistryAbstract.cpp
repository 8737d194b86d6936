#include "RkJigRegistryAbstract.h"

RkJigRegistryAbstract::~RkJigRegistryAbstract() = default;
