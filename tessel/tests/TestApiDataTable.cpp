#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

#include "RkTestRegistry.h"
#include "libtessel_api.h"

// The data-model, geometry, cropping and distribution members of the exported
// table, called the way the host calls them: through the table, with handles
// and texts that the caller releases.
namespace {

const libtessel_SymbolTable* t()
{
    return libtessel_symbols();
}

std::string take(char* text)
{
    if (!text)
        return "<null>";
    std::string copy(text);
    t()->ReleaseString(text);
    return copy;
}

template <typename H>
void release(H handle)
{
    t()->ReleaseHandle(handle.pinned);
}

template <typename H>
libtessel_kref_Any any(H handle)
{
    return libtessel_kref_Any{handle.pinned};
}

// The failures that reach the print handler (unguarded slots).
struct Unhandled
{
    int calls = 0;
    std::string message;
};

void recordUnhandled(void* context, void* reference)
{
    auto* log = static_cast<Unhandled*>(context);
    auto companion = t()->tessel_UnhandledNativeException_Companion_instance();
    auto exception = t()->tessel_UnhandledNativeException_Companion_fromReference(companion, reference);
    log->message = take(t()->tessel_UnhandledNativeException_getMessage(exception));
    release(exception);
    release(companion);
    ++log->calls;
}

libtessel_kref_List intList(const std::vector<int32_t>& values)
{
    auto lists = t()->tessel_data_collection_ListUtils_instance();
    auto list = t()->tessel_data_collection_ListUtils_fromIntArray(lists, const_cast<int32_t*>(values.data()),
                                                                   static_cast<int32_t>(values.size()));
    release(lists);
    return list;
}

int32_t sizeOf(libtessel_kref_List list)
{
    auto lists = t()->tessel_data_collection_ListUtils_instance();
    const int32_t size = t()->tessel_data_collection_ListUtils_size(lists, list);
    release(lists);
    return size;
}

libtessel_kref_tessel_background_data_ColorData colorData(int32_t id, float saturation)
{
    auto colors = intList({10, 20, 30});
    auto data = t()->tessel_background_data_ColorData_create(id, colors, 0.5f, "fix", 0.25f, saturation, 120.0f);
    release(colors);
    return data;
}

} // namespace

class TestApiDataTable : public QObject
{
    Q_OBJECT
private:
    Unhandled myUnhandled;

private Q_SLOTS:
    void init()
    {
        myUnhandled = Unhandled{};
        t()->tessel_registerExceptionPrintHandler(&myUnhandled, reinterpret_cast<void*>(&recordUnhandled));
        t()->tessel_clearLastException();
    }

    void cleanup()
    {
        t()->tessel_registerExceptionPrintHandler(nullptr, nullptr);
    }

    // A record made through the table reads back every value, in getter and in
    // positional order, and copies, compares and hashes by value.
    void colorDataRoundTrip()
    {
        auto data = colorData(7, 2.0f);
        QCOMPARE(t()->tessel_background_data_ColorData_getDesignElementId(data), 7);
        QCOMPARE(t()->tessel_background_data_ColorData_getSaturation(data), 2.0f); // stored unchanged
        QCOMPARE(take(t()->tessel_background_data_ColorData_getMode(data)), std::string("fix"));
        QCOMPARE(t()->tessel_background_data_ColorData_component7(data), 120.0f);
        auto colors = t()->tessel_background_data_ColorData_component2(data);
        QCOMPARE(sizeOf(colors), 3);
        release(colors);

        QCOMPARE(take(t()->tessel_background_data_ColorData_toString(data)),
                 std::string("ColorData(designElementId=7, colors=[10, 20, 30], maxPercentage=0.5, mode=fix, "
                             "lightness=0.25, saturation=2.0, hue=120.0)"));

        auto same = colorData(7, 2.0f);
        auto other = colorData(8, 2.0f);
        QVERIFY(t()->tessel_background_data_ColorData_equals(data, any(same)));
        QCOMPARE(t()->tessel_background_data_ColorData_hashCode(data),
                 t()->tessel_background_data_ColorData_hashCode(same));
        QVERIFY(!t()->tessel_background_data_ColorData_equals(data, any(other)));
        QVERIFY(!t()->tessel_background_data_ColorData_equals(data, libtessel_kref_Any{nullptr}));

        // copy ignores the values of self.
        auto copyColors = intList({1});
        auto copy = t()->tessel_background_data_ColorData_copy(data, 9, copyColors, 1.0f, "m", 0.0f, 0.0f, 0.0f);
        QCOMPARE(t()->tessel_background_data_ColorData_getDesignElementId(copy), 9);
        for (auto h : {data, same, other, copy})
            release(h);
        release(copyColors);
        QCOMPARE(myUnhandled.calls, 0);
    }

