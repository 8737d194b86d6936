#include "RkTextGrowthStrategy.h"

namespace {
const QString GROWTH_STRATEGY = QStringLiteral("growthStrategy");
}

RkTextGrowthStrategy::RkTextGrowthStrategy(const QDomElement& element) : RkEnumWrapper(TEXT_GROWTH_VERTICAL)
{
    if (element.hasAttribute(GROWTH_STRATEGY))
        setValue(decodeCSV(element.attribute(GROWTH_STRATEGY)));
}

void RkTextGrowthStrategy::toXml(QDomElement& element) const
{
    if (!isDefault())
        element.setAttribute(GROWTH_STRATEGY, encode());
}

void RkTextGrowthStrategy::fillTable(Table* table) const
{
    table->insert(QString(), TEXT_GROWTH_VERTICAL);
    table->insert(QStringLiteral("fixed"), TEXT_GROWTH_FIXED);
    table->insert(QStringLiteral("noGrowth"), TEXT_GROWTH_FIXED);
    table->insert(QStringLiteral("none"), TEXT_GROWTH_FIXED);
    table->insert(QStringLiteral("shrinkText"), TEXT_GROWTH_FIXED);
    table->insert(QStringLiteral("horizontal"), TEXT_GROWTH_HORIZONTAL);
    table->insert(QStringLiteral("vertical"), TEXT_GROWTH_VERTICAL);
    table->insert(QStringLiteral("client"), TEXT_GROWTH_VERTICAL);
    table->insert(QStringLiteral("clientDefault"), TEXT_GROWTH_VERTICAL);
}
