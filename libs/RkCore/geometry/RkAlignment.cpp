#include "RkAlignment.h"

RkAlignment::RkAlignment(Qt::Alignment value) : RkEnumWrapper(value) {}

RkAlignment::RkAlignment(const QString& text) : RkEnumWrapper(Qt::Alignment())
{
    setValue(text);
}

void RkAlignment::fillTable(Table* table) const
{
    table->insert(QString(), Qt::Alignment());
    table->insert(QStringLiteral("left"), Qt::AlignLeft);
    table->insert(QStringLiteral("right"), Qt::AlignRight);
    table->insert(QStringLiteral("center"), Qt::AlignHCenter);
    table->insert(QStringLiteral("justify"), Qt::AlignJustify);
    table->insert(QStringLiteral("top"), Qt::AlignTop);
    table->insert(QStringLiteral("middle"), Qt::AlignVCenter);
    table->insert(QStringLiteral("bottom"), Qt::AlignBottom);
}
