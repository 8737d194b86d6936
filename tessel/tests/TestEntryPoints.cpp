#include <QTest>

#include "OpenCVHostFixture.h"
#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "base/InvalidArgument.h"
#include "base/SafeOperations.h"
#include "data/media/MediaItemBuilder.h"
#include "entries/CropEntries.h"
#include "entries/CurationEntries.h"
#include "entries/DataEntries.h"
#include "entries/DistributionEntries.h"
#include "entries/OccasionEntries.h"
#include "entries/UtilityEntries.h"
#include "entries/BackgroundEntries.h"
#include "entries/VisionEntries.h"

using namespace tessel::entries;
using tessel::data::Coordinate;
using namespace tesseltest;

namespace {

class Door : public tessel::util::internal::Closeable
{
public:
    explicit Door(bool jams) : myJams(jams) {}
    void close() override
    {
        if (myJams)
            throw tessel::internal::InvalidArgument("jammed");
    }

private:
    bool myJams;
};

tessel::data::Event eventAt(std::optional<Coordinate> where)
{
    const auto item = tessel::data::MediaItemBuilder()
                          .setId(tessel::data::MediaId("e"))
                          .setTimestamp(1)
                          .setWidth(10)
                          .setHeight(10)
                          .setCoordinate(where)
                          .build();
    return tessel::data::Event(tessel::data::EventId("ev"),
                               {tessel::data::Moment(tessel::data::MomentId("m"), {item})}, true);
}

tessel::curation::CuratedMediaItemList curated(int n)
{
    tessel::curation::CuratedMediaItemList items;
    for (int i = 0; i < n; ++i)
        items.push_back(tessel_curation([i](tessel::curation::CuratedMediaItemBuilder& b) {
            b.setId(tessel::data::MediaId("c" + std::to_string(i)))
                .setTimestamp(1000 * i)
                .setWidth(40)
                .setHeight(30)
                .setMomentId(tessel::data::MomentId("m"));
        }));
    return items;
}

} // namespace

