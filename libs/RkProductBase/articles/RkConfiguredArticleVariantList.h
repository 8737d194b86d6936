#pragma once

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QStringList>

#include "RkArticleVariantsList.h"
#include "RkConfiguredArticleVariant.h"
#include "RkProductBaseExport.h"

// Every variant value that a product offers, in the order of its description.
class RKPRODUCTBASE_EXPORT RkConfiguredArticleVariantList : public QList<RkConfiguredArticleVariant>
{
public:
    RkConfiguredArticleVariantList() = default;
    RkConfiguredArticleVariantList(const QList<RkConfiguredArticleVariant>& list)
        : QList<RkConfiguredArticleVariant>(list)
    {
    }
    explicit RkConfiguredArticleVariantList(const RkConfiguredArticleVariant& variant);
    explicit RkConfiguredArticleVariantList(const QDomElement& element);

    static RkConfiguredArticleVariantList createFromCSV(const QString& text);
    static RkConfiguredArticleVariantList createForProduction(const RkConfiguredArticleVariant& variant);
    static RkConfiguredArticleVariantList createFromReduced(const RkConfiguredArticleVariant& variant);

    void readVariants(const QDomElement& element);

    RkConfiguredArticleVariant variantByKey(const QString& key) const;
    RkConfiguredArticleVariant variantByValue(const QString& value) const;
    RkConfiguredArticleVariant notAccountableVariant() const;
    RkConfiguredArticleVariant variant(const RkArticleVariants& chosen) const;

    bool contains(const RkConfiguredArticleVariant& variant) const;
    bool contains(const RkConfiguredArticleVariantList& other) const;
    bool containsAtLeastOne(const RkConfiguredArticleVariantList& other) const;
    bool contains(const RkArticleVariants& chosen, bool flag = false) const;
    bool containsOnlyColorWhite() const;

    QStringList keys() const;
    RkConfiguredArticleVariantList filter(const QString& key) const;
    RkArticleVariants defaultVariants() const;
    QStringList visibleNames(const RkArticleVariants& chosen) const;
    QStringList editorNames(const RkArticleVariants& chosen) const;
    RkArticleVariantsList possibleBoxStyles() const;
    QString joinForOrderTxt() const;

    void intersect(const RkConfiguredArticleVariantList& other, bool takeOther);
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkConfiguredArticleVariantList& list);
