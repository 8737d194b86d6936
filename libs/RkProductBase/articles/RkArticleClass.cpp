#include "RkArticleClass.h"

#include <QCoreApplication>

#include "RkShippingGroupId.h"
#include "RkXMLBuilder.h"

namespace {
constexpr qint64 PrintBits = ArticleClassPhoto;
constexpr qint64 LimitedToOne = 0xFDFF8804000LL;
} // namespace

RkArticleClass::RkArticleClass(RkArticleClassEnum value) : RkEnumWrapper(value) {}

RkArticleClass::RkArticleClass(const QString& text) : RkEnumWrapper(ArticleClassNone)
{
    myValue = decodeCSV(text);
}

QString RkArticleClass::toPHProjectCategory() const
{
    const qint64 v = myValue;
    if (v & ArticleClassBook)
        return QStringLiteral("book");
    if (v & PrintBits)
        return QStringLiteral("prints");
    if (v & (ArticleClassDeko | ArticleClassCanvas))
        return QStringLiteral("walldecor");
    if (v & ArticleClassCalendar)
        return QStringLiteral("calendar");
    if (v & ArticleClassCard)
        return QStringLiteral("card");
    return QStringLiteral("other");
}

QString RkArticleClass::toHumanReadable() const
{
    const qint64 v = myValue;
    if (v & ArticleClassBook)
        return QCoreApplication::translate("QObject", "VEBO VODIDEVO");
    if (v & PrintBits)
        return QCoreApplication::translate("QObject", "Fotos & mehr");
    if (v & (ArticleClassDeko | ArticleClassCanvas))
        return QCoreApplication::translate("QObject", "Poster & Wandbilder");
    if (v & ArticleClassCalendar)
        return QCoreApplication::translate("QObject", "VEBO KALENDER");
    if (v & ArticleClassCard)
        return QCoreApplication::translate("QObject", "Grußkarten");
    return QCoreApplication::translate("QObject", "Fotogeschenke");
}

QVariant RkArticleClass::toStartPageId() const
{
    switch (qint64(myValue)) {
    case ArticleClassBook:
        return QStringLiteral("photobook");
    case ArticleClassCalendar:
        return QStringLiteral("calendar");
    case ArticleClassCard:
        return QStringLiteral("card");
    case ArticleClassDeko:
        return QStringLiteral("deko");
    case ArticleClassGift:
        return QStringLiteral("gift");
    case ArticleClassPhoto:
        return QStringLiteral("foto");
    default:
        return QVariant(1);
    }
}

QString RkArticleClass::toHelpTopic() const
{
    const qint64 v = myValue;
    if (v & ArticleClassBook)
        return QStringLiteral("photobook");
    if (v & ArticleClassDeko)
        return QStringLiteral("deko");
    if (v & ArticleClassCalendar)
        return QStringLiteral("calendar");
    if (v & ArticleClassCard)
        return QStringLiteral("card");
    if (v & PrintBits)
        return QStringLiteral("foto");
    if (v & ArticleClassGift)
        return QStringLiteral("gift");
    return QString();
}

QString RkArticleClass::morePagesText(int count) const
{
    switch (qint64(myValue)) {
    case ArticleClassPictureBox:
    case ArticleClassNatureBundle:
        return QCoreApplication::translate("RkArticleClass", "%n Foto", "Achtung plural!", count);
    case ArticleClassBook:
        return QCoreApplication::translate("RkArticleClass", "%n Seiten", "Achtung plural!", count);
    default:
        return QString();
    }
}

bool RkArticleClass::lessThanShopCart(RkArticleClassEnum a, RkArticleClassEnum b)
{
    static const QList<qint64> importance{
        ArticleClassPagePackageAddOn, ArticleClassSpotColorAddOn,   ArticleClassMattCoverAddOn,
        ArticleClassGiftBoxAddOn,     ArticleClassGiftBoxServiceAddOn, ArticleClassFlyleafColor,
        ArticleClassVideoAddOn,       ArticleClassLocrMapAddOn,     ArticleClassDesignAddOn,
        ArticleClassFrameAddOn,       ArticleClassFrameConstruction, ArticleClassAddOnBit29,
        ArticleClassWallholderAddOn,  ArticleClassAddOnBit30,       ArticleClassGiftWrapAddOn,
        ArticleClassEnvelopeAddOn,    ArticleClassSlipcase,         ArticleClassMemoPocketAddOn,
        ArticleClassGiftBoxServiceCalAddOn,
    };
    const qsizetype ia = importance.indexOf(qint64(a));
    const qsizetype ib = importance.indexOf(qint64(b));
    if (ib < 0)
        return false;
    return ia < ib;
}

bool RkArticleClass::canModifyABK() const
{
    return (qint64(myValue) & PrintBits) != 0;
}

int RkArticleClass::maxAmount() const
{
    return (qint64(myValue) & LimitedToOne) != 0 ? 1 : 2147483647;
}

