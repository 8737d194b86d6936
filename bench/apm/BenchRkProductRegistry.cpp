// Reading a catalogue of 100,000 products into the product registry, and the
// lookups by article id, product type and shipping group that every price
// query starts with.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "RkAPMDataBase.h"
#include "RkAPMObjects.h"
#include "RkDirectoryConfig.h"
#include "RkResourceFile.h"
#include "RkProductAbstract.h"
#include "RkProductRegistry.h"
#include "RkSingleton.h"

namespace {
constexpr int theProductCount = 100000;
constexpr int theGroupCount = 40;

// Articles of the print-fun and photo kinds spread over shipping groups, and
// one add-on per hundred articles linked to its neighbour.
const QDomDocument& catalogue()
{
    static const QDomDocument theDocument = [] {
        QString xml;
        xml.reserve(theProductCount * 160);
        xml += QStringLiteral("<products><articles>");
        for (int i = 0; i < theProductCount; ++i) {
            const int id = 100000 + i;
            // Single prints belong to the prints' shipping group 1.
            const bool print = (i % theGroupCount) == 0;
            xml += QStringLiteral("<article id='%1' name='Artikel %1' editor_name='Artikel %1' group='%2' "
                                  "order_txt_type='T%1'><type arrangement='%3'/></article>")
                       .arg(id)
                       .arg(1 + i % theGroupCount)
                       .arg(print ? QStringLiteral("trivial") : QStringLiteral("photobook"));
        }
        xml += QStringLiteral("</articles><add_ons>");
        for (int i = 0; i < theProductCount / 100; ++i) {
            const int id = 300000 + i;
            xml += QStringLiteral("<add_on id='%1' name='Zusatz %1' group='%2' order_txt_type='A%1' "
                                  "price_class='P%1'><order_txt_lines head='[PAGES]'/><linked_articles><linked_article id='%3'/>"
                                  "</linked_articles></add_on>")
                       .arg(id)
                       .arg(1 + i % theGroupCount)
                       .arg(100000 + i * 100);
        }
        xml += QStringLiteral("</add_ons></products>");
        QDomDocument document;
        document.setContent(xml);
        return document;
    }();
    return theDocument;
}

// The article definitions come from the partner's products file: the
// catalogue is written into a temporary resource folder and read once.
void loadDefinitions()
{
    static QTemporaryDir theDir;
    static const bool theLoaded = [] {
        RkDirectoryConfig::instance()->setResourcePath(theDir.path());
        const QFileInfo file = RkResourceFile(RESOURCE_FILE_PRODUCTS).fileInfo(false, QString());
        QDir().mkpath(file.absolutePath());
        QFile out(file.absoluteFilePath());
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(catalogue().toByteArray());
        out.close();
        RkSingleton<RkAPMObjects>::instance()->updateKeyAccountData();
        return true;
    }();
    if (!theLoaded)
        std::abort();
}
} // namespace

static void BM_ReadProducts(benchmark::State& state)
{
    loadDefinitions();
    const QDomElement root = catalogue().documentElement();
    for (auto _ : state) {
        auto registry = std::make_unique<RkProductRegistry>();
        registry->readProducts(root);
        if (registry->productList().size() != theProductCount)
            state.SkipWithError("products were not registered");
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * theProductCount);
}
BENCHMARK(BM_ReadProducts)->Unit(benchmark::kMillisecond);

static void BM_RereadProducts(benchmark::State& state)
{
    loadDefinitions();
    const QDomElement root = catalogue().documentElement();
    RkProductRegistry registry;
    registry.readProducts(root);
    for (auto _ : state) {
        registry.readProducts(root);
        benchmark::DoNotOptimize(registry.productList().size());
    }
    state.SetItemsProcessed(state.iterations() * theProductCount);
}
BENCHMARK(BM_RereadProducts)->Unit(benchmark::kMillisecond);

class RegistryFixture : public benchmark::Fixture
{
public:
    void SetUp(const benchmark::State&) override
    {
        loadDefinitions();
        if (!theRegistry) {
            theRegistry = new RkProductRegistry;
            theRegistry->readProducts(catalogue().documentElement());
        }
    }
    static RkProductRegistry* theRegistry;
};
RkProductRegistry* RegistryFixture::theRegistry = nullptr;

BENCHMARK_F(RegistryFixture, ById)(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(theRegistry->productWithArticleID(RkArticleId(100000 + (i * 7919) % theProductCount)));
        ++i;
    }
}

BENCHMARK_F(RegistryFixture, ByType)(benchmark::State& state)
{
    QList<RkProductType> types;
    for (int i = 0; i < 1024; ++i)
        types << RkProductType(QStringLiteral("T%1").arg(100000 + (i * 7919) % theProductCount));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(theRegistry->findProductAbstract(types.at(i++ & 1023)));
}

BENCHMARK_F(RegistryFixture, ByGroup)(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        const RkProductList list = theRegistry->productList(RkShippingGroupId(1 + i++ % theGroupCount));
        benchmark::DoNotOptimize(list.size());
    }
}

BENCHMARK_F(RegistryFixture, DependentProducts)(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(theRegistry->findAddOns(RkArticleId(100000 + (i++ % 1000) * 100)));
    }
}
