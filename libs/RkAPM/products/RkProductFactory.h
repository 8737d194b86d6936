#pragma once

#include <QDomElement>

#include "RkAPMExport.h"
#include "RkSingleton.h"

class RkProductAbstract;

// Builds the product kind that a catalogue element describes.
class RKAPM_EXPORT RkProductFactory : public RkSingleton<RkProductFactory>
{
    friend class RkSingleton<RkProductFactory>;

public:
    // A new product owned by the caller; null for an unsupported element.
    RkProductAbstract* build(const QDomElement& element) const;
    RkProductAbstract* buildIndependentProduct(const QDomElement& element) const;
    RkProductAbstract* buildFoto(const QDomElement& element) const;
    RkProductAbstract* buildPrintFun(const QDomElement& element) const;
    RkProductAbstract* buildAddOn(const QDomElement& element) const;

private:
    RkProductFactory() = default;
};
