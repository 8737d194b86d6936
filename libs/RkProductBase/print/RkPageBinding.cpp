#include "RkPageBinding.h"

#include <QCoreApplication>

#include "RkXMLBuilder.h"

RkPageBinding::RkPageBinding(RkPageBindingEnum value) : RkEnumWrapper(value) {}

RkPageBinding::RkPageBinding(const QString& text) : RkEnumWrapper(PageBindingUnknown)
{
    myValue = decodeCSV(text);
}

RkLookUpTable<RkPageBindingEnum, QString> RkPageBinding::initPageBindingNames()
{
    RkLookUpTable<RkPageBindingEnum, QString> table({}, QString(), PageBindingUnknown);
    table.insert(PageBindingGlue, QCoreApplication::translate("RkPageBinding", "klassische Buchbindung"));
    table.insert(PageBindingLayFlat, QCoreApplication::translate("RkPageBinding", "Lay-Flat-Bindung"));
    table.insert(PageBindingStapled, QCoreApplication::translate("RkPageBinding", "Rückstichbindung"));
    return table;
}

const RkLookUpTable<RkPageBindingEnum, QString>& RkPageBinding::pageBindingNames()
{
    static const RkLookUpTable<RkPageBindingEnum, QString> theNames = initPageBindingNames();
    return theNames;
}

QString RkPageBinding::humanReadableName() const
{
    return pageBindingNames().lookUp(myValue);
}

void RkPageBinding::toTemplates2Format(QDomElement& parent) const
{
    if (int(myValue) == 0 || (int(myValue) & (PageBindingGlue | PageBindingLayFlat | PageBindingStapled)) != 0)
        return;
    RkXMLBuilder::buildDomElement(parent, QStringLiteral("pageBinding"), encodeCSV());
}

void RkPageBinding::fillTable(Table* table) const
{
    table->insert(QStringLiteral("unknown"), PageBindingUnknown);
    table->insert(QStringLiteral("glue"), PageBindingGlue);
    table->insert(QStringLiteral("glued"), PageBindingGlue);
    table->insert(QStringLiteral("layflat"), PageBindingLayFlat);
    table->insert(QStringLiteral("lay_flat"), PageBindingLayFlat);
    table->insert(QStringLiteral("stapled"), PageBindingStapled);
    table->insert(QStringLiteral("spiral"), PageBindingSpiral);
    table->myDefaultEnum = PageBindingUnknown;
}
