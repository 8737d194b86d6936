#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "RkXMLBuilder.h"

// The safe save of a project-sized document (about 2 MB) against the plain way of
// writing the same document durably: Qt's own serialisation into a QSaveFile, which
// also syncs the file before it replaces the target. The safe save does more (sorted
// attributes, read-back check, backup, synced folder); the pair shows what that costs.

namespace {
QDomDocument projectDocument()
{
    QDomDocument document;
    RkXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = RkXMLBuilder::buildRootElement(document, QStringLiteral("vebo:project"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("7.1"));
    for (int page = 0; page < 120; ++page) {
        QDomElement pageElement = RkXMLBuilder::buildDomElement(root, QStringLiteral("page"), QStringLiteral("number"),
                                                                QString::number(page));
        for (int i = 0; i < 60; ++i) {
            QDomElement frame = RkXMLBuilder::buildDomElement(pageElement, QStringLiteral("frame"));
            RkXMLBuilder::addRect(frame, QRectF(i * 3.5, page * 1.25, 120.5 + i, 80.25));
            RkXMLBuilder::addAttribute(frame, QStringLiteral("rotation"), i % 4 * 90);
            RkXMLBuilder::addAttribute(frame, QStringLiteral("id"), QStringLiteral("frame-%1-%2").arg(page).arg(i));
            RkXMLBuilder::addAttribute(frame, QStringLiteral("colour"), QColor(i * 4, 20, 200 - i));
            RkXMLBuilder::addAttribute(frame, QStringLiteral("locked"), i % 3 == 0);
            RkXMLBuilder::buildDomElement(frame, QStringLiteral("title"),
                                          QStringLiteral("Sommer & Sonne <%1> \"am See\"").arg(i));
        }
    }
    return document;
}

struct SaveFixture {
    QTemporaryDir dir;
    QDomDocument document = projectDocument();
    QString path = dir.filePath(QStringLiteral("project.xml"));
};

SaveFixture& fixture()
{
    static SaveFixture theFixture;
    return theFixture;
}
} // namespace

// The whole safe save of the document over its previous version.
static void BM_SafeSave(benchmark::State& state)
{
    SaveFixture& f = fixture();
    const QFileInfo target(f.path);
    RkXMLBuilder::saveUTF8(f.document, target);
    for (auto _ : state) {
        if (!RkXMLBuilder::saveUTF8(f.document, target))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(f.path).size());
}
BENCHMARK(BM_SafeSave)->Unit(benchmark::kMillisecond);

// Qt's serialisation of the same document written through QSaveFile.
static void BM_SafeSaveBaseline(benchmark::State& state)
{
    SaveFixture& f = fixture();
    for (auto _ : state) {
        const QByteArray bytes = f.document.toByteArray(4);
        QSaveFile file(f.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(f.path).size());
}
BENCHMARK(BM_SafeSaveBaseline)->Unit(benchmark::kMillisecond);

// The canonical writing alone, against Qt's serialisation alone.
static void BM_CanonicalText(benchmark::State& state)
{
    SaveFixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(RkXMLBuilder::toString(f.document, 4));
}
BENCHMARK(BM_CanonicalText)->Unit(benchmark::kMillisecond);

static void BM_CanonicalTextBaseline(benchmark::State& state)
{
    SaveFixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.document.toString(4));
}
BENCHMARK(BM_CanonicalTextBaseline)->Unit(benchmark::kMillisecond);
