#include "RkFrameMaterial.h"

#include "RkXMLParser.h"

namespace {

constexpr qint64 thePosterStrips = FRAME_MATERIAL_POSTER_STRIP_WHITE_100 | FRAME_MATERIAL_POSTER_STRIP_WHITE_200
                                   | FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_100
                                   | FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_200 | FRAME_MATERIAL_POSTER_STRIP_BLACK_100
                                   | FRAME_MATERIAL_POSTER_STRIP_BLACK_200 | FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_100
                                   | FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_200 | FRAME_MATERIAL_POSTER_STRIP_OAK_100
                                   | FRAME_MATERIAL_POSTER_STRIP_OAK_200 | FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_100
                                   | FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_200;

constexpr qint64 theUprightStrips = FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_100
                                    | FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_200
                                    | FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_100
                                    | FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_200
                                    | FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_100
                                    | FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_200;

} // namespace

RkFrameMaterial::RkFrameMaterial(RkFrameMaterialEnum value) : RkEnumWrapper(value) {}

RkFrameMaterial::RkFrameMaterial(const QString& text) : RkEnumWrapper(FRAME_MATERIAL_REMOVE)
{
    myValue = decodeCSV(text);
}

RkFrameMaterial RkFrameMaterial::fromXml(const QDomNamedNodeMap& attributes)
{
    return RkFrameMaterial(RkXMLParser::attribute(attributes, QStringLiteral("material"), QStringLiteral("none"), true));
}

bool RkFrameMaterial::isRemoveItem() const
{
    return myValue == FRAME_MATERIAL_REMOVE;
}

bool RkFrameMaterial::isPosterStrip() const
{
    return (qint64(myValue) & thePosterStrips) != 0;
}

bool RkFrameMaterial::isUpright() const
{
    return (qint64(myValue) & theUprightStrips) != 0;
}

