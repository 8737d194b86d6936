#include "RkDefaultTemplateMap.h"

#include "RkPageTypeList.h"
#include "RkXMLParser.h"

namespace {
const QString STR_ALL_ALIGNMENTS = QStringLiteral("left,right,top,bottom,center,middle");
const QString SOURCE_AE = QStringLiteral("ä");
const QString TARGET_AE = QStringLiteral("ae");
const QString SOURCE_OE = QStringLiteral("ö");
const QString TARGET_OE = QStringLiteral("oe");
const QString SOURCE_UE = QStringLiteral("ü");
const QString TARGET_UE = QStringLiteral("ue");
const QString SOURCE_SZ = QStringLiteral("ß");
const QString TARGET_SZ = QStringLiteral("ss");
} // namespace

RkDefaultTemplateMap::RkDefaultTemplateMap(const QDomElement& element)
{
    applyDefaultsNode(element);
}

QString RkDefaultTemplateMap::removeUmlauts(const QString& text)
{
    QString result = text;
    result.replace(SOURCE_AE, TARGET_AE, Qt::CaseInsensitive);
    result.replace(SOURCE_OE, TARGET_OE, Qt::CaseInsensitive);
    result.replace(SOURCE_UE, TARGET_UE, Qt::CaseInsensitive);
    result.replace(SOURCE_SZ, TARGET_SZ, Qt::CaseInsensitive);
    return result;
}

void RkDefaultTemplateMap::applyDefaultsNode(const QDomElement& element)
{
    for (QDomElement entry = element.firstChildElement(QStringLiteral("default")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("default"))) {
        const RkPageTypeList pageTypes(RkXMLParser::attribute(entry, QStringLiteral("pageType"), QString(), false));
        const RkPageAlignment alignment(
            RkXMLParser::attribute(entry, QStringLiteral("alignment"), STR_ALL_ALIGNMENTS, false));
        const QList<RkPageAlignmentEnum> alignments = alignment.splitToBitsSorted();
        if (alignments.isEmpty())
            continue;
        const int pageNr = RkXMLParser::intAttribute(entry, QStringLiteral("pageNr"), -1);
        const int scenePageCount = RkXMLParser::intAttribute(entry, QStringLiteral("scenePageCount"), -1);
        const QStringList templates =
            entry.attribute(QStringLiteral("templates")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString layout = removeUmlauts(
            entry.attribute(QStringLiteral("layout"), templates.size() == 2 ? templates.at(1) : QString()).trimmed());
        const QString background = removeUmlauts(
            entry.attribute(QStringLiteral("background"), templates.isEmpty() ? QStringLiteral("201") : templates.at(0))
                .trimmed());
        const QString design = removeUmlauts(entry.attribute(QStringLiteral("design")));
        for (const RkPageType& pageType : pageTypes) {
            for (RkPageAlignmentEnum flag : alignments) {
                const RkPageContext context(pageType, RkPageAlignment(flag));
                myTemplates.insert(RkDefaultTemplateKey(context, DefaultLayout, pageNr, scenePageCount), layout);
                myTemplates.insert(RkDefaultTemplateKey(context, DefaultBackground, pageNr, scenePageCount),
                                   background);
                myTemplates.insert(RkDefaultTemplateKey(context, DefaultDesign, pageNr, scenePageCount), design);
            }
        }
    }
}

QString RkDefaultTemplateMap::findTemplate(const RkDefaultTemplateKey& key) const
{
    auto it = myTemplates.constFind(key);
    if (it != myTemplates.constEnd() && !it.value().isEmpty())
        return it.value();
    if (key.scenePageCount() != -1) {
        it = myTemplates.constFind(
            RkDefaultTemplateKey(key.pageContext(), key.defaultTemplateType(), -1, key.scenePageCount()));
        if (it != myTemplates.constEnd() && !it.value().isEmpty())
            return it.value();
    }
    return myTemplates.value(RkDefaultTemplateKey(key.pageContext(), key.defaultTemplateType(), -1, -1));
}
