#pragma once

#include <QJsonObject>
#include <QList>
#include <QUrlQuery>

#include "RkAbstractAddOn.h"
#include "RkArticle.h"
#include "RkModelBaseExport.h"
#include "RkPriceClassSet.h"

// The add-ons chosen for a product, in the text form in which the start
// screen hands them over ("addons": add-on texts separated by "|").
class RKMODELBASE_EXPORT RkAbstractAddOnList : public QList<RkAbstractAddOn>
{
public:
    RkAbstractAddOnList() = default;
    RkAbstractAddOnList(const QList<RkAbstractAddOn>& addOns) : QList<RkAbstractAddOn>(addOns) {}

    static RkAbstractAddOnList createFromString(const QString& text);
    static RkAbstractAddOnList createFromStartScreenUrl(const QUrlQuery& query);
    static RkAbstractAddOnList createFromStartScreenJson(const QJsonObject& object);

    // Keeps the first of equal add-ons, in list order.
    void removeDuplicates();
    RkPriceClassSet priceClasses() const;
    // The most expensive add-on whose article for the main article has the
    // class; of equally priced ones the last. Invalid when none matches.
    RkAbstractAddOn findAddOnByArticleClass(const RkArticle& mainArticle, const RkArticleClass& articleClass) const;
    RkAbstractAddOn frameAddOn(const RkArticle& mainArticle) const;
    RkAbstractAddOn boxStyleAddOn(const RkArticle& mainArticle) const;
    RkArticle findDependendFrame(const RkArticle& mainArticle) const;
};