    // Entry slots give the entries in declaration order.
    void paletteTypeEntries()
    {
        auto rgb = t()->tessel_background_data_colorpalette_PaletteType_RGB();
        auto hsv = t()->tessel_background_data_colorpalette_PaletteType_HSV();
        auto constraints
            = t()->tessel_background_data_colorpalette_PaletteConstraints_create(hsv, 5, 0.1f, 0.9f, 0.2f, 0.8f);
        QCOMPARE(take(t()->tessel_background_data_colorpalette_PaletteConstraints_toString(constraints)),
                 std::string("PaletteConstraints(paletteType=HSV, maxColors=5, minSaturation=0.1, "
                             "maxSaturation=0.9, minLightness=0.2, maxLightness=0.8)"));
        auto read = t()->tessel_background_data_colorpalette_PaletteConstraints_getPaletteType(constraints);
        QVERIFY(t()->IsInstance(read.pinned, t()->tessel_background_data_colorpalette_PaletteType_type()));
        for (auto h : {rgb, hsv, read})
            release(h);
        release(constraints);
    }

    // Lists from the caller's memory: a count of 0 reads nothing, a missing
    // buffer or an implausible count is refused instead of read.
    void listsFromCallerMemory_data()
    {
        QTest::addColumn<bool>("withBuffer");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("three values") << true << 3 << 3 << false;
        QTest::newRow("zero without buffer") << false << 0 << 0 << false;
        QTest::newRow("negative without buffer") << false << -5 << 0 << false;
        QTest::newRow("missing buffer") << false << 3 << 0 << true;
        QTest::newRow("implausible count") << true << (1 << 30) << 0 << true;
    }

    void listsFromCallerMemory()
    {
        QFETCH(bool, withBuffer);
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(bool, refused);
        float values[3] = {1.5f, -2.0f, 0.25f};
        auto lists = t()->tessel_data_collection_ListUtils_instance();
        auto list = t()->tessel_data_collection_ListUtils_fromFloatArray(lists, withBuffer ? values : nullptr, count);
        QCOMPARE(list.pinned == nullptr, refused);
        QCOMPARE(myUnhandled.calls, refused ? 1 : 0);
        if (!refused) {
            QCOMPARE(sizeOf(list), size);
            if (size == 3) {
                auto second = t()->tessel_data_collection_ListUtils_get(lists, list, 1);
                QCOMPARE(t()->UnboxFloat(libtessel_kref_Float{second.pinned}), -2.0f);
                release(second);
            }
        }
        release(list);
        release(lists);
    }

    // The pixel count of a saliency map is computed in 64 bits; a product that
    // does not fit is refused before anything is read.
    void saliencyMapSize()
    {
        auto factory = t()->tessel_data_SaliencyMapFactory_instance();
        float pixels[4] = {0.0f, 0.25f, 0.5f, 1.0f};
        auto map = t()->tessel_data_SaliencyMapFactory_createSaliencyMap(factory, 2, 2, pixels);
        QCOMPARE(t()->tessel_data_SaliencyMap_getWidth(map), 2);
        auto data = t()->tessel_data_SaliencyMap_getData(map);
        auto arrays = t()->tessel_data_array_ArrayUtils_instance();
        QCOMPARE(t()->tessel_data_array_ArrayUtils_floatAt(arrays, data, 3), 1.0f);

        auto huge = t()->tessel_data_SaliencyMapFactory_createSaliencyMap(factory, 70000, 70000, pixels);
        QVERIFY(huge.pinned == nullptr);
        QCOMPARE(myUnhandled.calls, 1);
        QVERIFY(myUnhandled.message.find("more than a saliency map can hold") != std::string::npos);
        release(data);
        release(arrays);
        release(map);
        release(factory);
    }

