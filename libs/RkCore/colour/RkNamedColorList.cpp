#include "RkNamedColorList.h"

RkNamedColorList::~RkNamedColorList() = default;
