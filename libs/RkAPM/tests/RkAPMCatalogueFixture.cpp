#include "RkAPMCatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "RkDirectoryConfig.h"

namespace {
// Shipping groups: 1 prints, 2 books with the page package, the slipcase and
// the frame with its passe-partout. Fees: one transfer article per group, an
// express fee for group 2, a payment fee and a shipment-method fee. Article
// 1005 has no class and is no valid definition.
const char* const theProducts = R"(<products>
 <articles>
  <article id="1001" name="Fotobuch A4" editor_name="Fotobuch A4" group="2" order_txt_type="BOOK_A4" price_class="BOOK1" pages="24" max_pages="120" page_step="2">
   <type arrangement="photobook"/>
   <order_txt_lines head="[BOOK]"><line>TYPE=BOOK_A4</line><line>BORDER=0</line></order_txt_lines>
   <required_add_ons><required_add_on id="2001" group="pagePackage_addOn"/></required_add_ons>
  </article>
  <article id="1002" name="Abzug 10x15" editor_name="Abzug 10x15" group="1" order_txt_type="PRINT_10x15">
   <type arrangement="trivial"/>
   <order_txt_lines head="[PRINT]"><line>TYPE=PRINT_10x15</line><line>BORDER=1</line></order_txt_lines>
  </article>
  <article id="1003" name="Rahmen 30x40" editor_name="Rahmen 30x40" group="2" order_txt_type="FRAME_30x40">
   <type arrangement="gift" cover="wood"/>
   <further_conditions>
    <further_condition condition="passepartoutRequiredForGlass"/>
    <further_condition condition=" WALLHOLDERANDFRAMENOTALLOWED , unknown"/>
   </further_conditions>
  </article>
  <article id="1004" name="Schuber A4" editor_name="Schuber A4" group="2" order_txt_type="SLIPCASE_A4">
   <type arrangement="gift"/>
   <order_txt_lines head="[GIFT]"><line>TYPE=SLIPCASE</line></order_txt_lines>
  </article>
  <article id="1005" name="Ohne Klasse" group="2" order_txt_type="NONE"/>
 </articles>
 <add_ons>
  <add_on id="2001" name="Zusatzseiten" editor_name="Zusatzseiten" group="2" order_txt_type="PAGES_A4" price_class="PP1">
   <order_txt_lines head="[PAGES]"><line>TYPE=PAGES_A4</line></order_txt_lines>
   <linked_articles><linked_article id="1001"/><linked_article id="0"/></linked_articles>
  </add_on>
  <add_on id="2003" name="Passepartout" editor_name="Passepartout" group="2" order_txt_type="PAS_30x40" price_class="PAS1">
   <order_txt_lines head="[FRAME]"><line>TYPE=PAS</line></order_txt_lines>
   <linked_articles><linked_article id="1003"/></linked_articles>
  </add_on>
 </add_ons>
 <transfers>
  <transfer id="9001" name="Versand Abzuege" group="1" model_id="1"/>
  <transfer id="9002" name="Versand Buecher" group="2" model_id="1"/>
 </transfers>
 <express_fees><express_fee id="9101" name="Expressversand" group="2" express_id="3"/></express_fees>
 <pay_method_fees><pay_method_fee id="9201" name="Nachnahme" group="2" pay_method_id="4"/></pay_method_fees>
 <shipment_method_fees><shipment_method_fee id="9301" name="Paketstation" group="2" shipment_method_id="2"/></shipment_method_fees>
</products>
)";