    // The precision of a geohash is its number of characters, whatever the
    // marker bit above the cell bits holds.
    void geohashPrecision_data()
    {
        QTest::addColumn<int>("precision");
        QTest::newRow("1") << 1;
        QTest::newRow("5") << 5;
        QTest::newRow("12") << 12;
    }

    void geohashPrecision()
    {
        QFETCH(int, precision);
        auto hash = t()->tessel_data_Geohash_create(48.1, 11.6, precision);
        QCOMPARE(t()->tessel_data_Geohash_precision(hash), precision);
        QCOMPARE(take(t()->tessel_data_Geohash_toBase32(hash)).size(), size_t(precision));
        auto same = t()->tessel_data_Geohash_create2(t()->tessel_data_Geohash_getValue(hash));
        QCOMPARE(t()->tessel_data_Geohash_precision(same), precision);
        QVERIFY(t()->tessel_data_Geohash_equals(hash, any(same)));
        QCOMPARE(t()->tessel_data_Geohash_hashCode(hash), t()->tessel_data_Geohash_hashCode(same));
        auto neighbours = t()->tessel_data_Geohash_neighbours(hash, true);
        QCOMPARE(sizeOf(neighbours), 9);
        release(neighbours);
        release(same);
        release(hash);
    }

    // A fluent setter returns the same builder; building reads its values as
    // they are then.
    void pageConstraintsBuilder()
    {
        auto builder = t()->tessel_layout_distribution_data_PageConstraintsBuilder_create(10);
        QCOMPARE(t()->tessel_layout_distribution_data_PageConstraintsBuilder_getMaxMediaItemsPerPage(builder), 8);
        auto chained = t()->tessel_layout_distribution_data_PageConstraintsBuilder_setStartOnLeftPage(builder, true);
        QVERIFY(t()->tessel_layout_distribution_data_PageConstraintsBuilder_getStartOnLeftPage(builder));
        auto left = t()->tessel_layout_distribution_data_PageConstraintsBuilder_build(chained);
        t()->tessel_layout_distribution_data_PageConstraintsBuilder_assignStartOnLeftPage(builder, false);
        auto right = t()->tessel_layout_distribution_data_PageConstraintsBuilder_build(builder);

        QCOMPARE(take(t()->tessel_layout_distribution_data_PageConstraints_toString(left)),
                 std::string("PageConstraints(countOfPages=10, maxMediaItemsPerPage=8)"));
        QCOMPARE(take(t()->tessel_layout_distribution_data_PageConstraints_toString(right)),
                 take(t()->tessel_layout_distribution_data_PageConstraints_toString(left)));
        QVERIFY(!t()->tessel_layout_distribution_data_PageConstraints_equals(left, any(right)));
        QVERIFY(t()->tessel_layout_distribution_data_PageConstraints_hashCode(left)
                != t()->tessel_layout_distribution_data_PageConstraints_hashCode(right));
        QVERIFY(t()->tessel_layout_distribution_data_PageConstraints_getStartOnLeftPage(left));
        for (auto h : {left, right})
            release(h);
        release(chained);
        release(builder);
    }