RkArticleClass RkArticleClass::createFromShippingGroupId(const RkShippingGroupId& id)
{
    switch (id.id()) {
    case 1:
        return RkArticleClass(ArticleClassFoto);
    case 3:
        return RkArticleClass(ArticleClassPosterFoto);
    case 18:
        return RkArticleClass(ArticleClassPremiumFoto);
    default:
        return RkArticleClass(ArticleClassNone);
    }
}

int RkArticleClass::shippingGroup() const
{
    switch (qint64(myValue)) {
    case ArticleClassFoto:
        return 1;
    case ArticleClassPosterFoto:
        return 3;
    case ArticleClassPremiumFoto:
        return 18;
    default:
        return -1;
    }
}

void RkArticleClass::toTemplates2Format(QDomElement& parent) const
{
    if (myValue == ArticleClassPrintFun || qint64(myValue) <= 0)
        return;
    for (RkArticleClassEnum bit : splitToBits())
        RkXMLBuilder::buildDomElement(parent, QStringLiteral("type"), RkArticleClass(bit).encodeCSV());
}

void RkArticleClass::fillTable(Table* table) const
{
    const QList<QPair<const char*, RkArticleClassEnum>> rows{
        {"none", ArticleClassNone},
        {"unknown", ArticleClassNone},
        {"book", ArticleClassBook},
        {"fotobook", ArticleClassBook},
        {"doublepage", ArticleClassDoublePage},
        {"normal_calendar", ArticleClassNormalCalendar},
        {"agenda", ArticleClassAgenda},
        {"calendar", ArticleClassCalendar},
        {"simple_gift", ArticleClassSimpleGift},
        {"gift", ArticleClassGift},
        {"card", ArticleClassCard},
        {"deko", ArticleClassDeko},
        {"poster", ArticleClassDeko},
        {"frame", ArticleClassDeko},
        {"foto", ArticleClassFoto},
        {"premiumfoto", ArticleClassPremiumFoto},
        {"posterfoto", ArticleClassPosterFoto},
        {"photo", ArticleClassPhoto},
        {"fee", ArticleClassFee},
        {"canvas", ArticleClassCanvas},
        {"art_print", ArticleClassArtPrint},
        {"advent_calendar", ArticleClassAdventCalendar},
        {"playing_card", ArticleClassPlayingCard},
        {"playingcard", ArticleClassPlayingCard},
        {"picture_box", ArticleClassPictureBox},
        {"nature_bundle", ArticleClassNatureBundle},
        {"puzzle", ArticleClassPuzzle},
        {"slipcase", ArticleClassSlipcase},
        {"printfun", ArticleClassPrintFun},
        {"expressFee", ArticleClassExpressFee},
        {"transferFee", ArticleClassTransferFee},
        {"paymentFee", ArticleClassPaymentFee},
        {"shipmentMethodFee", ArticleClassShipmentMethodFee},
        {"express_fee", ArticleClassExpressFee},
        {"transfer", ArticleClassTransferFee},
        {"pay_method_fee", ArticleClassPaymentFee},
        {"shipment_method_fee", ArticleClassShipmentMethodFee},
        {"article", ArticleClassArticle},
        {"add_on", ArticleClassAddOn},
        {"design_addOn", ArticleClassDesignAddOn},
        {"frame_addOn", ArticleClassFrameAddOn},
        {"frame_construction", ArticleClassFrameConstruction},
        {"wallholder_addOn", ArticleClassWallholderAddOn},
        {"wall_holder_gallery_print", ArticleClassWallholderAddOn},
        {"pagePackage_addOn", ArticleClassPagePackageAddOn},
        {"video_addOn", ArticleClassVideoAddOn},
        {"locrMap_addOn", ArticleClassLocrMapAddOn},
        {"envelope_addOn", ArticleClassEnvelopeAddOn},
        {"giftBox_addOn", ArticleClassGiftBoxAddOn},
        {"giftBoxService_addOn", ArticleClassGiftBoxServiceAddOn},
        {"spotColor_addOn", ArticleClassSpotColorAddOn},
        {"giftWrap_addOn", ArticleClassGiftWrapAddOn},
        {"matt_cover_addOn", ArticleClassMattCoverAddOn},
        {"flyleafcolor", ArticleClassFlyleafColor},
        {"artprint_box_addon", ArticleClassArtprintBoxAddOn},
        {"memo_pocket_addOn", ArticleClassMemoPocketAddOn},
        {"giftBoxService_cal_addOn", ArticleClassGiftBoxServiceCalAddOn},
        {"pre_assembled", ArticleClassPreAssembled},
    };
    for (const auto& row : rows)
        table->insert(QString::fromLatin1(row.first), row.second);
    table->myDefaultEnum = ArticleClassNone;
}

QDebug operator<<(QDebug debug, const RkArticleClass& articleClass)
{
    debug << "Articleclass:" << articleClass.encode();
    return debug;
}
