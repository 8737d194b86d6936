#include "RkAPMShippingGroup.h"

#include "RkAPMShippingGroupImpl.h"
#include "RkAPMShippingGroupManager.h"

RkAPMShippingGroup::RkAPMShippingGroup() : d(new RkAPMShippingGroupImpl) {}

RkAPMShippingGroup::RkAPMShippingGroup(const QDomElement& element, int priceListTabPosition)
    : d(new RkAPMShippingGroupImpl(element, priceListTabPosition))
{
}

RkAPMShippingGroup::RkAPMShippingGroup(const RkAPMShippingGroup& other) = default;
RkAPMShippingGroup::RkAPMShippingGroup(RkAPMShippingGroup&& other) noexcept = default;
RkAPMShippingGroup& RkAPMShippingGroup::operator=(const RkAPMShippingGroup& other) = default;
RkAPMShippingGroup& RkAPMShippingGroup::operator=(RkAPMShippingGroup&& other) noexcept = default;
RkAPMShippingGroup::~RkAPMShippingGroup() = default;

bool RkAPMShippingGroup::operator==(const RkAPMShippingGroup& other) const
{
    if (d == other.d)
        return true;
    return d->myId == other.d->myId && d->myLastChange == other.d->myLastChange
        && d->myMaxOrderItems == other.d->myMaxOrderItems && d->myName == other.d->myName
        && d->myTransferModel == other.d->myTransferModel && d->myBrand == other.d->myBrand
        && d->myPriceListTabPosition == other.d->myPriceListTabPosition
        && d->myFotoPaperTypes == other.d->myFotoPaperTypes;
}

RkShippingGroupId RkAPMShippingGroup::id() const { return d->myId; }

QDateTime RkAPMShippingGroup::lastChange(const RkKeyAccountDataType& type) const
{
    return d->myLastChange.value(int(type.value()));
}

int RkAPMShippingGroup::maxOrderItems() const { return d->myMaxOrderItems; }
QString RkAPMShippingGroup::name() const { return isValid() ? d->myName : QString(); }
RkTransferModel RkAPMShippingGroup::transferModel() const { return d->myTransferModel; }
int RkAPMShippingGroup::priceListTabPosition() const { return d->myPriceListTabPosition; }
bool RkAPMShippingGroup::isBrand() const { return d->myBrand; }
QList<RkFotoPaperType> RkAPMShippingGroup::fotoPaperTypes() const { return d->myFotoPaperTypes; }
RkFotoPaperType RkAPMShippingGroup::defaultFotoPaperType() const { return d->defaultFotoPaperType(); }
bool RkAPMShippingGroup::isValid() const { return d->myId.isValid(); }

bool RkAPMShippingGroup::lessThanPriceListTabPosition(const RkAPMShippingGroup& a, const RkAPMShippingGroup& b)
{
    return a.priceListTabPosition() < b.priceListTabPosition();
}

bool RkAPMShippingGroup::lessThanShippingGroupId(const RkShippingGroupId& a, const RkShippingGroupId& b)
{
    const RkAPMShippingGroupManager* manager = RkAPMShippingGroupManager::instance();
    return manager->priceListTabPosition(a) < manager->priceListTabPosition(b);
}
