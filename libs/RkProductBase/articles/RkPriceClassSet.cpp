#include "RkPriceClassSet.h"

namespace {
RkPriceClassSet codes(std::initializer_list<const char*> list)
{
    RkPriceClassSet set;
    for (const char* code : list)
        set.insert(RkPriceClass(QString::fromLatin1(code)));
    return set;
}

RkPriceClassSet united(std::initializer_list<RkPriceClassSet> sets)
{
    RkPriceClassSet result;
    for (const RkPriceClassSet& set : sets)
        result.unite(set);
    return result;
}
} // namespace

#define RK_FIXED_GROUP(name, ...)                                  \
    RkPriceClassSet RkPriceClassSet::name()                        \
    {                                                              \
        static const RkPriceClassSet theSet = codes({__VA_ARGS__}); \
        return theSet;                                             \
    }

RkPriceClassSet::RkPriceClassSet(const QStringList& list)
{
    for (const QString& code : list)
        insert(RkPriceClass(code));
}

bool RkPriceClassSet::containsOneOf(const RkPriceClassSet& other) const
{
    for (const RkPriceClass& priceClass : other)
        if (contains(priceClass))
            return true;
    return false;
}

QString RkPriceClassSet::toString() const
{
    QStringList list;
    for (const RkPriceClass& priceClass : *this)
        list.append(priceClass.toString());
    return list.join(QLatin1Char(','));
}

RK_FIXED_GROUP(spotColorGloss, "FOP2", "FOP4", "FOP6", "FOP8", "FOP10", "FOP12", "FOP14", "FOP16", "FOP18", "FOP20",
               "FOP22", "FOP24", "FOP38", "FOP40", "FOP42", "FOP44", "FOP46", "FOP48", "FOP50")
RK_FIXED_GROUP(spotColorGoldSilver, "FOP1", "FOP3", "FOP5", "FOP7", "FOP9", "FOP11", "FOP13", "FOP15", "FOP17",
               "FOP19", "FOP21", "FOP23", "FOP25", "FOP26", "FOP37", "FOP39", "FOP41", "FOP43", "FOP45", "FOP47",
               "FOP49", "FOP501", "FOP502", "FOP503", "FOP504", "FOP505", "FOP507", "FOP508", "FOP509", "FOP551")
RK_FIXED_GROUP(bookGiftBoxes, "GBT4", "GBT5", "GBT6", "GBT7")
RK_FIXED_GROUP(bookGiftService, "GPT5", "GPT6", "GPT7", "GPT8")
RK_FIXED_GROUP(calendarGiftBoxes, "GPT10", "GPT11")
RK_FIXED_GROUP(calendarGiftService, "GPT9")
RK_FIXED_GROUP(maps, "MAP1", "MAP51")
RK_FIXED_GROUP(envelops, "ECC1", "ECC2", "ECC3", "ECC4", "ECC5", "ECC6", "ECC7", "ECC8", "ECC9")
RK_FIXED_GROUP(calendarStrips, "CRL1", "CRL2", "CRL3")
RK_FIXED_GROUP(posterWoodenStrips, "PHA1", "PHA2", "PHA3", "PHA4", "PHA5")
RK_FIXED_GROUP(wallholderThatActsLikeAFrame, "WH20")
RK_FIXED_GROUP(mattCoverPriceClasses, "FOP29", "FOP30", "FOP31", "FOP32", "FOP33", "FOP34", "FOP35", "FOP36")
RK_FIXED_GROUP(linenCoverPriceClasses, "COP1", "COP2", "COP3", "COP4", "COP5", "COP6")
RK_FIXED_GROUP(flyleafAndInsideCoverPriceClasses, "FLF1", "FLF2", "FLF3", "FLF4", "FLF5", "FLF6", "FLF7", "FLF8",
               "FLF9", "FLF10", "FLF11", "FLF12", "FLF13")
RK_FIXED_GROUP(calendarStandPriceClasses, "WST1")
RK_FIXED_GROUP(memorabiliaPocketPriceClass, "MPO1", "MPO2", "MPO3", "MPO4", "MPO5", "MPO6", "MPO7", "MPO8")
RK_FIXED_GROUP(wallholderPriceClasses, "WH2", "WH4", "WH5", "WH6", "WH7", "WH8", "WH9", "WH10", "WH11", "WH12",
               "WH16", "WH17", "WH18", "WH19", "WH20", "WH21", "WH202", "WH212")
RK_FIXED_GROUP(artPrintBoxPriceClasses, "PB64", "PB65")
RK_FIXED_GROUP(jfbPanoPagesPriceClasses, "PNO3")
RK_FIXED_GROUP(jfbInnerPagesDesignPriceClasses, "premium_inner_pages_design")
RK_FIXED_GROUP(jfbCoverDesignPriceClasses, "premium_cover_design")
RK_FIXED_GROUP(designPriceClasses, "91", "92", "93", "94", "95", "96", "premium_design", "premium_inner_pages_design",
               "premium_cover_design")
RK_FIXED_GROUP(videoNames, "VDO1", "VDO2", "VDO3", "VDO4", "VDO5", "VDO6", "VDO7", "VDO8", "VDO9", "VDO51", "VDO52",
               "VDO53", "VDO54", "VDO55")
RK_FIXED_GROUP(pageIncrements, "PHPH6x9", "PBPH62")
RK_FIXED_GROUP(frameGlasses, "GLP1", "LAM1")

RkPriceClassSet RkPriceClassSet::spotColorSilverInk()
{
    static const RkPriceClassSet theSet;
    return theSet;
}

RkPriceClassSet RkPriceClassSet::spotColorAll()
{
    return united({spotColorGloss(), spotColorGoldSilver(), spotColorSilverInk()});
}

RkPriceClassSet RkPriceClassSet::calendarFrameClasses()
{
    return united({calendarStrips(), calendarStandPriceClasses(), wallholderThatActsLikeAFrame()});
}

RkPriceClassSet RkPriceClassSet::jfbNewDesignPriceClasses()
{
    return united({jfbCoverDesignPriceClasses(), jfbInnerPagesDesignPriceClasses()});
}

RkPriceClassSet RkPriceClassSet::spotColorPriceClasses(const RkSpotColor& spotColor)
{
    switch (int(spotColor.value())) {
    case SpotColorDigitalEmbossing:
        return spotColorGloss();
    case SpotColorGoldFoil:
    case SpotColorSilverFoil:
    case SpotColorRoseFoil:
        return spotColorGoldSilver();
    case SpotColorSilverInk:
        return spotColorSilverInk();
    default:
        return RkPriceClassSet();
    }
}

RkPriceClass RkPriceClassSet::framePassepartout()
{
    return RkPriceClass(QStringLiteral("PAS1"));
}

RkPriceClass RkPriceClassSet::frameGlass()
{
    return RkPriceClass(QStringLiteral("GLP1"));
}

RkPriceClass RkPriceClassSet::frameLamination()
{
    return RkPriceClass(QStringLiteral("LAM1"));
}

QDebug operator<<(QDebug debug, const RkPriceClassSet& set)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    for (const RkPriceClass& priceClass : set)
        debug << priceClass.toString() << ' ';
    return debug;
}
