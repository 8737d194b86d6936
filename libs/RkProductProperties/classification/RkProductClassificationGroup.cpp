#include "RkProductClassificationGroup.h"

#include <QCoreApplication>

namespace {
RkLookUpTable<QString, QString> initDescriptions()
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("RkProductClassificationGroup", text); };
    RkLookUpTable<QString, QString> table({}, QString());
    table.insert(QStringLiteral("Poster"), tr("Poster"));
    table.insert(QStringLiteral("Deko-Poster"), tr("Poster"));
    table.insert(QStringLiteral("Leinwand"), tr("Fotoleinwand"));
    table.insert(QStringLiteral("Foto auf Alu-Dibond"), tr("Foto auf Alu-Dibond"));
    table.insert(QStringLiteral("Poster hinter Acryl-Glas"), tr("Foto hinter Acrylglas"));
    table.insert(QStringLiteral("Foto auf Alu-Dibond digital"), tr("Foto auf Alu-Dibond (Direktdruck)"));
    table.insert(QStringLiteral("Poster hinter Acryl-Glas digital"), tr("Foto hinter Acrylglas (Direktdruck)"));
    table.insert(QStringLiteral("Premium Poster digital"), tr("Premium Poster Digitaldruck Matt"));
    table.insert(QStringLiteral("Foto auf Hartschaumplatte digital"), tr("Foto auf Hartschaum (Direktdruck)"));
    table.insert(QStringLiteral("Gallery Print digital"), tr("Foto als Gallery Print"));
    table.insert(QStringLiteral("Premium Poster (glossy)"), tr("Premium Poster Fotopapier Glänzend"));
    table.insert(QStringLiteral("Premium Poster (matt recycelt)"),
                 tr("Premium Poster Digitaldruck Matt (100% recycelt)"));
    table.insert(QStringLiteral("Premium Poster (matt)"), tr("Premium Poster Fotopapier Matt"));
    table.insert(QStringLiteral("Premium Poster (silk)"), tr("Premium Poster Fotopapier Seidenraster"));
    table.insert(QStringLiteral("Premium Poster (pearl)"), tr("Premium Poster Fotopapier Perlmutt"));
    table.insert(QStringLiteral("Premium Poster (fine art matt)"), tr("Premium Poster Digitaldruck Fine Art Matt"));
    table.insert(QStringLiteral("PGAP"), tr("Fotoleiste als Gallery Print (Direktdruck)"));
    table.insert(QStringLiteral("PADP"), tr("Fotoleiste auf Alu-Dibond (Direktdruck)"));
    table.insert(QStringLiteral("PAGP"), tr("Fotoleiste hinter Acrylglas (Direktdruck)"));
    table.insert(QStringLiteral("PFSP"), tr("Fotoleiste auf Hartschaum (Direktdruck)"));
    table.insert(QStringLiteral("DFAM"), tr("Fine Art Print"));
    table.insert(QStringLiteral("PWP"), tr("Foto auf Holz (Direktdruck)"));
    table.insert(QStringLiteral("PF"), tr("Foto im Rahmen"));
    table.insert(QStringLiteral("MLP"), tr("Photo Streetmap Poster"));
    return table;
}
} // namespace

const RkLookUpTable<QString, QString>& RkProductClassificationGroup::descriptions()
{
    static const RkLookUpTable<QString, QString> theDescriptions = initDescriptions();
    return theDescriptions;
}

QString RkProductClassificationGroup::visibleDescription() const
{
    return descriptions().lookUp(myKey);
}

QSet<QString> RkProductClassificationGroup::customFormatProductWhiteList()
{
    static const QSet<QString> theList{
        QStringLiteral("Foto auf Alu-Dibond"),           QStringLiteral("Foto auf Alu-Dibond digital"),
        QStringLiteral("Poster hinter Acryl-Glas"),      QStringLiteral("Poster hinter Acryl-Glas digital"),
        QStringLiteral("Foto auf Hartschaumplatte digital"), QStringLiteral("Gallery Print digital"),
    };
    return theList;
}

bool RkProductClassificationGroup::canCustomFormat(const QString& key) const
{
    return customFormatProductWhiteList().contains(key.isEmpty() ? myKey : key);
}
