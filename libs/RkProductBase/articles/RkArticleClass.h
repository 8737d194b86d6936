#pragma once

#include <QDebug>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QVariant>

#include "RkEnumWrapper.h"
#include "RkProductBaseExport.h"

class RkShippingGroupId;

// Kinds of orderable articles. 64 bits: the add-ons reach bit 43, and
// "pre_assembled" is bit 44.
enum RkArticleClassEnum : qint64 {
    ArticleClassNone = 0,
    ArticleClassBook = 0x1,
    ArticleClassNormalCalendar = 0x2,
    ArticleClassAgenda = 0x4,
    ArticleClassCalendar = 0x6,
    ArticleClassCard = 0x8,
    ArticleClassDeko = 0x10,
    ArticleClassCanvas = 0x20,
    ArticleClassArtPrint = 0x40,
    ArticleClassSimpleGift = 0x80,
    ArticleClassAdventCalendar = 0x100,
    ArticleClassPlayingCard = 0x200,
    ArticleClassDoublePage = 0x400,
    ArticleClassPictureBox = 0x800,
    ArticleClassNatureBundle = 0x1000,
    ArticleClassPuzzle = 0x2000,
    ArticleClassSlipcase = 0x4000,
    ArticleClassGift = 0x3FC0,
    ArticleClassPrintFun = 0x7FFF,
    ArticleClassFoto = 0x8000,
    ArticleClassPremiumFoto = 0x10000,
    ArticleClassPosterFoto = 0x20000,
    ArticleClassPhoto = 0x38000,
    ArticleClassArticle = 0x3FFFF,
    ArticleClassExpressFee = 0x40000,
    ArticleClassTransferFee = 0x80000,
    ArticleClassPaymentFee = 0x100000,
    ArticleClassShipmentMethodFee = 0x200000,
    ArticleClassFee = 0x3C0000,
    ArticleClassPagePackageAddOn = 0x400000,
    ArticleClassSpotColorAddOn = 0x800000,
    ArticleClassVideoAddOn = 0x1000000,
    ArticleClassDesignAddOn = 0x2000000,
    ArticleClassLocrMapAddOn = 0x4000000,
    ArticleClassFrameAddOn = 0x8000000,
    ArticleClassFrameConstruction = 0x10000000,
    ArticleClassAddOnBit29 = 0x20000000,
    ArticleClassAddOnBit30 = 0x40000000,
    ArticleClassWallholderAddOn = 0x80000000LL,
    ArticleClassEnvelopeAddOn = 0x100000000LL,
    ArticleClassMattCoverAddOn = 0x200000000LL,
    ArticleClassGiftBoxAddOn = 0x400000000LL,
    ArticleClassGiftBoxServiceAddOn = 0x800000000LL,
    ArticleClassGiftWrapAddOn = 0x1000000000LL,
    ArticleClassFlyleafColor = 0x2000000000LL,
    ArticleClassAddOnBit38 = 0x4000000000LL,
    ArticleClassAddOnBit39 = 0x8000000000LL,
    ArticleClassArtprintBoxAddOn = 0x10000000000LL,
    ArticleClassMemoPocketAddOn = 0x20000000000LL,
    ArticleClassAddOnBit42 = 0x40000000000LL,
    ArticleClassGiftBoxServiceCalAddOn = 0x80000000000LL,
    ArticleClassAddOn = 0xFFFFFC00000LL,
    ArticleClassPreAssembled = 0x100000000000LL,
};

class RKPRODUCTBASE_EXPORT RkArticleClass : public RkEnumWrapper<RkArticleClassEnum>
{
public:
    RkArticleClass(RkArticleClassEnum value = ArticleClassNone);
    explicit RkArticleClass(const QString& text);

    QString toPHProjectCategory() const;
    QString toHumanReadable() const;
    QVariant toStartPageId() const;
    QString toHelpTopic() const;
    QString morePagesText(int count) const;
    static bool lessThanShopCart(RkArticleClassEnum a, RkArticleClassEnum b);
    bool canModifyABK() const;
    int maxAmount() const;
    static RkArticleClass createFromShippingGroupId(const RkShippingGroupId& id);
    int shippingGroup() const;
    void toTemplates2Format(QDomElement& parent) const;

    void fillTable(Table* table) const override;
};

RKPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const RkArticleClass& articleClass);
