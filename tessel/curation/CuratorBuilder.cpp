#include "curation/CuratorBuilder.h"

#include "curation/internal/CuratorImpl.h"

namespace tessel::curation {

CuratorPtr CuratorBuilder::build() const
{
    return std::make_shared<internal::CuratorImpl>();
}

} // namespace tessel::curation
