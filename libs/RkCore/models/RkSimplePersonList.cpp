#include "RkSimplePersonList.h"

RkSimplePersonList::RkSimplePersonList() = default;

RkSimplePersonList::~RkSimplePersonList() = default;