// Online mail order (0_1) throughout; the book also for the shop (0_0).
const char* const thePrices = R"(<prices>
 <articles>
  <article id="1001">
   <base_prices>
    <price input_source="0" delivery_type="1" type="b" level="1" quantity="1" price="2999"/>
    <price input_source="0" delivery_type="1" type="b" level="2" quantity="5" price="2799"/>
    <price input_source="0" delivery_type="0" type="b" level="0" quantity="1" price="2899"/>
   </base_prices>
  </article>
  <article id="1002">
   <base_prices>
    <price input_source="0" delivery_type="1" type="b" level="1" quantity="1" price="30"/>
    <price input_source="0" delivery_type="1" type="b" level="2" quantity="10" price="25"/>
    <price input_source="0" delivery_type="1" type="b" level="3" quantity="50" price="20"/>
   </base_prices>
   <discount_prices>
    <price input_source="0" delivery_type="1" type="b" level="2" quantity="10" price="24"/>
   </discount_prices>
  </article>
  <article id="1003">
   <base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="4999"/></base_prices>
  </article>
  <article id="1004">
   <base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="1495"/></base_prices>
  </article>
 </articles>
 <add_ons>
  <add_on id="2001">
   <base_prices>
    <price input_source="0" delivery_type="1" type="I" level="0" quantity="1" price="100"/>
    <price input_source="0" delivery_type="1" type="I" level="1" quantity="1" price="90"/>
   </base_prices>
  </add_on>
  <add_on id="2003"><base_prices><price input_source="0" delivery_type="1" type="b" level="0" price="900"/></base_prices></add_on>
 </add_ons>
 <transfers>
  <transfer id="9001" model_id="1">
   <base_prices>
    <price input_source="0" delivery_type="1" level="0" quantity="1" price="295"/>
    <price input_source="0" delivery_type="1" type="z" level="1" quantity="2000" price="0"/>
   </base_prices>
  </transfer>
  <transfer id="9002" model_id="1">
   <base_prices>
    <price input_source="0" delivery_type="1" level="0" quantity="1" price="495"/>
    <price input_source="0" delivery_type="1" level="1" quantity="1" price="495"/>
    <price input_source="0" delivery_type="1" level="2" quantity="3" price="0"/>
   </base_prices>
  </transfer>
 </transfers>
 <express_fees>
  <express_fee id="9101"><base_prices><price input_source="0" delivery_type="1" level="0" price="990"/></base_prices></express_fee>
 </express_fees>
 <pay_method_fees>
  <pay_method_fee id="9201"><base_prices><price input_source="0" delivery_type="1" level="0" price="600"/></base_prices></pay_method_fee>
 </pay_method_fees>
 <shipment_method_fees>
  <shipment_method_fee id="9301"><base_prices><price input_source="0" delivery_type="1" level="0" price="0"/></base_prices></shipment_method_fee>
 </shipment_method_fees>
</prices>
)";

const char* const theDeliveryTimes = R"(<deliverytimes>
 <articles>
  <article id="1001">
   <delivery_times>
    <delivery_time days="5-7" delivery_type="1" express="0"/>
    <delivery_time days="2-3" delivery_type="1" express="3"/>
    <delivery_time days="8" delivery_type="0" express="0"/>
   </delivery_times>
  </article>
  <article id="1002">
   <delivery_times>
    <delivery_time days="3" delivery_type="1" express="0"/>
    <delivery_time days="1" delivery_type="1" express="7"/>
   </delivery_times>
  </article>
  <article id="1003"><delivery_times/></article>
 </articles>
 <add_ons>
  <add_on id="2001"><delivery_times><delivery_time days="5-7" delivery_type="1" express="0"/></delivery_times></add_on>
 </add_ons>
 <transfers>
  <transfer id="9001"><delivery_times><delivery_time days="1" delivery_type="1" express="0"/></delivery_times></transfer>
 </transfers>
</deliverytimes>
)";

const char* const theCurrencies = R"(<currencies>
 <currency isocode="EUR"><name>Euro</name><symbol>€</symbol><symbolHTML>&amp;euro;</symbolHTML></currency>
 <currency isocode="CHF"><name>Franken</name><symbol>CHF</symbol><symbolinfront>true</symbolinfront><decimalsep>.</decimalsep></currency>
</currencies>
)";
} // namespace

RkAPMCatalogueFixture::RkAPMCatalogueFixture()
{
    if (!myDir.isValid())
        return;
    myPreviousResources = RkDirectoryConfig::instance()->resourcePath();
    if (!RkDirectoryConfig::instance()->setResourcePath(myDir.path()))
        return;
    myValid = write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products())
        && write(RkResourceFile(RESOURCE_FILE_PRICES), prices())
        && write(RkResourceFile(RESOURCE_FILE_DELIVERYTIMES), deliveryTimes())
        && write(RkResourceFile(RESOURCE_FILE_CURRENCIES), currencies());
}

RkAPMCatalogueFixture::~RkAPMCatalogueFixture()
{
    if (!myPreviousResources.isEmpty())
        RkDirectoryConfig::instance()->setResourcePath(myPreviousResources);
}

QString RkAPMCatalogueFixture::filePath(const RkResourceFile& file)
{
    return file.fileInfo(false, QString()).absoluteFilePath();
}

bool RkAPMCatalogueFixture::write(const RkResourceFile& file, const QByteArray& content) const
{
    const QFileInfo info(filePath(file));
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile out(info.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(content) == content.size();
}

bool RkAPMCatalogueFixture::remove(const RkResourceFile& file) const
{
    return QFile::remove(filePath(file));
}

QByteArray RkAPMCatalogueFixture::products() { return QByteArray(theProducts); }
QByteArray RkAPMCatalogueFixture::prices() { return QByteArray(thePrices); }
QByteArray RkAPMCatalogueFixture::deliveryTimes() { return QByteArray(theDeliveryTimes); }
QByteArray RkAPMCatalogueFixture::currencies() { return QByteArray(theCurrencies); }
