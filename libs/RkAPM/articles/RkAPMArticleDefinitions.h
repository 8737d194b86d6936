#pragma once

#include "RkAPMArticleData.h"
#include "RkAPMArticleDefinition.h"
#include "RkAPMExport.h"

// The article definitions of the "products" resource.
class RKAPM_EXPORT RkAPMArticleDefinitions : public RkAPMArticleData<RkAPMArticleDefinition>
{
public:
    RkAPMArticleDefinitions() = default;

    // An id read before keeps its definition object: it is updated in place,
    // so that copies handed out see the newer data.
    bool insert(const RkArticleId& id, const RkAPMArticleDefinition& value) const override;
    RkKeyAccountDataType dataType() const override;
    bool parseElement(const QDomElement& element) const override;

    RkAPMArticleDefinition definition(const RkArticleId& id) const { return data(id); }
    RkAPMArticleDefinition definition(const RkProductType&) const { return RkAPMArticleDefinition(); }
};
