#include "RkResourceID.h"

#include <QHashFunctions>

RkResourceIDImpl::RkResourceIDImpl(const QString& theName, RkResourceIDBlockState state)
    : name(theName), blockState(state), hash(hashOf(theName))
{
}

quint64 RkResourceIDImpl::hashOf(const QString& name)
{
    // Long names are mostly paths: their tail tells them apart, and hashing
    // only the tail keeps the cost bounded.
    if (name.size() <= 20)
        return qHash(QStringView(name), 0);
    return qHash(QStringView(name).right(14), 0);
}

namespace {
const QExplicitlySharedDataPointer<RkResourceIDImpl>& nullImpl()
{
    static const QExplicitlySharedDataPointer<RkResourceIDImpl> theNull(
        new RkResourceIDImpl(QString(), 0));
    return theNull;
}
} // namespace

RkResourceID::RkResourceID() : d(nullImpl()) {}

RkResourceID::RkResourceID(const QString& name, RkResourceIDBlockState state)
    : d(new RkResourceIDImpl(name, state))
{
}

RkResourceID::~RkResourceID() = default;

RkResourceID RkResourceID::null()
{
    return RkResourceID();
}

QString RkResourceID::toString() const
{
    return d ? d->name : QString();
}

RkResourceIDBlockState RkResourceID::blockState() const
{
    return d ? d->blockState : 0;
}

bool RkResourceID::hasBlockingState(RkResourceIDBlockState flags) const
{
    return (blockState() & flags) != 0;
}

quint64 RkResourceID::hash() const
{
    return d ? d->hash : nullImpl()->hash;
}

quint64 RkResourceID::calculateHash() const
{
    return RkResourceIDImpl::hashOf(toString());
}

bool RkResourceID::operator==(const RkResourceID& other) const
{
    if (d == other.d)
        return true;
    return hash() == other.hash() && toString() == other.toString()
           && blockState() == other.blockState();
}

bool RkResourceID::operator<(const RkResourceID& other) const
{
    const int order = toString().compare(other.toString(), Qt::CaseSensitive);
    if (order != 0)
        return order < 0;
    return blockState() < other.blockState();
}
