#pragma once

#include <QString>

#include "RkEnumWrapper.h"
#include "RkProductPropertiesExport.h"

enum RkXMLRewriterStrategyEnum : int {
    RewriteNone = 0,
    RewriteOneToTwoSides = 1,
    RewriteOneToTwoPages = 2,
    RewriteEasyToVario = 4,
    RewriteSplitInTwoProjects = 8,
    RewriteOneSidedEasyToTwoSidedVario = 5,
    RewriteOneSidedVario10ToTwoSidedVario5 = 9,
};

// How a project of a replaced product is rewritten into the replacing one.
class RKPRODUCTPROPERTIES_EXPORT RkXMLRewriterStrategy : public RkEnumWrapper<RkXMLRewriterStrategyEnum>
{
public:
    RkXMLRewriterStrategy(RkXMLRewriterStrategyEnum value = RewriteNone);
    explicit RkXMLRewriterStrategy(const QString& text);

    void fillTable(Table* table) const override;
};
