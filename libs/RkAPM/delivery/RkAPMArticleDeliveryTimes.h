#pragma once

#include "RkAPMArticleData.h"
#include "RkAPMDeliveryTimes.h"
#include "RkAPMExport.h"

// The delivery times of every article, from the "deliverytimes" resource.
class RKAPM_EXPORT RkAPMArticleDeliveryTimes : public RkAPMArticleData<RkAPMDeliveryTimes>
{
public:
    RkAPMArticleDeliveryTimes() = default;

    QStringList articleNodes() const override;
    RkKeyAccountDataType dataType() const override;
    bool parseElement(const QDomElement& element) const override;

    RkAPMDeliveryTimes deliveryTimes(const RkArticleId& id) const { return data(id); }
};
