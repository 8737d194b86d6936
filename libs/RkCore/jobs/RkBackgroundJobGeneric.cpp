#include "RkBackgroundJobGeneric.h"

RkBackgroundJobGeneric::RkBackgroundJobGeneric(std::function<void()> theFunction,
                                               RkResourceIDSet theResources)
    : myFunction(std::move(theFunction)),
      myResources(std::move(theResources)),
      myId(QUuid::createUuid()),
      myHash(qHash(myId, 0))
{
}

RkBackgroundJob* RkBackgroundJobGeneric::clone() const
{
    return new RkBackgroundJobGeneric(*this);
}

RkResourceIDSet RkBackgroundJobGeneric::resources() const
{
    return myResources;
}

bool RkBackgroundJobGeneric::doStuff() const
{
    myFunction();
    return true;
}

bool RkBackgroundJobGeneric::operator==(const RkBackgroundJob& other) const
{
    const auto* generic = dynamic_cast<const RkBackgroundJobGeneric*>(&other);
    return generic && generic->myId == myId;
}

quint64 RkBackgroundJobGeneric::hash() const
{
    return myHash;
}
