#include "RkFotoPaperType.h"

#include <QCoreApplication>

#include "RkArticleClass.h"

RkFotoPaperType::RkFotoPaperType(RkFotoPaperTypeEnum value) : RkEnumWrapper(value) {}

RkFotoPaperType::RkFotoPaperType(const QString& text) : RkEnumWrapper(FotoPaperTypeNone)
{
    myValue = decodeCSV(text);
}

QString RkFotoPaperType::humanReadableName() const
{
    switch (int(myValue)) {
    case FotoPaperTypeGlossy:
        return QCoreApplication::translate("RkFotoPaperType", "Glänzend");
    case FotoPaperTypeMatt:
        return QCoreApplication::translate("RkFotoPaperType", "Matt");
    case FotoPaperTypeNone:
        return QCoreApplication::translate("RkFotoPaperType", "Unbekanntes Fotopapier");
    default:
        return QString();
    }
}

QString RkFotoPaperType::encodeForProduction() const
{
    switch (int(myValue)) {
    case FotoPaperTypeGlossy:
        return QStringLiteral("1");
    case FotoPaperTypeMatt:
        return QStringLiteral("2");
    default:
        return QString();
    }
}

RkFotoPaperType RkFotoPaperType::defaultFor(const RkArticleClass& articleClass)
{
    switch (qint64(articleClass.value())) {
    case ArticleClassFoto:
    case ArticleClassPremiumFoto:
    case ArticleClassPosterFoto:
        return RkFotoPaperType(FotoPaperTypeGlossy);
    default:
        return RkFotoPaperType(FotoPaperTypeNone);
    }
}

QList<RkFotoPaperType> RkFotoPaperType::createFromDravo(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    if (!ok)
        return {};
    switch (number) {
    case 0:
        return {RkFotoPaperType(FotoPaperTypeGlossy), RkFotoPaperType(FotoPaperTypeMatt)};
    case 1:
        return {RkFotoPaperType(FotoPaperTypeGlossy)};
    case 2:
        return {RkFotoPaperType(FotoPaperTypeMatt)};
    default:
        return {};
    }
}

void RkFotoPaperType::fillTable(Table* table) const
{
    table->insert(QStringLiteral("0"), FotoPaperTypeNone);
    table->insert(QStringLiteral("1"), FotoPaperTypeGlossy);
    table->insert(QStringLiteral("glossy"), FotoPaperTypeGlossy);
    table->insert(QStringLiteral("2"), FotoPaperTypeMatt);
    table->insert(QStringLiteral("matt"), FotoPaperTypeMatt);
}