void RkFrameMaterial::fillTable(Table* table) const
{
    table->insert(QStringLiteral("luxor_pine"), FRAME_MATERIAL_LUXOR_PINE);
    table->insert(QStringLiteral("confetti_black"), FRAME_MATERIAL_CONFETTI_BLACK);
    table->insert(QStringLiteral("confetti_white"), FRAME_MATERIAL_CONFETTI_WHITE);
    table->insert(QStringLiteral("natura_walnut"), FRAME_MATERIAL_NATURA_WALNUT);
    table->insert(QStringLiteral("sento_goldgreen"), FRAME_MATERIAL_SENTO_GOLDGREEN);
    table->insert(QStringLiteral("designer_metalblack"), FRAME_MATERIAL_DESIGNER_METALBLACK);
    table->insert(QStringLiteral("designer_metalsilver"), FRAME_MATERIAL_DESIGNER_METALSILVER);
    table->insert(QStringLiteral("designer_metalcopper"), FRAME_MATERIAL_DESIGNER_METALCOPPER);
    table->insert(QStringLiteral("designer_metalgold"), FRAME_MATERIAL_DESIGNER_METALGOLD);
    table->insert(QStringLiteral("lancaster_driftwooddark"), FRAME_MATERIAL_LANCASTER_DRIFTWOODDARK);
    table->insert(QStringLiteral("unique_precioussilver"), FRAME_MATERIAL_UNIQUE_PRECIOUSSILVER);
    table->insert(QStringLiteral("plastic_black"), FRAME_MATERIAL_PLASTIC_BLACK);
    table->insert(QStringLiteral("plastic_white"), FRAME_MATERIAL_PLASTIC_WHITE);
    table->insert(QStringLiteral("oakline"), FRAME_MATERIAL_OAKLINE);
    table->insert(QStringLiteral("oakline_wide"), FRAME_MATERIAL_OAKLINE_WIDE);
    table->insert(QStringLiteral("art_black"), FRAME_MATERIAL_ART_BLACK);
    table->insert(QStringLiteral("art_gold"), FRAME_MATERIAL_ART_GOLD);
    table->insert(QStringLiteral("art_silver"), FRAME_MATERIAL_ART_SILVER);
    table->insert(QStringLiteral("havanna_blue"), FRAME_MATERIAL_HAVANNA_BLUE);
    table->insert(QStringLiteral("havanna_creme"), FRAME_MATERIAL_HAVANNA_CREME);
    table->insert(QStringLiteral("havanna_red"), FRAME_MATERIAL_HAVANNA_RED);
    table->insert(QStringLiteral("home_black"), FRAME_MATERIAL_HOME_BLACK);
    table->insert(QStringLiteral("home_blue"), FRAME_MATERIAL_HOME_BLUE);
    table->insert(QStringLiteral("home_green"), FRAME_MATERIAL_HOME_GREEN);
    table->insert(QStringLiteral("home_pine"), FRAME_MATERIAL_HOME_PINE);
    table->insert(QStringLiteral("home_red_beech"), FRAME_MATERIAL_HOME_RED_BEECH);
    table->insert(QStringLiteral("style_blue"), FRAME_MATERIAL_STYLE_BLUE);
    table->insert(QStringLiteral("style_bronze"), FRAME_MATERIAL_STYLE_BRONZE);
    table->insert(QStringLiteral("style_creme"), FRAME_MATERIAL_STYLE_CREME);
    table->insert(QStringLiteral("style_gold"), FRAME_MATERIAL_STYLE_GOLD);
    table->insert(QStringLiteral("style_nature"), FRAME_MATERIAL_STYLE_NATURE);
    table->insert(QStringLiteral("style_silver_gold"), FRAME_MATERIAL_STYLE_SILVER_GOLD);
    table->insert(QStringLiteral("style_silver"), FRAME_MATERIAL_STYLE_SILVER);
    table->insert(QStringLiteral("style_yellow"), FRAME_MATERIAL_STYLE_YELLOW);
    table->insert(QStringLiteral("shadow_black"), FRAME_MATERIAL_SHADOW_BLACK);
    table->insert(QStringLiteral("poster_strip_white_100"), FRAME_MATERIAL_POSTER_STRIP_WHITE_100);
    table->insert(QStringLiteral("poster_strip_white_200"), FRAME_MATERIAL_POSTER_STRIP_WHITE_200);
    table->insert(QStringLiteral("poster_strip_white_upright_100"), FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_100);
    table->insert(QStringLiteral("poster_strip_white_upright_200"), FRAME_MATERIAL_POSTER_STRIP_WHITE_UPRIGHT_200);
    table->insert(QStringLiteral("poster_strip_black_100"), FRAME_MATERIAL_POSTER_STRIP_BLACK_100);
    table->insert(QStringLiteral("poster_strip_black_200"), FRAME_MATERIAL_POSTER_STRIP_BLACK_200);
    table->insert(QStringLiteral("poster_strip_black_upright_100"), FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_100);
    table->insert(QStringLiteral("poster_strip_black_upright_200"), FRAME_MATERIAL_POSTER_STRIP_BLACK_UPRIGHT_200);
    table->insert(QStringLiteral("poster_strip_oak_100"), FRAME_MATERIAL_POSTER_STRIP_OAK_100);
    table->insert(QStringLiteral("poster_strip_oak_200"), FRAME_MATERIAL_POSTER_STRIP_OAK_200);
    table->insert(QStringLiteral("poster_strip_oak_upright_100"), FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_100);
    table->insert(QStringLiteral("poster_strip_oak_upright_200"), FRAME_MATERIAL_POSTER_STRIP_OAK_UPRIGHT_200);
    table->insert(QStringLiteral("calendar_strip_crl1_203"), FRAME_MATERIAL_CALENDAR_STRIP_CRL1_203);
    table->insert(QStringLiteral("calendar_strip_crl1_210"), FRAME_MATERIAL_CALENDAR_STRIP_CRL1_210);
    table->insert(QStringLiteral("calendar_strip_crl2_297"), FRAME_MATERIAL_CALENDAR_STRIP_CRL2_297);
    table->insert(QStringLiteral("calendar_strip_crl2_305"), FRAME_MATERIAL_CALENDAR_STRIP_CRL2_305);
    table->insert(QStringLiteral("calendar_strip_crl3_406"), FRAME_MATERIAL_CALENDAR_STRIP_CRL3_406);
    table->insert(QStringLiteral("calendar_strip_crl3_420"), FRAME_MATERIAL_CALENDAR_STRIP_CRL3_420);
    table->insert(QStringLiteral("calendar_wooden_display_wst1"), FRAME_MATERIAL_CALENDAR_WOODEN_DISPLAY_WST1);
    table->insert(QStringLiteral("calendar_wooden_display_wst1_pano"), FRAME_MATERIAL_CALENDAR_WOODEN_DISPLAY_WST1_PANO);
    table->insert(QStringLiteral("calendar_fineline_wallholder"), FRAME_MATERIAL_CALENDAR_FINELINE_WALLHOLDER);    table->myDefaultEnum = FRAME_MATERIAL_REMOVE;
}
