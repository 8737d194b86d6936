#include "RkXMLRewriterStrategy.h"

RkXMLRewriterStrategy::RkXMLRewriterStrategy(RkXMLRewriterStrategyEnum value) : RkEnumWrapper(value) {}

RkXMLRewriterStrategy::RkXMLRewriterStrategy(const QString& text) : RkEnumWrapper(RewriteNone)
{
    myValue = decodeCSV(text);
}

void RkXMLRewriterStrategy::fillTable(Table* table) const
{
    table->insert(QStringLiteral("RewriteOneToTwoSides"), RewriteOneToTwoSides);
    table->insert(QStringLiteral("RewriteOneToTwoPages"), RewriteOneToTwoPages);
    table->insert(QStringLiteral("RewriteEasyToVario"), RewriteEasyToVario);
    table->insert(QStringLiteral("RewriteSplitInTwoProjects"), RewriteSplitInTwoProjects);
    table->insert(QStringLiteral("RewriteOneSidedEasyToTwoSidedVario"), RewriteOneSidedEasyToTwoSidedVario);
    table->insert(QStringLiteral("RewriteOneSidedVario10ToTwoSidedVario5"), RewriteOneSidedVario10ToTwoSidedVario5);
    table->myDefaultEnum = RewriteNone;
}
