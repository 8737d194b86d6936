#include <QTest>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "background/BackgroundColorSuggestions.h"
#include "background/color/LABColorValue.h"
#include "background/color/RGBColorValue.h"
#include "background/internal/ColorMatcher.h"
#include "background/internal/KMeansHistogram.h"
#include "background/internal/XorWowRandom.h"
#include "background/internal/algorithm/HungarianAlgorithm.h"
#include "base/SafeOperations.h"

using namespace tessel::background;
using namespace tessel::background::data;
using namespace tessel::background::data::colorpalette;
using namespace tessel::background::internal;
using namespace tessel::background::internal::algorithm;
using tessel::vision::color::ColorModel;
using tessel::vision::internal::color::ColorValue;
using tessel::vision::internal::color::RGBColorValue;
using tessel::vision::internal::image::ColorCounts;
using tessel::vision::internal::image::Histogram;
using namespace tesseltest;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string tableFolder = std::string(TESSEL_COLOR_TABLE_DIR) + "/";

const std::vector<ColorData>& shippedTable()
{
    static const std::vector<ColorData> table = readColorTable(readFile(tableFolder + "colors.json"));
    return table;
}

ColorData entry(int32_t id, int r, int g, int b)
{
    return ColorData(id, {r, g, b}, 100, "single", 0, 0, 0);
}

tessel::vision::image::PlatformImagePtr photo(const std::vector<std::pair<uint32_t, int>>& colours)
{
    std::vector<uint32_t> pixels;
    for (const auto& [argb, count] : colours)
        pixels.insert(pixels.end(), size_t(count), argb);
    return tesselhost::makeImage(int32_t(pixels.size()), 1, pixels);
}

double bruteForce(const std::vector<std::vector<double>>& m)
{
    std::vector<int> p(m.size());
    std::iota(p.begin(), p.end(), 0);
    double best = 1e300;
    do {
        double sum = 0;
        for (size_t r = 0; r < m.size(); ++r)
            sum += m[r][size_t(p[r])];
        best = std::min(best, sum);
    } while (std::next_permutation(p.begin(), p.end()));
    return best;
}

const PaletteConstraints bright(PaletteType::HSV, 7, 0.15f, 0.75f, 0.8f, 0.95f);
const PaletteConstraints dark(PaletteType::HSV, 3, 0.0f, 0.3f, 0.0f, 0.5f);

} // namespace

