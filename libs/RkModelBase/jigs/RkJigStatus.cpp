#include "RkJigStatus.h"

const QString RkJigStatus::WORD_STATUS = QStringLiteral("status");

RkJigStatus::RkJigStatus(RkJigStatusEnum value) : RkEnumWrapper(value) {}

RkJigStatus::RkJigStatus(const QString& text) : RkEnumWrapper(JIG_STATUS_NONE)
{
    myValue = decodeCSV(text);
}

RkJigStatus::RkJigStatus(const QDomElement& element) : RkJigStatus(element.attribute(WORD_STATUS))
{
}

void RkJigStatus::writeToXML(QDomElement& element) const
{
    element.setAttribute(WORD_STATUS, encodeCSV());
}

void RkJigStatus::fillTable(Table* table) const
{
    table->insert(QStringLiteral("none"), JIG_STATUS_NONE);
    table->insert(QStringLiteral("favourite"), JIG_STATUS_FAVOURITE);
    table->insert(QStringLiteral("recycle_bin"), JIG_STATUS_RECYCLE_BIN);
    table->insert(QStringLiteral("deleted"), JIG_STATUS_DELETED);
    table->insert(QStringLiteral("toBeDeleted"), JIG_STATUS_TO_BE_DELETED);
    table->insert(QStringLiteral("hidden"), JIG_STATUS_HIDDEN);
    table->myDefaultKeyword = QStringLiteral("unknown");
    table->myDefaultEnum = JIG_STATUS_NONE;
}
