#pragma once

#include <QDebug>
#include <QSet>
#include <QStringList>

#include "RkPriceClass.h"
#include "RkProductBaseExport.h"
#include "RkSpotColor.h"

// A set of price classes, with the named groups by which the system recognises
// kinds of add-ons.
class RKPRODUCTBASE_EXPORT RkPriceClassSet : public QSet<RkPriceClass>
{
public:
    RkPriceClassSet() = default;
    RkPriceClassSet(const QSet<RkPriceClass>& set) : QSet<RkPriceClass>(set) {}
    RkPriceClassSet(const RkPriceClass& priceClass) { insert(priceClass); }
    explicit RkPriceClassSet(const QStringList& codes);
    virtual ~RkPriceClassSet() = default;
    RkPriceClassSet(const RkPriceClassSet&) = default;
    RkPriceClassSet(RkPriceClassSet&&) = default;
    RkPriceClassSet& operator=(const RkPriceClassSet&) = default;
    RkPriceClassSet& operator=(RkPriceClassSet&&) = default;

    bool containsOneOf(const RkPriceClassSet& other) const;
    QString toString() const;

    static RkPriceClassSet spotColorGloss();
    static RkPriceClassSet spotColorGoldSilver();
    static RkPriceClassSet spotColorSilverInk();
    static RkPriceClassSet spotColorAll();
    static RkPriceClassSet spotColorPriceClasses(const RkSpotColor& spotColor);
    static RkPriceClassSet bookGiftBoxes();
    static RkPriceClassSet bookGiftService();
    static RkPriceClassSet calendarGiftBoxes();
    static RkPriceClassSet calendarGiftService();
    static RkPriceClassSet maps();
    static RkPriceClassSet envelops();
    static RkPriceClassSet calendarStrips();
    static RkPriceClassSet posterWoodenStrips();
    static RkPriceClassSet wallholderThatActsLikeAFrame();
    static RkPriceClassSet mattCoverPriceClasses();
    static RkPriceClassSet linenCoverPriceClasses();
    static RkPriceClassSet flyleafAndInsideCoverPriceClasses();
    static RkPriceClassSet calendarStandPriceClasses();
    static RkPriceClassSet calendarFrameClasses();
    static RkPriceClassSet memorabiliaPocketPriceClass();
    static RkPriceClassSet wallholderPriceClasses();
    static RkPriceClassSet artPrintBoxPriceClasses();
    static RkPriceClassSet jfbPanoPagesPriceClasses();
    static RkPriceClassSet jfbInnerPagesDesignPriceClasses();
    static RkPriceClassSet jfbCoverDesignPriceClasses();
    static RkPriceClassSet jfbNewDesignPriceClasses();
    static RkPriceClassSet designPriceClasses();
    static RkPriceClassSet videoNames();
    static RkPriceClassSet pageIncrements();
    static RkPriceClassSet frameGlasses();
    static RkPriceClass framePassepartout();
    static RkPriceClass frameGlass();
    static RkPriceClass frameLamination();
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkPriceClassSet& set);
