// Text formats read from XML, the spell checker over a 2,000-word text (one
// highlight pass, one look-up of the word under the mouse), and the print
// test of a font family.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>

#include "../RkBenchHelpers.h"
#include "RkDirectoryConfig.h"
#include "RkFontConfig.h"
#include "RkFontTester.h"
#include "RkSpellCheckSyntaxHighlighter.h"
#include "RkSpellChecker.h"
#include "RkTextFormat.h"

namespace {
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

// A resource folder with a small dictionary and the print test switched on.
void prepareResources()
{
    static const bool theReady = [] {
        RkBenchHelpers::isolateHome();
        RkBenchHelpers::ensureApplication();
        static QTemporaryDir theDir;
        const QString international = theDir.filePath(QStringLiteral("international"));
        QDir().mkpath(international);
        writeFile(international + QStringLiteral("/bench.aff"), "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n");
        writeFile(international + QStringLiteral("/bench.dic"), "6\nHallo\nWelt\nSonne\nMeer\nStrand\nSand\n");
        QDir().mkpath(theDir.filePath(QStringLiteral("config")));
        writeFile(theDir.filePath(QStringLiteral("config/default.xml")),
                  "<config><hunspell enabled='true' dict='bench'/>"
                  "<fonttester testNewFonts='1' spotColorFontsFromResourceFolder='0'/></config>");
        RkDirectoryConfig::instance()->setResourcePath(theDir.path());
        return true;
    }();
    Q_UNUSED(theReady);
}

QString twoThousandWords()
{
    const QStringList words = {QStringLiteral("Hallo"), QStringLiteral("Welt"), QStringLiteral("Sonne"),
                               QStringLiteral("Mere"),  QStringLiteral("Strand"), QStringLiteral("Sand")};
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += words.at(i % words.size()) + (i % 12 == 11 ? QStringLiteral(".\n") : QStringLiteral(" "));
    return text;
}

void BM_TextFormatsFromXml(benchmark::State& state)
{
    RkBenchHelpers::ensureApplication();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("layout"));
    document.appendChild(root);
    for (int i = 0; i < 10000; ++i) {
        RkTextFormat format;
        format.setFontPointSize(8 + i % 30);
        format.setFGColor(QColor::fromRgb(i * 37 % 256, i * 11 % 256, i % 256));
        format.setAlignment(i % 2 ? Qt::AlignRight : Qt::AlignHCenter);
        format.buildXML(root, QStringLiteral("text"));
    }
    for (auto _ : state) {
        int valid = 0;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            valid += RkTextFormat(e, QString()).isValid();
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TextFormatsFromXml)->Unit(benchmark::kMillisecond);

void BM_HighlightPass(benchmark::State& state)
{
    prepareResources();
    QTextDocument document(twoThousandWords());
    RkSpellCheckSyntaxHighlighter highlighter(&document);
    for (auto _ : state)
        highlighter.rehighlight();
}
BENCHMARK(BM_HighlightPass)->Unit(benchmark::kMillisecond);

void BM_IsWrong(benchmark::State& state)
{
    prepareResources();
    QTextDocument document(twoThousandWords());
    const int position = document.characterCount() / 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(RkSpellChecker::instance()->isWrong(position, &document));
}
BENCHMARK(BM_IsWrong)->Unit(benchmark::kMillisecond);

// One family through the whole print test: layout, PDF, examination.
void BM_FontPrintTest(benchmark::State& state)
{
    prepareResources();
    for (auto _ : state)
        benchmark::DoNotOptimize(RkFontTester::instance()->checkFont(QStringLiteral("DejaVu Sans")));
}
BENCHMARK(BM_FontPrintTest)->Unit(benchmark::kMillisecond);
} // namespace
