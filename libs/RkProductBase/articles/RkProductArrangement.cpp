#include "RkProductArrangement.h"

RkProductArrangement::RkProductArrangement(RkProductArrangementEnum value) : RkEnumWrapper(value) {}

RkProductArrangement::RkProductArrangement(const QString& text) : RkEnumWrapper(ProductArrangementNone)
{
    myValue = decodeCSV(text);
}

void RkProductArrangement::fillTable(Table* table) const
{
    table->insert(QStringLiteral("trivial"), ProductArrangementTrivial);
    table->insert(QStringLiteral("gift"), ProductArrangementGift);
    table->insert(QStringLiteral("card"), ProductArrangementCard);
    table->insert(QStringLiteral("photobook"), ProductArrangementPhotobook);
    table->insert(QStringLiteral("calendar"), ProductArrangementCalendar);
}
