#include "RkAreaBackgroundAlignment.h"

#include "RkPageContext.h"
#include "RkXMLParser.h"

RkAreaBackgroundAlignment::RkAreaBackgroundAlignment(RkAreaBackgroundAlignmentEnum value) : RkEnumWrapper(value) {}

RkAreaBackgroundAlignment::RkAreaBackgroundAlignment(const QString& text)
    : RkEnumWrapper(AreaBackgroundAlignmentCentered)
{
    myValue = decodeCSV(text);
}

void RkAreaBackgroundAlignment::fillTable(Table* table) const
{
    for (int value = 0; value <= 4; ++value)
        table->insert(QString::number(value), RkAreaBackgroundAlignmentEnum(value));
    table->myDefaultKeyword = QStringLiteral("2");
    table->myDefaultEnum = AreaBackgroundAlignmentCentered;
}

char RkAreaBackgroundAlignment::toOrderTxtChar() const
{
    switch (myValue) {
    case AreaBackgroundAlignmentLeft:
        return 'L';
    case AreaBackgroundAlignmentRight:
        return 'R';
    case AreaBackgroundAlignmentFull:
        return 'F';
    default:
        return 'C';
    }
}

void RkAreaBackgroundAlignment::toLqf(QDomElement& element) const
{
    element.setAttribute(QStringLiteral("alignment"), encode());
}

RkAreaBackgroundAlignment RkAreaBackgroundAlignment::fromLqf(const QDomElement& element, const RkPageContext& context,
                                                             bool fullBackgroundOnEachPage)
{
    if (fullBackgroundOnEachPage)
        return AreaBackgroundAlignmentFull;
    const RkAreaBackgroundAlignment read(RkXMLParser::attribute(element, QStringLiteral("alignment"), QString()));
    if (read.value() != AreaBackgroundAlignmentNotFixed)
        return read;
    if (context.hasPageType(RkPageType(PageTypeCover)))
        return AreaBackgroundAlignmentFull;
    if (context.hasAlignment(RkPageAlignment(PageAlignmentLeft)))
        return AreaBackgroundAlignmentLeft;
    if (context.hasAlignment(RkPageAlignment(PageAlignmentRight)))
        return AreaBackgroundAlignmentRight;
    return AreaBackgroundAlignmentCentered;
}
