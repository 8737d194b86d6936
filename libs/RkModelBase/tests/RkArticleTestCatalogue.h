#pragma once

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkAPMShippingGroupManager.h"
#include "RkArticle.h"
#include "RkDirectoryConfig.h"
#include "RkProductTypeConfigRegistry.h"
#include "RkResourceFile.h"

// The partner catalogue of the price library's fixture with sizes for the
// photo book, plus product-type descriptions for the book, the print and
// the slipcase; loaded into the article database and the product-type
// registry while it lives.
class RkArticleTestCatalogue
{
public:
    RkArticleTestCatalogue()
    {
        if (!myFixture.isValid())
            return;
        QByteArray products = RkAPMCatalogueFixture::products();
        // The photo book: A4 pages (210 x 297 mm).
        products.replace("<type arrangement=\"photobook\"/>",
                         "<type arrangement=\"photobook\"/><composition units=\"mm\"><page width=\"210\" "
                         "height=\"297\"/></composition>");
        products.replace("</add_ons>", extraAddOns() + "</add_ons>");
        products.replace("</articles>", extraArticles() + "</articles>");
        // A print of 1 to 5 pages and a slipcase of 2 to 10 pages.
        products.replace("order_txt_type=\"PRINT_10x15\"", "order_txt_type=\"PRINT_10x15\" pages=\"1\" max_pages=\"5\"");
        products.replace("order_txt_type=\"SLIPCASE_A4\"",
                         "order_txt_type=\"SLIPCASE_A4\" pages=\"2\" max_pages=\"10\" page_step=\"2\"");
        if (!myFixture.write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products))
            return;
        QByteArray prices = RkAPMCatalogueFixture::prices();
        prices.replace("</add_ons>", extraAddOnPrices() + "</add_ons>");
        if (!myFixture.write(RkResourceFile(RESOURCE_FILE_PRICES), prices))
            return;
        const QDir folder = RkDirectoryConfig::instance()->productsDir(false);
        if (!QDir().mkpath(folder.path()))
            return;
        myValid = writeDescription(folder, "book.xml", "name='BOOK_A4' class='book' binding='HARDCOVER'",
                                   "<pages>fullcover,spine,normalpages</pages>")
                  && writeDescription(folder, "print.xml", "name='PRINT_10x15' class='foto' binding='PRINT'", "")
                  && writeDescription(folder, "slipcase.xml", "name='SLIPCASE_A4' class='slipcase' binding='GIFT'", "")
                  && writeDescription(folder, "card50.xml", "name='CARD_50' class='card' binding='GIFT'", "")
                  && writeDescription(folder, "card10.xml", "name='CARD_10' class='card' binding='GIFT'", "")
                  && writeDescription(folder, "box.xml", "name='PB63' class='picture_box' binding='GIFT'", "");
        RkAPMObjects::instance()->updateKeyAccountData();
        RkAPMDataBase::instance()->loadAllProducts();
        RkProductTypeConfigRegistry::instance()->load();
        // The partner ships both groups of the catalogue, so its articles are orderable.
        QDomDocument groups;
        groups.setContent(QStringLiteral("<groups><group id='1' name='Abzuege'/><group id='2' name='Buecher'/></groups>"));
        RkAPMShippingGroupManager::instance()->update(groups.documentElement());
    }

    bool isValid() const { return myValid; }
    const RkAPMCatalogueFixture& fixture() const { return myFixture; }

    // Two video add-ons of the book (the cheaper one second), two frame strips
    // (the dearer one first) and an add-on without a price.
    static QByteArray extraAddOns()
    {
        return R"(
  <add_on id="2101" name="Video 2 Jahre" editor_name="Video 2 Jahre" group="2" order_txt_type="VIDEO2" price_class="VID2">
   <order_txt_lines head="[VIDEO]"><line>TYPE=VIDEO2</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/></linked_articles>
  </add_on>
  <add_on id="2102" name="Video 1 Jahr" editor_name="Video 1 Jahr" group="2" order_txt_type="VIDEO1" price_class="VID1">
   <order_txt_lines head="[VIDEO]"><line>TYPE=VIDEO1</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/></linked_articles>
  </add_on>
  <add_on id="2201" name="Leiste Eiche" editor_name="Leiste Eiche" group="2" order_txt_type="FRM1" price_class="FRM1">
   <order_txt_lines head="[FRAME]"><line>TYPE=FRM1</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/></linked_articles>
  </add_on>
  <add_on id="2202" name="Leiste Nuss" editor_name="Leiste Nuss" group="2" order_txt_type="FRM2" price_class="FRM2">
   <order_txt_lines head="[FRAME]"><line>TYPE=FRM2</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/></linked_articles>
  </add_on>
  <add_on id="2103" name="Ohne Preis" editor_name="Ohne Preis" group="2" order_txt_type="NOPRICE" price_class="NOPRICE">
   <order_txt_lines head="[MISC]"><line>TYPE=NOPRICE</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/></linked_articles>
  </add_on>
)";
    }

    // Cards of 50 and 10 pieces and a picture box of 20 pages.
    static QByteArray extraArticles()
    {
        return R"(
  <article id="1010" name="50 Karten" editor_name="50 Karten" group="2" order_txt_type="CARD_50" pieces="50"><type arrangement="card"/></article>
  <article id="1011" name="10 Karten" editor_name="10 Karten" group="2" order_txt_type="CARD_10" pieces="10"><type arrangement="card"/></article>
  <article id="1012" name="Fotobox" editor_name="Fotobox" group="2" order_txt_type="PB63" pages="20" max_pages="20"><type arrangement="gift"/></article>
)";
    }

    static QByteArray extraAddOnPrices()
    {
        return R"(
  <add_on id="2101"><base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="1500"/></base_prices></add_on>
  <add_on id="2102"><base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="900"/></base_prices></add_on>
  <add_on id="2201"><base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="1200"/></base_prices></add_on>
  <add_on id="2202"><base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="700"/></base_prices></add_on>
)";
    }

private:
    static bool writeDescription(const QDir& folder, const char* file, const char* attributes, const char* children)
    {
        QFile out(folder.filePath(QString::fromLatin1(file)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        out.write(QStringLiteral("<products><product %1>%2</product></products>")
                      .arg(QString::fromLatin1(attributes), QString::fromLatin1(children))
                      .toUtf8());
        return true;
    }

    RkAPMCatalogueFixture myFixture;
    bool myValid = false;
};

// An article of the catalogue by its number.
inline RkArticle article(int id)
{
    return RkArticle::createFromArticleId(RkArticleId(id));
}
