// The product vocabulary and the product-type registry under load: loading
// 300 descriptions, asking the checkers for 300 products, decoding keys and
// building product types on several threads.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../RkBenchHelpers.h"
#include "RkArticleClass.h"
#include "RkPageType.h"
#include "RkProductChecker.h"
#include "RkProductCheckerRegistry.h"
#include "RkProductTypeConfigRegistryAbstract.h"

namespace {

class FolderRegistry : public RkProductTypeConfigRegistryAbstract
{
public:
    explicit FolderRegistry(const QString& folder) : myFolder(folder) { load(); }
    QList<QDir> supervisedDirs() const override { return {myFolder}; }

private:
    QDir myFolder;
};

// A folder of 300 product descriptions of the usual size and shape.
const QString& descriptionFolder()
{
    static QTemporaryDir* const folder = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        auto* dir = new QTemporaryDir;
        for (int i = 0; i < 300; ++i) {
            QFile file(dir->filePath(QStringLiteral("product%1.xml").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral(
                           "<products><product name='ALB%1' class='book' binding='HARDCOVER' safetymargin='30' "
                           "safetymargincover='50' spotColor='gold_foil,silver_foil' imageFXs='none'>"
                           "<pages>fullcover,spine,normalpages</pages><productionnumbering>1,2,3</productionnumbering>"
                           "<classification cm='30x20' inch='12x8' group='Leinwand'/>"
                           "<surroundings><surrounding type='BOOK' pageType='cover' hasbindingshade='true'/>"
                           "<surrounding type='CALENDAR' pageType='normal'><hole diameter='6' distanceY='4'/>"
                           "<spirals count='12' hookWidth='100' hookHeight='20'/></surrounding></surroundings>"
                           "<defaults><default pageType='normal' templates='201,1x1'/>"
                           "<default pageType='fullcover' alignment='left,right' background='300'/></defaults>"
                           "<forms><form key='alcolor' key_name='Farbe' value='red' value_name='Rot' "
                           "preselected='true'/><form key='alcolor' value='blue' value_name='Blau'/></forms>"
                           "<editorAbilities convertable='true'><assistant enabled='true'/>"
                           "<pageNamingStyle>book</pageNamingStyle><jigs><background alignable='true'>"
                           "<categories pageType='normal,spine'>Sommer,Winter</categories></background>"
                           "<clipart enabled='true'/></jigs></editorAbilities>"
                           "<barcodes><barcode position_x='10' position_y='50' width='30' height='15'/></barcodes>"
                           "</product></products>")
                           .arg(i)
                           .toUtf8());
        }
        return dir;
    }();
    static const QString path = folder->path();
    return path;
}

void BM_RegistryLoad300Descriptions(benchmark::State& state)
{
    const QString folder = descriptionFolder();
    for (auto _ : state) {
        FolderRegistry registry(folder);
        benchmark::DoNotOptimize(registry.allProducts().size());
    }
}
BENCHMARK(BM_RegistryLoad300Descriptions)->Unit(benchmark::kMillisecond);

class AcceptingChecker : public RkProductChecker
{
public:
    explicit AcceptingChecker(RkProductCheckerType kind) : myKind(kind) {}
    bool isValid(const RkProductType& type) override { return !type.toString().endsWith(QLatin1Char('7')); }
    RkProductCheckerType type() const override { return myKind; }
    bool isValidBoxStyle(const RkProductType&, const RkArticleVariants&) override { return true; }

private:
    RkProductCheckerType myKind;
};

void BM_AllAvailableProducts300x3Checkers(benchmark::State& state)
{
    static FolderRegistry registry(descriptionFolder());
    AcceptingChecker database(1);
    AcceptingChecker startScreen(2);
    RkProductCheckerRegistry* checkers = RkProductCheckerRegistry::instance();
    checkers->registerChecker(&database);
    checkers->registerChecker(&startScreen);
    checkers->registerChecker(&registry);
    for (auto _ : state)
        benchmark::DoNotOptimize(registry.allAvailableProducts().size());
    checkers->unregisterChecker(&database);
    checkers->unregisterChecker(&startScreen);
    checkers->unregisterChecker(&registry);
}
BENCHMARK(BM_AllAvailableProducts300x3Checkers)->Unit(benchmark::kMicrosecond);

const QStringList& keys()
{
    static const QStringList theKeys{QStringLiteral("normalpage"), QStringLiteral("Cover"),
                                     QStringLiteral(" spine "), QStringLiteral("normal,spine"),
                                     QStringLiteral("slipcasecover"), QStringLiteral("nonsense"),
                                     QStringLiteral("PanoramaPages"), QStringLiteral("calendercoverfront")};
    return theKeys;
}

// One million decodes in all, shared out over the threads.
void BM_EnumerationDecode(benchmark::State& state)
{
    const QStringList& texts = keys();
    RkPageType(QStringLiteral("all"));
    RkArticleClass(QStringLiteral("book"));
    qsizetype i = state.thread_index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RkPageType(texts.at(i % texts.size())).value());
        ++i;
    }
}
BENCHMARK(BM_EnumerationDecode)->Threads(1)->Iterations(1000000)->UseRealTime();
BENCHMARK(BM_EnumerationDecode)->Threads(8)->Iterations(125000)->UseRealTime();

// Product types from text: photo-book codes go through the shared regular
// expression and its lock.
void BM_ProductTypeFromText(benchmark::State& state)
{
    static const QStringList texts{QStringLiteral("ALB12_30"), QStringLiteral("ALBS35_12"), QStringLiteral("CAL29"),
                                   QStringLiteral("A4"), QStringLiteral("ALB9")};
    qsizetype i = state.thread_index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RkProductType(texts.at(i % texts.size())).calcHashValue());
        ++i;
    }
}
BENCHMARK(BM_ProductTypeFromText)->Threads(1)->UseRealTime();
BENCHMARK(BM_ProductTypeFromText)->Threads(8)->UseRealTime();

} // namespace