    // A guarded slot stores the failure and returns null; the print handler
    // sees nothing. The next successful guarded call empties the state.
    void guardedCropStoresFailure()
    {
        auto cropper = t()->tessel_layout_crop_RegionOfInterestCropper_create();
        auto factory = t()->tessel_data_SaliencyMapFactory_instance();
        float pixels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        auto map = t()->tessel_data_SaliencyMapFactory_createSaliencyMap(factory, 2, 2, pixels);
        auto mutableLists = t()->tessel_data_collection_MutableListUtils_instance();
        auto faces = t()->tessel_data_collection_MutableListUtils_createList(mutableLists);

        auto failed = t()->tessel_layout_crop_focusOnFacesAndSaliencySafety(cropper, 400, 300, 0, 100, faces, map);
        QVERIFY(failed.pinned == nullptr);
        QVERIFY(t()->tessel_checkForException());
        const std::string error = take(t()->tessel_getLastError());
        QVERIFY2(error.find(": TargetWidth must be greater than 0 but was 0") != std::string::npos, error.c_str());
        QVERIFY(take(t()->tessel_getLastStacktrace()) != "<null>");
        QCOMPARE(myUnhandled.calls, 0);

        auto crop = t()->tessel_layout_crop_focusOnFacesAndSaliencySafety(cropper, 400, 300, 100, 100, faces, map);
        QVERIFY(crop.pinned != nullptr);
        QVERIFY(!t()->tessel_checkForException());
        QCOMPARE(t()->tessel_layout_crop_data_Transformation_getScale(crop), 1.0f);
        auto rect = t()->tessel_layout_crop_data_Transformation_getCropRect(crop);
        QVERIFY(t()->tessel_geometry_Rect_getWidth(rect) > 0.0f);

        // The same failure in the unguarded member goes to the print handler.
        auto unguarded = t()->tessel_layout_crop_RegionOfInterestCropper_focusOnSaliency(cropper, 400, 300, 0, 1, map);
        QVERIFY(unguarded.pinned == nullptr);
        QCOMPARE(myUnhandled.calls, 1);
        QCOMPARE(myUnhandled.message, std::string("TargetWidth must be greater than 0 but was 0"));
        for (auto h : {rect})
            release(h);
        release(crop);
        release(faces);
        release(mutableLists);
        release(map);
        release(factory);
        release(cropper);
    }

    // A media item built through its builder and the guarded build; a missing
    // identifier is stored as the failure of the guarded build.
    void mediaItemBuilder()
    {
        auto builder = t()->tessel_data_MediaItemBuilder_create2();
        auto failed = t()->tessel_data_buildSafety(builder);
        QVERIFY(failed.pinned == nullptr);
        QVERIFY(t()->tessel_checkForException());
        t()->tessel_clearLastException();

        auto id = t()->tessel_data_MediaId_create("photo-1");
        for (auto h : {t()->tessel_data_MediaItemBuilder_setId(builder, id),
                       t()->tessel_data_MediaItemBuilder_setWidth(builder, 400),
                       t()->tessel_data_MediaItemBuilder_setHeight(builder, 300),
                       t()->tessel_data_MediaItemBuilder_setTimestamp(builder, 1000)})
            release(h);
        auto item = t()->tessel_data_buildSafety(builder);
        QVERIFY(item.pinned != nullptr);
        QVERIFY(!t()->tessel_checkForException());
        QCOMPARE(t()->tessel_data_MediaItem_getWidth(item), 400);
        QCOMPARE(t()->tessel_data_MediaItem_getAspectRatio(item), 400.0f / 300.0f);
        auto readId = t()->tessel_data_MediaItem_getId(item);
        QCOMPARE(take(t()->tessel_data_MediaId_getValue(readId)), std::string("photo-1"));
        QVERIFY(t()->tessel_data_MediaId_equals(readId, any(id)));
        release(readId);
        release(item);
        release(id);
        release(builder);
    }

    // The zoom-corrected width divides by a digital zoom ratio of 1 or more only.
    void zoomCorrectedWidth_data()
    {
        QTest::addColumn<bool>("withRatio");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("width");
        QTest::newRow("ratio 2") << true << 2.0 << 2000;
        QTest::newRow("ratio below 1") << true << 0.5 << 4001;
        QTest::newRow("no ratio") << false << 0.0 << 4001;
    }

