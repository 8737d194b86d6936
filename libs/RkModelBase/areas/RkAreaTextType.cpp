#include "RkAreaTextType.h"

RkAreaTextType::RkAreaTextType(RkAreaTextTypeEnum value) : RkEnumWrapper(value) {}

RkAreaTextType::RkAreaTextType(const QString& text) : RkEnumWrapper(AreaTextTypeNone)
{
    myValue = decodeCSV(text);
}

void RkAreaTextType::fillTable(Table* table) const
{
    static const char* const keys[] = {"normal",  "headline", "back_cover", "front_cover", "spine",
                                       "title",   "content",  "caption",    "preview",     "normal1",
                                       "normal2", "normal3",  "normal4",    "normal5",     "normal6",
                                       "normal7", "normal8",  "normal9",    "normal10",    "advent_number"};
    int bit = 1;
    for (const char* key : keys) {
        table->insert(QString::fromLatin1(key), RkAreaTextTypeEnum(bit));
        bit <<= 1;
    }
    table->myDefaultEnum = AreaTextTypeNone;
}
