// Discount-limit lists per shipping group and price key: computed from the
// products of a group (200 prints with four levels each) and from the cache.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../RkBenchHelpers.h"
#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkDirectoryConfig.h"
#include "RkDiscountLimitCache.h"

namespace {
constexpr int theProducts = 200;

void write(const RkResourceFile& kind, const QByteArray& content)
{
    const QFileInfo info = kind.fileInfo(false, QString());
    QDir().mkpath(info.absolutePath());
    QFile file(info.absoluteFilePath());
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

void loadCatalogue()
{
    static QTemporaryDir* const folder = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        auto* dir = new QTemporaryDir;
        RkDirectoryConfig::instance()->setResourcePath(dir->path());
        QByteArray products = "<products><articles>";
        QByteArray prices = "<prices><articles>";
        for (int i = 0; i < theProducts; ++i) {
            const int id = 1000 + i;
            products += QStringLiteral("<article id='%1' name='Abzug %2' group='1' order_txt_type='PRINT_%1'>"
                                       "<type arrangement='trivial'/></article>")
                            .arg(id)
                            .arg(i)
                            .toUtf8();
            prices += QStringLiteral("<article id='%1'><base_prices>").arg(id).toUtf8();
            const int lower[] = {1, 1, 10 + i % 5, 50 + i % 7};
            for (int level = 0; level < 4; ++level)
                for (int source = 0; source < 2; ++source)
                    prices += QStringLiteral("<price input_source='0' delivery_type='%1' type='b' level='%2' "
                                             "quantity='%3' price='%4'/>")
                                  .arg(source)
                                  .arg(level)
                                  .arg(lower[level])
                                  .arg(40 - level * 5)
                                  .toUtf8();
            prices += "</base_prices></article>";
        }
        write(RkResourceFile(RESOURCE_FILE_PRODUCTS), products + "</articles></products>");
        write(RkResourceFile(RESOURCE_FILE_PRICES), prices + "</articles></prices>");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        RkAPMObjects::instance()->updateKeyAccountData();
        RkAPMDataBase::instance()->loadAllProducts();
        return dir;
    }();
    Q_UNUSED(folder);
}

QList<RkDiscountLimitListKey> keys()
{
    QList<RkDiscountLimitListKey> result;
    for (int delivery = 0; delivery < 2; ++delivery)
        for (bool all : {true, false})
            result.append(RkDiscountLimitListKey(
                RkShippingGroupId(1),
                RkAPMPriceKey(RkOrderSource(RkInputSource(InputSource_ONLINE), RkDeliveryType(RkDeliveryTypeEnum(delivery))),
                              -1, RkDiscountModel(DiscountModel_BULK)),
                all));
    return result;
}

void BM_DiscountLimitsComputed(benchmark::State& state)
{
    loadCatalogue();
    RkDiscountLimitCache* cache = RkDiscountLimitCache::instance();
    const QList<RkDiscountLimitListKey> all = keys();
    for (auto _ : state) {
        cache->clear();
        for (const RkDiscountLimitListKey& key : all)
            benchmark::DoNotOptimize(cache->discountLimits(key).size());
    }
    state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(BM_DiscountLimitsComputed)->Unit(benchmark::kMillisecond);

void BM_DiscountLimitsCached(benchmark::State& state)
{
    loadCatalogue();
    RkDiscountLimitCache* cache = RkDiscountLimitCache::instance();
    const QList<RkDiscountLimitListKey> all = keys();
    for (const RkDiscountLimitListKey& key : all)
        cache->discountLimits(key);
    for (auto _ : state)
        for (const RkDiscountLimitListKey& key : all)
            benchmark::DoNotOptimize(cache->discountLimits(key).size());
    state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(BM_DiscountLimitsCached);
} // namespace
