#include "RkResourceIDSet.h"

#include <QStringList>
#include <algorithm>

RkResourceIDSet::RkResourceIDSet(const RkResourceID& id)
{
    insert(id);
}

RkResourceIDSet::~RkResourceIDSet() = default;

bool RkResourceIDSet::operator<(const RkResourceIDSet& other) const
{
    if (size() != other.size())
        return size() < other.size();
    QList<RkResourceID> mine = values();
    QList<RkResourceID> theirs = other.values();
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (mine.at(i) != theirs.at(i))
            return mine.at(i) < theirs.at(i);
    }
    return false;
}

bool RkResourceIDSet::intersects(const RkResourceIDSet& other) const
{
    if (isEmpty() || other.isEmpty())
        return false;
    // Probe the larger set with the members of the smaller one.
    const RkResourceIDSet& small = size() <= other.size() ? *this : other;
    const RkResourceIDSet& large = size() <= other.size() ? other : *this;
    for (const RkResourceID& id : small) {
        if (large.contains(id))
            return true;
    }
    return false;
}

QString RkResourceIDSet::toString() const
{
    QStringList names;
    names.reserve(size());
    for (const RkResourceID& id : *this)
        names.append(id.toString());
    return names.join(QLatin1Char(','));
}