class TestBackgroundColors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tesselhost::installHostTables(); }

    void serialForm()
    {
        const ColorData d(21, {54, 77, 120}, 100, "single", 0.34f, 0.38f, 219.1f);
        const ColorDataSerializer serializer;
        QVERIFY(serializer.decode(serializer.encode(d)) == d);
        QVERIFY(serializer.decode(R"({"hue":1,"saturation":0,"lightness":0,"mode":"m","max_perc":1,"colors":[1,2,3],"background":7})")
                == ColorData(7, {1, 2, 3}, 1, "m", 0, 0, 1));
        QVERIFY(failureOf([&] {
                    serializer.decode(R"({"background":7,"colors":[1,2,3],"max_perc":1,"mode":"m","lightness":0,"saturation":0})");
                }).startsWith("MissingField: Fields ['hue']"));
        QVERIFY(failureOf([&] {
                    serializer.decode(R"({"background":7,"colors":[],"max_perc":1,"mode":"m","lightness":0,"saturation":0,"hue":0,"x":1})");
                }).contains("unknown key 'x'"));
        QVERIFY(!(ColorData(1, {1}, 1, "a", 0, 0, 0) == ColorData(1, {1}, 1, "b", 0, 0, 0)));
    }

    void shippedTableHoldsItsRows()
    {
        const auto& table = shippedTable();
        QCOMPARE(table.size(), size_t(171));
        QCOMPARE(table.front().designElementId(), 201);
        QCOMPARE(table.front().colors(), (std::vector<int32_t>{255, 255, 255}));
        std::vector<int32_t> ids;
        int greys = 0;
        for (const ColorData& d : table) {
            ids.push_back(d.designElementId());
            greys += d.colors()[0] == d.colors()[1] && d.colors()[1] == d.colors()[2];
        }
        QCOMPARE(greys, 4);
        std::vector<std::string> texts;
        for (int32_t id : ids)
            texts.push_back(std::to_string(id));
        QVERIFY(std::is_sorted(texts.begin(), texts.end()));
        QCOMPARE(std::set<int32_t>(ids.begin(), ids.end()).size(), size_t(171));
        const auto navy = std::find_if(table.begin(), table.end(), [](const ColorData& d) { return d.designElementId() == 21; });
        QCOMPARE(navy->colors(), (std::vector<int32_t>{54, 77, 120}));
        QVERIFY(qAbs(navy->saturation() - 0.37931034f) < 1e-6f);
    }

    // The named list's Lab values agree with the engine's own conversion.
    void namedTableAgreesWithConversion()
    {
        std::ifstream in(tableFolder + "colors-named.tsv");
        std::string line;
        int rows = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::stringstream fields(line);
            std::string id, name, r, g, b, l, a, bb;
            std::getline(fields, id, '\t');
            std::getline(fields, name, '\t');
            fields >> r >> g >> b >> l >> a >> bb;
            const auto lab = tessel::vision::internal::color::LABColorValue::of(
                ColorValue(RGBColorValue(std::stoi(r), std::stoi(g), std::stoi(b))).convert(ColorModel::LAB));
            QVERIFY2(qAbs(lab.l() - std::stof(l)) < 0.45f && std::stof(a) - lab.a() > -0.05f
                         && std::stof(a) - lab.a() < 1.05f && std::stof(bb) - lab.b() > -0.05f
                         && std::stof(bb) - lab.b() < 1.05f,
                     line.c_str());
            ++rows;
        }
        QCOMPARE(rows, 171);
    }

    void seededShuffle()
    {
        // the same start on every run
        XorWowRandom a(KMeansHistogram::seed), b(KMeansHistogram::seed);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(a.nextInt(7), b.nextInt(7));
        XorWowRandom c(1);
        for (int i = 0; i < 1000; ++i) {
            const int v = c.nextInt(5);
            QVERIFY(v >= 0 && v < 5);
            QCOMPARE(c.nextInt(1), 0);
        }
    }

    // The assignment is optimal: against every permutation for n up to 7.
    void hungarianIsOptimal()
    {
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> cost(0, 20);
        for (int n = 1; n <= 7; ++n)
            for (int round = 0; round < 40; ++round) {
                std::vector<std::vector<double>> m(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n)));
                for (auto& row : m)
                    for (double& v : row)
                        v = round % 2 ? cost(rng) : cost(rng) * 0.37;
                const auto pairs = HungarianAlgorithm(m).findOptimalAssignment();
                double sum = 0;
                std::set<int> columns;
                for (const auto& [r, c] : pairs) {
                    QVERIFY(c >= 0);
                    columns.insert(c);
                    sum += m[size_t(r)][size_t(c)];
                }
                QCOMPARE(int(columns.size()), n);
                QVERIFY2(qAbs(sum - bruteForce(m)) < 1e-9, qPrintable(QString("n=%1 round=%2").arg(n).arg(round)));
            }
        QCOMPARE(failureOf([] { HungarianAlgorithm({{1, 2}}); }), QString("InvalidArgument: Matrix has to be a square"));
    }

    void matching()
    {
        const std::vector<ColorData> two = {entry(1, 250, 0, 0), entry(2, 0, 0, 250)};
        const ColorMatcher matcher(two);
        // seven palette colours, two design colours: two answers in palette order
        std::vector<ColorValue> palette;
        for (int i = 0; i < 7; ++i)
            palette.push_back(RGBColorValue(i * 30, 0, 255 - i * 30));
        const auto answer = matcher.match(palette, std::nullopt);
        QCOMPARE(answer.size(), size_t(2));
        QCOMPARE(answer[0].designElementId(), 2);
        QCOMPARE(answer[1].designElementId(), 1);
        // an empty white list restricts nothing; one outside the table leaves nothing
        QCOMPARE(matcher.match(palette, std::vector<int32_t>{}).size(), size_t(2));
        QVERIFY(matcher.match(palette, std::vector<int32_t>{99}).empty());
        QCOMPARE(matcher.match(palette, std::vector<int32_t>{1}).size(), size_t(1));
        QVERIFY(failureOf([] { ColorMatcher({ColorData(1, {1, 2}, 0, "", 0, 0, 0)}); }).startsWith("IndexOutOfRange"));
        // equal distances: the earlier table entry ranks first
        const ColorMatcher twins({entry(5, 10, 10, 10), entry(6, 10, 10, 10)});
        QCOMPARE(twins.match({RGBColorValue(12, 12, 12)}, std::nullopt)[0].designElementId(), 5);
    }

    void clustering()
    {
        // three colours, k 7: one iteration gives the three colours themselves
        ColorCounts counts;
        for (auto c : {RGBColorValue(200, 10, 10), RGBColorValue(10, 200, 10), RGBColorValue(10, 10, 200)})
            counts.add(c, 5);
        const auto centres = KMeansHistogram(7, 30).cluster(Histogram(counts, ColorModel::RGB));
        QCOMPARE(centres.size(), size_t(3));
        for (const auto& c : counts.entries())
            QVERIFY(std::find(centres.begin(), centres.end(), c.first) != centres.end());
        QCOMPARE(failureOf([&] { KMeansHistogram(-2, 30).cluster(Histogram(counts, ColorModel::RGB)); }),
                 QString("InvalidArgument: Requested element count -2 is less than zero."));
        QVERIFY(KMeansHistogram(3, 30).cluster(Histogram(ColorCounts(), ColorModel::RGB)).empty());
    }

    void suggestions()
    {
        const auto s = createBackgroundColorSuggestions(shippedTable());
        // no photos: nothing
        QVERIFY(s->extractPalette({}, {bright, dark}, std::nullopt).empty());
        // a pastel photo and a dark one: bright answers first, then dark ones, all distinct
        const auto pastel = photo({{0xFFF5C8C8u, 400}, {0xFFC8F0D2u, 300}, {0xFFC8D2F5u, 300}});
        const auto night = photo({{0xFF202428u, 500}, {0xFF3C3C46u, 500}});
        const auto answer = s->extractPalette({pastel, night}, {bright, dark}, std::nullopt);
        QVERIFY(answer.size() >= 4);
        std::set<int32_t> ids;
        for (const DesignColor& d : answer)
            ids.insert(d.designElementId());
        QCOMPARE(ids.size(), answer.size());
        QVERIFY(answer.front().rgb().r() > 150);
        QVERIFY(answer.back().rgb().r() < 120);
        for (const DesignColor& d : answer)
            QVERIFY(d.designElementId() != 201 && d.designElementId() != 212);
        // equal inputs give equal answers
        QVERIFY(s->extractPalette({pastel, night}, {bright, dark}, std::nullopt) == answer);
        QVERIFY(s->suggestionsAreSimilar(answer, answer));
        QVERIFY(!s->suggestionsAreSimilar(answer, {}));
        QVERIFY(s->suggestionsAreSimilar({}, answer));
        // an RGB constraint over one colour: exactly that colour's nearest design colour
        const ColorMatcher matcher(shippedTable());
        const auto one = photo({{0xFF364D78u, 10}});
        const auto navy = s->extractPalette({one}, {PaletteConstraints(PaletteType::RGB, 3, 0, 1, 0, 1)}, std::nullopt);
        QCOMPARE(navy.size(), size_t(1));
        QCOMPARE(navy[0].designElementId(), 21);
        // a negative k fails through the safe entry, stored for the host
        const auto failed = extractPaletteSafety(*s, {one}, {PaletteConstraints(PaletteType::RGB, -1, 0, 1, 0, 1)},
                                                 std::nullopt);
        QVERIFY(!failed);
        QVERIFY(tessel::internal::lastError()->find("is less than zero") != std::string::npos);
        tessel::internal::clearLastException();
        for (const auto& p : {pastel, night, one})
            p->close();
    }

    void greysMeetInThePolarPlane()
    {
        const auto s = createBackgroundColorSuggestions(shippedTable());
        const auto greys = photo({{0xFF000000u, 5}, {0xFFFFFFFFu, 5}, {0xFF808080u, 5}});
        const auto answer = s->extractPalette({greys}, {PaletteConstraints(PaletteType::HSV, 5, 0, 1, 0, 1)}, std::nullopt);
        QCOMPARE(answer.size(), size_t(1));
        greys->close();
    }
};

RK_REGISTER_TEST(TestBackgroundColors)
#include "TestBackgroundColors.moc"