class TestEntryPoints : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void utilities()
    {
        QCOMPARE(coerceIn(5, 0, 1), 1.0f);
        QCOMPARE(coerceIn(-1, 0, 1), 0.0f);
        QCOMPARE(coerceIn(0.5f, 0, 1), 0.5f);
        QVERIFY(std::isnan(coerceIn(NAN, 0, 1)));
        QCOMPARE(hammingDistance({true, false}, {true, true}), 0.5);
        QCOMPARE(hammingDistance({true, false}, {true, true, true}), 1.0);
        QCOMPARE(hammingDistance({}, {}), 0.0);
        QCOMPARE(histogramDistance({1, 0}, {2, 0}), 0.0);
        QCOMPARE(histogramDistance({1, 0}, {0, 1}), 1.0);
        QCOMPARE(histogramDistance({0, 0}, {0, 0}), 0.0);
        QCOMPARE(histogramDistance({0, 0}, {1, 0}), 1.0);
        QCOMPARE(*median(std::vector<int64_t>{1, 2}), int64_t(1));
        QCOMPARE(*median(std::vector<double>{1, 2}), 1.5);
        QCOMPARE(*median(std::vector<double>{3, 1, 2}), 2.0);
        QVERIFY(!median(std::vector<double>{}));
        QVERIFY(!isEven(-3));
        QVERIFY(isEven(0));
        Door good(false), jammed(true);
        QVERIFY(!closeCatching(good));
        QVERIFY(closeCatching(jammed));
    }

    void dataFunctions()
    {
        QCOMPARE(smileyOrdinal(tessel::data::ImageQualitySmiley::GREEN), 3);
        QVERIFY(!isConvenience(tessel::data::ConvenienceClassification(0.6629f)));
        QVERIFY(isConvenience(tessel::data::ConvenienceClassification(0.663f)));
        QCOMPARE(distanceInKilometers(Coordinate(10, 10), Coordinate(10, 10)), 0.0);
        QVERIFY(qAbs(distanceInKilometers(Coordinate(0, 0), Coordinate(0, 1)) - 111.195) < 0.001);
        QVERIFY(!tessel::entries::distanceTo(Coordinate(0, 0), std::nullopt));
        // 80 m is the same place, 81 m not; one degree of latitude is 111.195 km
        const double degreesPerMetre = 1.0 / 111195.0;
        const auto event = eventAt(Coordinate(0, 0));
        QVERIFY(hasCoordinates(event));
        QVERIFY(isAtSameLocation(event, Coordinate(79.99 * degreesPerMetre, 0)));
        QVERIFY(!isAtSameLocation(event, Coordinate(81 * degreesPerMetre, 0)));
        QVERIFY(isInSameRegion(event, Coordinate(0.2, 0)));
        QVERIFY(!isAtSameLocation(event, std::nullopt));
        QVERIFY(!isInSameRegion(event, std::nullopt));
        QVERIFY(!hasCoordinates(eventAt(std::nullopt)));
    }

    void cropEntries()
    {
        const auto cropper = createRegionOfInterestCropper();
        const auto t = focusOnFaces(*cropper, 4000, 3000, 1, 1, {});
        QVERIFY(t->cropRect() == tessel::geometry::Rect(0.125f, 0, 0.75f, 1));
        const tessel::data::SaliencyMap oblong(4, 2, std::vector<float>(8, 0.0f));
        QVERIFY(!tessel::entries::focusOnFacesAndSaliencySafety(*cropper, 10, 10, 1, 1, {}, oblong));
        QVERIFY(tessel::internal::checkForException());
        tessel::internal::clearLastException();
        QVERIFY(saliencyMapSize(oblong) == tessel::geometry::Size(4, 2));
        QVERIFY(!salientBoundingRect(oblong));
    }

    void hostTablesAndBackgrounds()
    {
        registerPlatformImageFunctions(nullptr);
        const auto loose = createPlatformImage(nullptr);
        QCOMPARE(failureOf([&] { loose->width(); }), QString("InvalidArgument: Required value was null."));
        tesselhost::installHostTables();
        const auto photo = tesselhost::makeImage(2, 1, {0xFF364D78u, 0xFF364D78u});
        const auto suggestions = createBackgroundColorSuggestions(
            {createColorData(21, {54, 77, 120}, 100, "single", 0.34f, 0.38f, 219.1f),
             createColorData(22, {200, 30, 30}, 100, "single", 0.45f, 0.74f, 0.0f)});
        const auto answer = tessel::entries::extractPaletteSafety(
            *suggestions, {photo},
            {createPaletteConstraints(tessel::background::data::colorpalette::PaletteType::RGB, 2, 0, 1, 0, 1)},
            std::nullopt);
        QVERIFY(answer);
        QCOMPARE(answer->size(), size_t(1));
        QCOMPARE(answer->front().designElementId(), 21);
        QVERIFY(suggestionsAreSimilar(*suggestions, *answer, *answer));
        QCOMPARE(nativeImage(*photo), photo->nativeImage());
        photo->close();
    }

    void occasionClassification()
    {
        QCOMPARE(q(labelText(labelAt(24))), QString("Winter landscape"));
        QCOMPARE(q(labelText(labelAt(22))), QString("Sport"));
        QVERIFY(failureOf([] { labelAt(25); }).startsWith("IndexOutOfRange"));
        const RevisedCategories three = createRevisedCategories({0.1f, 0.2f, 0.3f});
        QCOMPARE(three.labels().size(), size_t(25));
        QCOMPARE(three.probabilities().size(), size_t(3));
        RevisedCategories changed = createRevisedCategories({0.1f, 0.2f, 0.3f});
        changed.setProbabilities({});
        QVERIFY(changed == three);
        const auto adjuster = createClassificationAdjuster(createOccasionClassificationConfig());
        QVERIFY(failureOf([&] { adjust(*adjuster, 5, nullptr); }) != "no failure");
    }

    void curationAndDistribution()
    {
        QVERIFY(failureOf([] { tessel_curation([](auto& b) { b.setId(tessel::data::MediaId("x")).setTimestamp(1).setWidth(1).setHeight(1); }); })
                    .contains("Required momentId was null."));
        const auto items = curated(3);
        const auto constraints = tessel_data_page_distribution(12, [](PageConstraintsBuilder&) {});
        QCOMPARE(q(constraints.toString()), QString("PageConstraints(countOfPages=12, maxMediaItemsPerPage=8)"));
        const auto distributor = createPhotoDistributor();
        QVERIFY(tessel::entries::distributeSafety(*distributor, {}, constraints)->empty());
        // three items on five pages: three double pages, empty first and last page
        const auto spreads = distribute(*distributor, items, 5, [](PageConstraintsBuilder&) {});
        QCOMPARE(spreads.size(), size_t(3));
        QVERIFY(spreads[0].leftPage().mediaItems().empty());
        QVERIFY(spreads[2].leftPage().mediaItems().empty() && spreads[2].rightPage().mediaItems().empty());
        QCOMPARE(distributeToPages(*distributor, items, 5, [](PageConstraintsBuilder&) {}).size(), size_t(3));
        const auto curator = tessel_curation_curator([](tessel::curation::CuratorBuilder&) {});
        const auto ranking = tessel::entries::getRankingSafety(curator, items);
        QVERIFY(ranking);
        QCOMPARE(getRankingLimit(*ranking), ranking->limit());
        QCOMPARE(*generalOccasionOf("Travel"), std::string("Travel"));
        QVERIFY(!generalOccasionOf("Nothing like it"));
    }
};

RK_REGISTER_TEST(TestEntryPoints)
#include "TestEntryPoints.moc"
