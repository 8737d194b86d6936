#pragma once

#include "curation/Curator.h"

namespace tessel::curation {

class TESSEL_EXPORT CuratorBuilder
{
public:
    CuratorPtr build() const;
};

} // namespace tessel::curation