    void zoomCorrectedWidth()
    {
        QFETCH(bool, withRatio);
        QFETCH(double, ratio);
        QFETCH(int, width);
        auto builder = t()->tessel_data_MediaItemBuilder_create2();
        auto id = t()->tessel_data_MediaId_create("zoomed");
        libtessel_kref_Double box{withRatio ? t()->BoxDouble(ratio).pinned : nullptr};
        for (auto h : {t()->tessel_data_MediaItemBuilder_setId(builder, id),
                       t()->tessel_data_MediaItemBuilder_setWidth(builder, 4001),
                       t()->tessel_data_MediaItemBuilder_setHeight(builder, 3000),
                       t()->tessel_data_MediaItemBuilder_setTimestamp(builder, 1),
                       t()->tessel_data_MediaItemBuilder_setDigitalZoomRatio(builder, box)})
            release(h);
        auto item = t()->tessel_data_buildSafety(builder);
        QCOMPARE(t()->tessel_data_zoomCorrectedWidth(item), width);
        auto size = t()->tessel_data_zoomCorrectedSize(item);
        QCOMPARE(t()->tessel_geometry_Size_getWidth(size), float(width));
        release(size);
        release(item);
        release(box);
        release(id);
        release(builder);
    }

    // Entry slots return the declared entries with their display labels.
    void categoryLabels_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain name") << 0 << "Abstract";
        QTest::newRow("label with blank") << 1 << "Beach Vacation";
        QTest::newRow("last entry") << 2 << "Winter landscape";
    }

    void categoryLabels()
    {
        QFETCH(int, entry);
        QFETCH(QString, label);
        const libtessel_kref_tessel_data_Categories_Labels entries[] = {
            t()->tessel_data_Categories_Labels_Abstract(), t()->tessel_data_Categories_Labels_BeachVacation(),
            t()->tessel_data_Categories_Labels_Winter()};
        QCOMPARE(QString::fromStdString(take(t()->tessel_data_Categories_Labels_getLabel(entries[entry]))), label);
        for (auto h : entries)
            release(h);
    }

    // The host's curation road: media items into a mutable list, a curator,
    // the guarded curation, and the curated items read back.
    void curationThroughTheTable()
    {
        auto mutableLists = t()->tessel_data_collection_MutableListUtils_instance();
        auto items = t()->tessel_data_collection_MutableListUtils_createList(mutableLists);
        for (int i = 0; i < 3; ++i) {
            auto builder = t()->tessel_data_MediaItemBuilder_create2();
            auto id = t()->tessel_data_MediaId_create(("photo-" + std::to_string(i)).c_str());
            for (auto h : {t()->tessel_data_MediaItemBuilder_setId(builder, id),
                           t()->tessel_data_MediaItemBuilder_setWidth(builder, 400),
                           t()->tessel_data_MediaItemBuilder_setHeight(builder, 300),
                           t()->tessel_data_MediaItemBuilder_setTimestamp(builder, 1000 + 60000 * i)})
                release(h);
            auto item = t()->tessel_data_buildSafety(builder);
            QVERIFY(item.pinned != nullptr);
            QVERIFY(t()->tessel_data_collection_MutableListUtils_add(mutableLists, items, any(item)));
            release(item); // the list keeps its own reference
            release(id);
            release(builder);
        }
        auto curatorBuilder = t()->tessel_curation_CuratorBuilder_create();
        auto curator = t()->tessel_curation_CuratorBuilder_build(curatorBuilder);
        auto curated = t()->tessel_curation_curateSafety(curator, items);
        QVERIFY(!t()->tessel_checkForException());
        QVERIFY(curated.pinned != nullptr);
        QCOMPARE(sizeOf(curated), 3);
        auto lists = t()->tessel_data_collection_ListUtils_instance();
        auto first = t()->tessel_data_collection_ListUtils_get(lists, curated, 0);
        auto moment = t()->tessel_curation_CuratedMediaItem_getMomentId(
            libtessel_kref_tessel_curation_CuratedMediaItem{first.pinned});
        QVERIFY(!take(t()->tessel_data_MomentId_getValue(moment)).empty());
        // A curated item is a media item too: one handle serves both.
        QCOMPARE(t()->tessel_data_MediaItem_getWidth(libtessel_kref_tessel_data_MediaItem{first.pinned}), 400);
        QCOMPARE(myUnhandled.calls, 0);
        for (auto h : {moment})
            release(h);
        release(first);
        release(lists);
        release(curated);
        release(curator);
        release(curatorBuilder);
        release(items);
        release(mutableLists);
    }
};

RK_REGISTER_TEST(TestApiDataTable)
#include "TestApiDataTable.moc"
