#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <memory>
#include <vector>

#include "RkDocumentCache.h"
#include "RkDocumentCacheItem.h"

namespace {
// A small SVG document, parsed anew whenever the cache does not hold it.
class SvgItem : public RkDocumentCacheItem
{
public:
    explicit SvgItem(int number) : myNumber(number) {}
    QDomDocument document() const override
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"10\">"
                                      "<rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" fill=\"#ff0000\"/></svg>")
                           .arg(myNumber));
        return doc;
    }
    QString uniqueName() const override { return QString::number(myNumber); }
    size_t calcHashValue() const override { return size_t(myNumber) + 1; }

private:
    int myNumber;
};
} // namespace

// The working set cycles over N documents: up to the cache's 100 entries every
// request after the first round is a hit; beyond it, least-recently-used
// eviction makes every request a parse.
static void BM_DocumentCacheWorkingSet(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<std::unique_ptr<SvgItem>> items;
    for (int i = 0; i < count; ++i)
        items.push_back(std::make_unique<SvgItem>(i));
    RkDocumentCache* cache = RkDocumentCache::instance();
    cache->clearCache();
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache->document(items[next].get()));
        next = (next + 1) % count;
    }
}
BENCHMARK(BM_DocumentCacheWorkingSet)->Arg(10)->Arg(100)->Arg(101)->Arg(150);
