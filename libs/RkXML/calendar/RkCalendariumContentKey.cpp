#include "RkCalendariumContentKey.h"

#include <QHashFunctions>

RkCalendariumContentKey::RkCalendariumContentKey(const RkCalendariumContentConfig& config,
                                                 const RkProjectIdentifier& project)
    : myConfig(config)
    , myProject(project)
{
}

RkCalendariumContentKey::~RkCalendariumContentKey() = default;

size_t RkCalendariumContentKey::hashKey() const
{
    return myConfig.hashKey() ^ qHash(myProject.projectID(), 0);
}

bool RkCalendariumContentKey::operator==(const RkCalendariumContentKey& other) const
{
    return myConfig == other.myConfig && myProject == other.myProject;
}
