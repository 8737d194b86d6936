#include <benchmark/benchmark.h>

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <memory>

#include "RkBenchHelpers.h"
#include "RkCalendariumContentConfig.h"
#include "RkCalendariumContentKey.h"
#include "RkCalendariumHolidayConfig.h"
#include "RkProjectIdentifier.h"
#include "RkSVGComposition.h"
#include "RkSVGImage.h"
#include "RkSVGImageRendererCache.h"

// A calendar page made into a renderer through the renderer cache (document cache,
// compiler with the calendar content, holiday markers of the day cells) against
// QSvgRenderer loading the raw page file, the floor of any SVG drawing.

namespace {
using RkBenchHelpers::ensureApplication;

// A month page: six weeks of day cells, each a group with a frame, the day number
// and a holiday line, some of them holidays; headings and a picture frame.
QByteArray calendarPage()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:vebo=\"http://zepworks/vebo\" "
                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"2100\" height=\"2970\">"
                     "<metadata><vebo:refinement minWidth=\"20\" maxWidth=\"2100\" maxHeight=\"2970\"/></metadata>"
                     "<g id=\"picture\"><rect x=\"100\" y=\"100\" width=\"1900\" height=\"1400\" fill=\"#dddddd\"/></g>"
                     "<g id=\"heading\"><text vebo:cal=\"month_name\" x=\"100\" y=\"1600\" font-size=\"80\">März</text>"
                     "<text vebo:cal=\"year\" x=\"1800\" y=\"1600\" font-size=\"80\">2026</text></g>";
    for (int weekday = 0; weekday < 7; ++weekday)
        svg += QStringLiteral("<text vebo:cal=\"weekday%1\" x=\"%2\" y=\"1700\" font-size=\"30\">Mo</text>")
                   .arg(weekday)
                   .arg(100 + weekday * 270)
                   .toUtf8();
    for (int cell = 0; cell < 42; ++cell) {
        const int x = 100 + cell % 7 * 270;
        const int y = 1750 + cell / 7 * 200;
        const bool holiday = cell % 9 == 4;
        svg += QStringLiteral("<g id=\"Day_2026-03-%1\" class=\"day\">"
                              "<rect x=\"%2\" y=\"%3\" width=\"250\" height=\"180\" fill=\"#ffffff\" stroke=\"#000000\"/>"
                              "<text vebo:cal=\"day%4\" x=\"%5\" y=\"%6\" font-size=\"60\">%7</text>"
                              "<text vebo:cal=\"day%4%8\" x=\"%5\" y=\"%9\" font-size=\"20\">Feiertag</text>"
                              "<line x1=\"%2\" y1=\"%9\" x2=\"%10\" y2=\"%9\" stroke=\"#888888\"/></g>")
                   .arg(cell + 1, 2, 10, QLatin1Char('0'))
                   .arg(x)
                   .arg(y)
                   .arg(cell, 2, 10, QLatin1Char('0'))
                   .arg(x + 10)
                   .arg(y + 70)
                   .arg(cell % 31 + 1)
                   .arg(holiday ? QStringLiteral("_holiday") : QString())
                   .arg(y + 160)
                   .arg(x + 250)
                   .toUtf8();
    }
    svg += "</svg>";
    return svg;
}

struct CalendarFixture {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<RkSVGImage> image;
    std::unique_ptr<RkSVGComposition> composition;
    CalendarFixture()
    {
        path = dir.filePath(QStringLiteral("page.svg"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(calendarPage());
        file.close();
        image = std::make_unique<RkSVGImage>(QFileInfo(path), RkCssSheetTitleIdMap(), QMap<QString, QString>(), false,
                                             false);
        composition = std::make_unique<RkSVGComposition>(image.get(), QStringLiteral("a.css"));
        composition->setContent(RkCalendariumContentKey(
            RkCalendariumContentConfig(QDate(2026, 3, 1), RkCalendariumHolidayConfig()), RkProjectIdentifier("p1")));
    }
};

CalendarFixture& calendar()
{
    static CalendarFixture theFixture;
    return theFixture;
}
} // namespace

// The page's renderer made anew through the cache: the template itself is in the
// document cache already, as when a page is drawn again after a change.
static void BM_CalendarPageRenderer(benchmark::State& state)
{
    ensureApplication();
    CalendarFixture& page = calendar();
    RkSVGImageRendererCache* cache = RkSVGImageRendererCache::instance();
    cache->getRenderer(*page.composition);
    for (auto _ : state) {
        cache->invalidate(*page.composition);
        if (!cache->getRenderer(*page.composition)->isValid())
            state.SkipWithError("no renderer");
    }
    cache->clearCache();
}
BENCHMARK(BM_CalendarPageRenderer)->Unit(benchmark::kMicrosecond);

static void BM_CalendarPageRendererBaseline(benchmark::State& state)
{
    ensureApplication();
    CalendarFixture& page = calendar();
    for (auto _ : state) {
        QSvgRenderer renderer(page.path);
        if (!renderer.isValid())
            state.SkipWithError("no renderer");
    }
}
BENCHMARK(BM_CalendarPageRendererBaseline)->Unit(benchmark::kMicrosecond);
