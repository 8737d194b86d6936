#include "RkAPMPriceValues.h"

#include <algorithm>

bool RkAPMPriceValues::operator==(const RkAPMPriceValues& other) const
{
    if (myMaxLevel != other.myMaxLevel || myTable.size() != other.myTable.size())
        return false;
    for (auto it = other.myTable.constBegin(); it != other.myTable.constEnd(); ++it) {
        const auto found = myTable.constFind(it.key());
        if (found == myTable.constEnd() || found.value() != it.value())
            return false;
    }
    return true;
}

void RkAPMPriceValues::clear()
{
    myTable.clear();
    myMaxLevel = 0;
}

RkAPMPriceValue RkAPMPriceValues::value(const RkAPMPriceKey& key) const
{
    return myTable.value(key, RkAPMPriceValue());
}

RkAPMPriceValue& RkAPMPriceValues::operator[](const RkAPMPriceKey& key)
{
    return myTable[key];
}

void RkAPMPriceValues::insert(const RkAPMPriceKey& key, const RkAPMPriceValue& value)
{
    myMaxLevel = std::max(myMaxLevel, value.discountLevel());
    myTable.insert(key, value);
}

int RkAPMPriceValues::countItemsAtUpperBound(const RkAPMPriceKey& key) const
{
    RkAPMPriceKey next(key);
    next.setDiscountLevel(key.discountLevel() + 1);
    const RkAPMPriceValue found = value(next);
    return found.isValid() ? found.lowerLimit() - 1 : -1;
}

RkAPMPriceValues RkAPMPriceValues::fixedUpperLimits() const
{
    RkAPMPriceValues result;
    for (auto it = myTable.constBegin(); it != myTable.constEnd(); ++it) {
        RkAPMPriceValue copy(it.value());
        copy.setUpperLimit(countItemsAtUpperBound(it.key()));
        result.insert(it.key(), copy);
    }
    return result;
}

RkAPMPriceValues RkAPMPriceValues::unite(const RkAPMPriceValues& other)
{
    if (!other.myTable.isEmpty() && !myTable.isSharedWith(other.myTable))
        for (auto it = other.myTable.constBegin(); it != other.myTable.constEnd(); ++it)
            myTable.insert(it.key(), it.value());
    for (const RkAPMPriceValue& value : std::as_const(myTable))
        myMaxLevel = std::max(myMaxLevel, value.discountLevel());
    return *this;
}

RkAPMPriceValues RkAPMPriceValues::fixedDiscountModelW(const RkAPMPriceValues& table,
                                                       const RkOrderSource& source) const
{
    if (!containsDiscountModel(source, RkDiscountModel(DiscountModel_FOTO_BASE_PACKAGE)))
        return table;
    RkAPMPriceValues result;
    const RkDiscountModel model(DiscountModel_FOTO_BASE_PACKAGE);
    for (const RkAPMPriceKey& key : table.keys()) {
        RkAPMPriceValue value = table.value(key);
        RkAPMPriceKey newKey(key);
        if (key.orderSource() == source) {
            newKey.setDiscountModel(model);
            value.setDiscountModel(model);
        }
        result.insert(newKey, value);
    }
    return result;
}

RkAPMPriceValues RkAPMPriceValues::fixedDiscountModelW() const
{
    QList<RkOrderSource> sources;
    for (auto it = myTable.constBegin(); it != myTable.constEnd(); ++it)
        if (!sources.contains(it.key().orderSource()))
            sources.append(it.key().orderSource());
    RkAPMPriceValues result(*this);
    for (const RkOrderSource& source : sources)
        result = fixedDiscountModelW(result, source);
    return result;
}

QSet<int> RkAPMPriceValues::discountModels() const
{
    QSet<int> models;
    for (const RkAPMPriceValue& value : myTable)
        models.insert(int(value.discountModel().value()));
    return models;
}

bool RkAPMPriceValues::containsDiscountModel(const RkOrderSource& source, const RkDiscountModel& model) const
{
    for (auto it = myTable.constBegin(); it != myTable.constEnd(); ++it)
        if (it.key().orderSource() == source && it.value().discountModel() == model)
            return true;
    return false;
}

RkDiscountLimit RkAPMPriceValues::fotoBasePackageLimit(const RkOrderSource& source) const
{
    for (auto it = myTable.constBegin(); it != myTable.constEnd(); ++it)
        if (it.key().orderSource() == source && it.value().discountLevel() == 1
            && it.value().discountModel() == DiscountModel_FOTO_BASE_PACKAGE)
            return it.value().discountLimit();
    return RkDiscountLimit();
}
