#pragma once

#include <QDomNamedNodeMap>
#include <QString>
#include <QtGlobal>

#include "RkEnumWrapper.h"
#include "RkModelBaseExport.h"

// One bit per frame material. The values reach bit 56, so the enumeration is
// 64 bits wide and compared as a signed 64-bit number.
enum RkFrameMaterialEnum : qint64 {
    FRAME_MATERIAL_NONE = 0,
    // Takes the frame away; also what an unknown text decodes to.
    FRAME_MATERIAL_REMOVE = qint64(1),
    FRAME_MATERIAL_LUXOR_PINE = qint64(1) << 1,
    FRAME_MATERIAL_CONFETTI_BLACK = qint64(1) << 2,
    FRAME_MATERIAL_CONFETTI_WHITE = qint64(1) << 3,
    FRAME_MATERIAL_NATURA_WALNUT = qint64(1) << 4,
    FRAME_MATERIAL_SENTO_GOLDGREEN = qint64(1) << 5,
    FRAME_MATERIAL_DESIGNER_METALBLACK = qint64(1) << 6,
    FRAME_MATERIAL_DESIGNER_METALSILVER = qint64(1) << 7,
    FRAME_MATERIAL_DESIGNER_METALCOPPER = qint64(1) << 8,
    FRAME_MATERIAL_DESIGNER_METALGOLD = qint64(1) << 9,
    FRAME_MATERIAL_LANCASTER_DRIFTWOODDARK = qint64(1) << 10,
    FRAME_MATERIAL_UNIQUE_PRECIOUSSILVER = qint64(1) << 11,
    FRAME_MATERIAL_PLASTIC_BLACK = qint64(1) << 12,
    FRAME_MATERIAL_PLASTIC_WHITE = qint64(1) << 13,
    FRAME_MATERIAL_ART_BLACK = qint64(1) << 14,
    FRAME_MATERIAL_ART_GOLD = qint64(1) << 15,
    FRAME_MATERIAL_ART_SILVER = qint64(1) << 16,
    FRAME_MATERIAL_HAVANNA_BLUE = qint64(1) << 17,
    FRAME_MATERIAL_HAVANNA_CREME = qint64(1) << 18,
    FRAME_MATERIAL_HAVANNA_RED = qint64(1) << 19,
    FRAME_MATERIAL_HOME_BLACK = qint64(1) << 20,
    FRAME_MATERIAL_HOME_BLUE = qint64(1) << 21,
    FRAME_MATERIAL_HOME_GREEN = qint64(1) << 22,
    FRAME_MATERIAL_HOME_PINE = qint64(1) << 23,
    FRAME_MATERIAL_HOME_RED_BEECH = qint64(1) << 24,
    FRAME_MATERIAL_STYLE_BLUE = qint64(1) << 25,
    FRAME_MATERIAL_STYLE_BRONZE = qint64(1) << 26,
    FRAME_MATERIAL_STYLE_CREME = qint64(1) << 27,
    FRAME_MATERIAL_STYLE_GOLD = qint64(1) << 28,
    FRAME_MATERIAL_STYLE_NATURE = qint64(1) << 29,
    FRAME_MATERIAL_STYLE_SILVER_GOLD = qint64(1) << 30,
    FRAME_MATERIAL_STYLE_SILVER = qint64(1) << 31,
    FRAME_MATERIAL_STYLE_YELLOW = qint64(1) << 32,
    FRAME_MATERIAL_SHADOW_BLACK = qint64(1) << 33,
    FRAME_MATERIAL_POSTER_STRIP_WHITE_100 = qint64(1) << 34,
    FRAME_MATERIAL_POSTER_STRIP_WHITE_200 = qint64(1) << 35,
    FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_100 = qint64(1) << 36,
    FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_200 = qint64(1) << 37,
    FRAME_MATERIAL_POSTER_STRIP_BLACK_100 = qint64(1) << 38,
    FRAME_MATERIAL_POSTER_STRIP_BLACK_200 = qint64(1) << 39,
    FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_100 = qint64(1) << 40,
    FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_200 = qint64(1) << 41,
    FRAME_MATERIAL_POSTER_STRIP_OAK_100 = qint64(1) << 42,
    FRAME_MATERIAL_POSTER_STRIP_OAK_200 = qint64(1) << 43,
    FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_100 = qint64(1) << 44,
    FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_200 = qint64(1) << 45,
    FRAME_MATERIAL_OAKLINE = qint64(1) << 46,
    FRAME_MATERIAL_OAKLINE_WIDE = qint64(1) << 47,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL1_203 = qint64(1) << 48,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL1_210 = qint64(1) << 49,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL2_297 = qint64(1) << 50,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL2_305 = qint64(1) << 51,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL3_406 = qint64(1) << 52,
    FRAME_MATERIAL_CALENDAR_STRIP_CRL3_420 = qint64(1) << 53,
    FRAME_MATERIAL_CALENDAR_WOODEN_DISPLAY_WST1 = qint64(1) << 54,
    FRAME_MATERIAL_CALENDAR_WOODEN_DISPLAY_WST1_PANO = qint64(1) << 55,
    FRAME_MATERIAL_CALENDAR_FINELINE_WALLHOLDER = qint64(1) << 56,};

// The moulding or holder of a picture frame, poster strip or calendar holder,
// as frame templates name it in their attribute "material".
class RKMODELBASE_EXPORT RkFrameMaterial : public RkEnumWrapper<RkFrameMaterialEnum>
{
public:
    RkFrameMaterial(RkFrameMaterialEnum value = FRAME_MATERIAL_REMOVE);
    // A comma list of keys; a part that is no key adds the remove value 1.
    explicit RkFrameMaterial(const QString& text);

    // The attribute "material" of a template element; absent reads as "none".
    static RkFrameMaterial fromXml(const QDomNamedNodeMap& attributes);

    bool isRemoveItem() const;
    bool isPosterStrip() const;
    bool isUpright() const;

    void fillTable(Table* table) const override;
};
