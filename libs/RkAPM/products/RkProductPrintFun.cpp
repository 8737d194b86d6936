#include "RkProductPrintFun.h"

#include "RkAPMArticleDefinition.h"


RkProductPrintFun::RkProductPrintFun(const QDomElement& element) : RkProductAbstract(element) {}

void RkProductPrintFun::update(const QDomElement& element)
{
    RkProductAbstract::update(element);
}

RkPageCountOrganization RkProductPrintFun::pageCountOrganization() const
{
    return articleDefinition().pageCountOrganization();
}
