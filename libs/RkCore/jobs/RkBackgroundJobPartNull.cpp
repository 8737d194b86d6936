#include "RkBackgroundJobPartNull.h"

RkBackgroundJob* RkBackgroundJobPartNull::clone() const
{
    return new RkBackgroundJobPartNull;
}

bool RkBackgroundJobPartNull::doStuff() const
{
    return true;
}

bool RkBackgroundJobPartNull::operator==(const RkBackgroundJob& other) const
{
    return dynamic_cast<const RkBackgroundJobPartNull*>(&other) != nullptr;
}

quint64 RkBackgroundJobPartNull::hash() const
{
    return 1;
}
