#include "RkPaperType.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("RkPaperType", text);
}
} // namespace

RkPaperType::RkPaperType(RkPaperTypeEnum value) : RkEnumWrapper(value) {}

RkPaperType::RkPaperType(const QString& text) : RkEnumWrapper(PaperTypeUnknown)
{
    myValue = decodeCSV(text);
}

QHash<QString, QString> RkPaperType::translatedPaperTypes()
{
    static const QHash<QString, QString> theTypes{
        {QStringLiteral("Digitaldruck Matt"), tr("Digitaldruck Matt")},
        {QStringLiteral("Digitaldruck Matt (100% recycelt)"), tr("Digitaldruck Matt (100% recycelt)")},
        {QStringLiteral("Digitaldruck Glaenzend"), tr("Digitaldruck Hochglanz")},
        {QStringLiteral("Digitaldruck Premium-Matt"), tr("Digitaldruck Premium-Matt")},
        {QStringLiteral("Fotopapier Glaenzend"), tr("Fotopapier Glänzend")},
        {QStringLiteral("Fotopapier Premium-Matt"), tr("Fotopapier Premium-Matt")},
        {QStringLiteral("Fotopapier Matt"), tr("Fotopapier Matt")},
        {QStringLiteral("Premiumpapier"), tr("Premiumpapier")},
    };
    return theTypes;
}

RkLookUpTable<RkPaperTypeEnum, QString> RkPaperType::initPaperTypeNames()
{
    const QHash<QString, QString> names = translatedPaperTypes();
    RkLookUpTable<RkPaperTypeEnum, QString> table({}, tr("unbekannter Papiertyp"), PaperTypeIndigo);
    table.insert(PaperTypeIndigo, names.value(QStringLiteral("Digitaldruck Matt")));
    table.insert(PaperTypeIndigoGlossy, names.value(QStringLiteral("Digitaldruck Glaenzend")));
    table.insert(PaperTypeFotopaper, names.value(QStringLiteral("Fotopapier Matt")));
    table.insert(PaperTypeFotopaperGlossy, names.value(QStringLiteral("Fotopapier Glaenzend")));
    table.insert(PaperTypeFotopaperPremiumMatt, names.value(QStringLiteral("Fotopapier Premium-Matt")));
    table.insert(PaperTypePremium, names.value(QStringLiteral("Premiumpapier")));
    table.insert(PaperTypePremiumMatt, names.value(QStringLiteral("Digitaldruck Premium-Matt")));
    table.insert(PaperTypeRecycled, names.value(QStringLiteral("Digitaldruck Matt (100% recycelt)")));
    return table;
}

const RkLookUpTable<RkPaperTypeEnum, QString>& RkPaperType::paperTypeNames()
{
    static const RkLookUpTable<RkPaperTypeEnum, QString> theNames = initPaperTypeNames();
    return theNames;
}

QString RkPaperType::humanReadableName() const
{
    return paperTypeNames().lookUp(myValue);
}

RkPaperType RkPaperType::createFromHumanReadable(const QString& text)
{
    const QByteArray source = text.toUtf8();
    const QString translated = tr(source.constData());
    const auto& map = paperTypeNames().map();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (it.value() == translated)
            return RkPaperType(it.key());
    return RkPaperType(paperTypeNames().defaultKey());
}

void RkPaperType::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkPaperTypeEnum>> rows{
        {"unbekanntes Papier", PaperTypeUnknown},
        {"indigo", PaperTypeIndigo},
        {"digital_printing_standard", PaperTypeIndigo},
        {"indigo-glossy", PaperTypeIndigoGlossy},
        {"glossy", PaperTypeIndigoGlossy},
        {"digital_printing_glossy", PaperTypeIndigoGlossy},
        {"fotopaper", PaperTypeFotopaper},
        {"photopaper_matt", PaperTypeFotopaper},
        {"fotopaper-glossy", PaperTypeFotopaperGlossy},
        {"photopaper_glossy", PaperTypeFotopaperGlossy},
        {"premium", PaperTypePremium},
        {"digital_printing_premium", PaperTypePremium},
        {"premium-matt", PaperTypePremiumMatt},
        {"digital_printing_matt", PaperTypePremiumMatt},
        {"fotopaper-premium-matt", PaperTypeFotopaperPremiumMatt},
        {"photopaper_classy_matt", PaperTypeFotopaperPremiumMatt},
        {"digital_printing_recycled", PaperTypeRecycled},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultKeyword = QStringLiteral("indigo");
    table->myDefaultEnum = PaperTypeIndigo;
}
