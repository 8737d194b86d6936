// The local bill of a 50-line cart (goal: at most 5 ms), beside the plain sum
// of the same lines' prices that the bill's positions are built from.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../RkBenchHelpers.h"
#include "RkAPMBill.h"
#include "RkAPMCatalogueFixture.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"

namespace {
constexpr int theLines = 50;
constexpr int theFirstArticle = 5001;

// 50 photo books of shipping group 2, each with a price scale of three
// quantities, and the group's transfer article.
QByteArray products()
{
    QByteArray xml = "<products><articles>";
    for (int i = 0; i < theLines; ++i)
        xml += QStringLiteral("<article id='%1' name='Buch %1' editor_name='Buch %1' group='2' order_txt_type='B%1' "
                              "price_class='B%1'><type arrangement='photobook'/>"
                              "<order_txt_lines head='[BOOK]'><line>TYPE=B%1</line></order_txt_lines></article>")
                   .arg(theFirstArticle + i)
                   .toUtf8();
    xml += "</articles><transfers><transfer id='9002' name='Versand' group='2' model_id='1'/></transfers></products>";
    return xml;
}

QByteArray prices()
{
    QByteArray xml = "<prices><articles>";
    for (int i = 0; i < theLines; ++i)
        xml += QStringLiteral("<article id='%1'><base_prices>"
                              "<price input_source='0' delivery_type='1' type='b' level='1' quantity='1' price='%2'/>"
                              "<price input_source='0' delivery_type='1' type='b' level='2' quantity='3' price='%3'/>"
                              "<price input_source='0' delivery_type='1' type='b' level='3' quantity='10' price='%4'/>"
                              "</base_prices></article>")
                   .arg(theFirstArticle + i)
                   .arg(2000 + i)
                   .arg(1900 + i)
                   .arg(1800 + i)
                   .toUtf8();
    xml += "</articles><transfers><transfer id='9002' model_id='1'><base_prices>"
           "<price input_source='0' delivery_type='1' level='0' quantity='1' price='495'/>"
           "</base_prices></transfer></transfers></prices>";
    return xml;
}

// Writes the catalogue once and loads it into the database.
void loadCatalogue()
{
    static const bool theLoaded = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        static RkAPMCatalogueFixture* const theCatalogue = new RkAPMCatalogueFixture;
        if (!theCatalogue->isValid() || !theCatalogue->write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products())
            || !theCatalogue->write(RkResourceFile(RESOURCE_FILE_PRICES), prices()))
            return false;
        RkAPMObjects::instance()->updateKeyAccountData();
        RkAPMDataBase::instance()->loadAllProducts();
        return true;
    }();
    if (!theLoaded)
        std::abort();
}

// One to four of each book: every price level is used.
RkAPMOrderStatistic cart()
{
    RkAPMOrderStatistic statistic;
    for (int i = 0; i < theLines; ++i)
        statistic.add(RkArticleId(theFirstArticle + i), 1 + i % 4 * 3);
    return statistic;
}

RkAPMStatus mailOrder()
{
    RkAPMStatus status;
    status.setOrderSource(RkOrderSource(RkInputSource(InputSource_ONLINE), RkDeliveryType(DeliveryType_MAIL_ORDER)));
    return status;
}

void BM_BillFor50Lines(benchmark::State& state)
{
    loadCatalogue();
    const RkAPMOrderStatistic statistic = cart();
    const RkAPMStatus status = mailOrder();
    for (auto _ : state) {
        const RkAPMBill bill(RkShippingGroupId(2), status, RkExpressType(ExpressableType_STANDARD), statistic);
        benchmark::DoNotOptimize(bill.totalFinalCost().amount());
    }
    const RkAPMBill check(RkShippingGroupId(2), status, RkExpressType(ExpressableType_STANDARD), statistic);
    if (!check.isValid())
        state.SkipWithError("the bill of the benchmark cart is not valid");
}
BENCHMARK(BM_BillFor50Lines)->Unit(benchmark::kMicrosecond);

// The same 50 lines priced one by one, without bill positions or fees.
void BM_BillFor50LinesBaseline(benchmark::State& state)
{
    loadCatalogue();
    const RkAPMOrderStatistic statistic = cart();
    const RkAPMPriceKey key = mailOrder().priceKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(statistic.totalPrice(key).amount());
}
BENCHMARK(BM_BillFor50LinesBaseline)->Unit(benchmark::kMicrosecond);
} // namespace
