// A caller of libtessel that knows nothing but the generated C header: it
// obtains the table, calls slots by their members and checks what comes back.
// Each case runs in a process of its own (one ctest entry per case), so that
// "the first call of the process" really is the first.
//
// The only thing read outside the table is the engine's count of live
// objects, to show when an object is reclaimed.

#include <atomic>
#include <barrier>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "libtessel_api.h"

namespace tessel::api {
class Object
{
public:
    static int64_t liveCount() noexcept;
};
} // namespace tessel::api

namespace {

int failures = 0;

#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (false)

const libtessel_SymbolTable* table()
{
    return libtessel_symbols();
}

// Takes a text result and frees it through the table.
std::string take(char* text)
{
    if (!text)
        return "<null>";
    std::string copy(text);
    table()->ReleaseString(text);
    return copy;
}

// The print handler of the cases: counts calls and keeps the last message.
struct HandlerLog
{
    std::atomic<int> calls{0};
    std::string lastMessage;
};

void printHandler(void* context, void* record)
{
    auto* log = static_cast<HandlerLog*>(context);
    const libtessel_SymbolTable* t = table();
    // Makes a handle of its own from the reference, as the host's writer does.
    auto companion = t->tessel_UnhandledNativeException_Companion_instance();
    auto exception = t->tessel_UnhandledNativeException_Companion_fromReference(companion, record);
    log->lastMessage = take(t->tessel_UnhandledNativeException_getMessage(exception));
    t->ReleaseHandle(exception.pinned);
    t->ReleaseHandle(companion.pinned);
    log->calls.fetch_add(1);
}

HandlerLog& installHandler()
{
    static HandlerLog log;
    table()->tessel_registerExceptionPrintHandler(&log, reinterpret_cast<void*>(&printHandler));
    return log;
}

// ---------------------------------------------------------------------------

// A handle made on one thread is used and released on others; the object
// stays while any handle is live.
void references()
{
    const libtessel_SymbolTable* t = table();
    auto first = t->tessel_Version_instance();
    auto second = t->tessel_Version_instance();
    CHECK(first.pinned && second.pinned && first.pinned != second.pinned);

    std::thread([&] { t->ReleaseHandle(first.pinned); }).join();
    std::string value;
    std::thread([&] { value = take(t->tessel_Version_getValue(second)); }).join();
    CHECK(value == "3.6.2");
    std::thread([&] { t->ReleaseHandle(second.pinned); }).join();

    // Boxes made on many threads, released on others.
    std::vector<libtessel_kref_Int> boxes(64);
    std::vector<std::thread> makers;
    for (int i = 0; i < 4; ++i)
        makers.emplace_back([&, i] {
            for (int j = i; j < 64; j += 4)
                boxes[j] = t->BoxInt(j * 7);
        });
    for (auto& thread : makers)
        thread.join();
    std::atomic<int> wrong{0};
    std::vector<std::thread> releasers;
    for (int i = 0; i < 4; ++i)
        releasers.emplace_back([&, i] {
            for (int j = i; j < 64; j += 4) {
                if (t->UnboxInt(boxes[j]) != j * 7)
                    wrong.fetch_add(1);
                t->ReleaseHandle(boxes[j].pinned);
            }
        });
    for (auto& thread : releasers)
        thread.join();
    CHECK(wrong.load() == 0);
}

// A second release, a foreign value and a released handle are reported, not fatal.
void doubleRelease()
{
    const libtessel_SymbolTable* t = table();
    HandlerLog& log = installHandler();
    auto box = t->BoxInt(5);
    CHECK(t->UnboxInt(box) == 5);
    t->ReleaseHandle(box.pinned);
    CHECK(log.calls.load() == 0);

    t->ReleaseHandle(box.pinned);
    CHECK(log.calls.load() == 1);
    CHECK(log.lastMessage.find("already released") != std::string::npos);

    // Using the released handle fails clearly and returns zero.
    CHECK(t->UnboxInt(box) == 0);
    CHECK(log.calls.load() == 2);
    CHECK(log.lastMessage.find("released") != std::string::npos);

    // A value that never was a handle.
    int local = 0;
    t->ReleaseHandle(&local);
    CHECK(log.calls.load() == 3);
    CHECK(log.lastMessage.find("not a handle") != std::string::npos);

    // Null does nothing.
    t->ReleaseHandle(nullptr);
    t->ReleaseString(nullptr);
    CHECK(log.calls.load() == 3);

    // The cell of the released handle is reused by a new handle; the old
    // handle stays released and does not reach the new object.
    auto fresh = t->BoxInt(9);
    CHECK(t->UnboxInt(box) == 0);
    CHECK(t->UnboxInt(fresh) == 9);
    t->ReleaseHandle(box.pinned);
    CHECK(t->UnboxInt(fresh) == 9);
    t->ReleaseHandle(fresh.pinned);
}

// An object goes when its last handle goes, not before.
void reclaim()
{
    const libtessel_SymbolTable* t = table();
    const int64_t before = tessel::api::Object::liveCount();
    auto record = t->tessel_UnhandledNativeException_create("kept", "trace");
    CHECK(tessel::api::Object::liveCount() == before + 1);
    auto companion = t->tessel_UnhandledNativeException_Companion_instance();
    const int64_t withCompanion = tessel::api::Object::liveCount();
    auto second = t->tessel_UnhandledNativeException_Companion_fromReference(companion, record.pinned);
    CHECK(second.pinned && second.pinned != record.pinned);
    CHECK(tessel::api::Object::liveCount() == withCompanion);

    t->ReleaseHandle(record.pinned);
    CHECK(tessel::api::Object::liveCount() == withCompanion);
    CHECK(take(t->tessel_UnhandledNativeException_getMessage(second)) == "kept");
    std::thread([&] { t->ReleaseHandle(second.pinned); }).join();
    CHECK(tessel::api::Object::liveCount() == withCompanion - 1);
    t->ReleaseHandle(companion.pinned);
}

// ---------------------------------------------------------------------------

template <typename R, typename... A>
R callWithNothing(R (*slot)(A...))
{
    return slot(A{}...);
}

struct GuardedSlot
{
    int slot;
    std::function<void*()> call;
};

#define GUARDED(number, member)                                                                                    \
    GuardedSlot                                                                                                    \
    {                                                                                                              \
        number, [] { return static_cast<void*>(callWithNothing(table()->member).pinned); }                        \
    }

std::vector<GuardedSlot> guardedSlots()
{
    return {
        GUARDED(92, tessel_background_extractPaletteSafety),
        GUARDED(265, tessel_curation_getOccasionWithoutGeolocation),
        GUARDED(266, tessel_curation_curateSafety),
        GUARDED(267, tessel_curation_getCoverRankingSafety),
        GUARDED(268, tessel_curation_getRankingSafety),
        GUARDED(269, tessel_curation_getTopsisCoverRankingSafety),
        GUARDED(270, tessel_curation_getTopsisCoverRankingSafety2),
        GUARDED(841, tessel_data_buildSafety),
        GUARDED(842, tessel_data_buildSafety2),
        GUARDED(843, tessel_data_buildSafety3),
        GUARDED(1991, tessel_layout_composition_createAutoLayoutSafety),
        GUARDED(1992, tessel_layout_composition_createAutoLayoutVariantsSafety),
        GUARDED(1993, tessel_layout_composition_createAutoLayoutEditorSafety),
        GUARDED(1994, tessel_layout_composition_createAutoLayoutEditorWithItemsSafety),
        GUARDED(1995, tessel_layout_composition_getSnapLinesSafety),
        GUARDED(1996, tessel_layout_composition_getSpacerOfLayoutAreaSafety),
        GUARDED(1997, tessel_layout_composition_getSpacersSafety),
        GUARDED(1998, tessel_layout_composition_translateSpacerSafety),
        GUARDED(2003, tessel_layout_composition_createProductLayoutSafety),
        GUARDED(2004, tessel_layout_composition_createProductLayoutEditor),
        GUARDED(2005, tessel_layout_composition_getSnapLinesSafety2),
        GUARDED(2006, tessel_layout_composition_getSpacerOfLayoutAreaSafety2),
        GUARDED(2007, tessel_layout_composition_getSpacersSafety2),
        GUARDED(2008, tessel_layout_composition_translateSpacerSafety2),
        GUARDED(2029, tessel_layout_crop_focusOnFacesAndSaliencySafety),
        GUARDED(2065, tessel_layout_distribution_distributeSafety),
        GUARDED(2066, tessel_layout_distribution_distributeToPagesSafety),
        GUARDED(2339, tessel_vision_quality_ai_getImageQualityRatingsSafeCall),
        GUARDED(2340, tessel_vision_quality_ai_handle),
    };
}

// Every guarded slot given nothing stores its failure instead of reporting it,
// returns a null handle, and the state is this thread's alone.
void errorSlots()
{
    const libtessel_SymbolTable* t = table();
    HandlerLog& log = installHandler();
    CHECK(checkForException() == 0);
    CHECK(getLastError() == nullptr);
    CHECK(getLastStacktrace() == nullptr);

    const auto slots = guardedSlots();
    CHECK(slots.size() == 29);
    for (const GuardedSlot& slot : slots) {
        void* result = slot.call();
        const bool stored = checkForException() != 0;
        const std::string error = take(getLastError());
        const std::string trace = take(getLastStacktrace());
        const size_t colon = error.find(": ");
        const bool wellFormed = colon != std::string::npos && colon > 0 && error.size() > colon + 2;
        if (result || !stored || !wellFormed || trace == "<null>")
            std::fprintf(stderr, "guarded slot %d: result %p, stored %d, error \"%s\"\n", slot.slot, result, stored,
                         error.c_str());
        CHECK(result == nullptr);
        CHECK(stored);
        CHECK(wellFormed);
        CHECK(trace != "<null>");
        // Reading does not empty the state, and two reads give two buffers.
        char* once = getLastError();
        char* twice = getLastError();
        CHECK(once && twice && once != twice && std::strcmp(once, twice) == 0);
        t->ReleaseString(once);
        t->ReleaseString(twice);
        clearLastException();
        CHECK(checkForException() == 0);
    }
    clearLastException();
    CHECK(checkForException() == 0);
    // The fixed names and the slots are the same functions.
    CHECK(t->tessel_checkForException == &checkForException);
    CHECK(t->tessel_getLastError == &getLastError);
    // No guarded failure went to the print handler.
    CHECK(log.calls.load() == 0);

    // A failure stored on one thread is neither seen nor cleared by another.
    slots.front().call();
    CHECK(checkForException() != 0);
    bool otherSaw = true;
    std::thread([&] {
        otherSaw = checkForException() != 0;
        clearLastException();
        slots.back().call();
    }).join();
    CHECK(!otherSaw);
    CHECK(checkForException() != 0);
    CHECK(take(getLastError()).find("extractPaletteSafety") != std::string::npos
          || take(getLastError()).find("suggestions") != std::string::npos);
    clearLastException();
}

// Sixteen threads make the process's first calls at the same moment.
void firstCalls()
{
    constexpr int threads = 16;
    std::barrier start(threads);
    std::vector<std::string> values(threads);
    std::vector<const libtessel_SymbolTable*> tables(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            tables[i] = libtessel_symbols();
            tables[i]->tessel_registerCurrentThread();
            auto version = tables[i]->tessel_Version_instance();
            values[i] = take(tables[i]->tessel_Version_getValue(version));
            auto box = tables[i]->BoxDouble(i + 0.5);
            if (tables[i]->UnboxDouble(box) != i + 0.5)
                values[i] = "box";
            tables[i]->ReleaseHandle(box.pinned);
            tables[i]->ReleaseHandle(version.pinned);
        });
    for (auto& worker : workers)
        worker.join();
    for (int i = 0; i < threads; ++i) {
        CHECK(tables[i] == tables[0] && tables[i] != nullptr);
        CHECK(values[i] == "3.6.2");
    }
}

// Malformed UTF-8 arrives repaired; texts come back as they went in.
void utf8()
{
    const libtessel_SymbolTable* t = table();
    struct Case
    {
        const char* name;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"ascii", "plain", "plain"},
        {"empty", "", ""},
        {"bad continuation", "\xC3\x28", "\xEF\xBF\xBD("},
        {"cut at the end", "a\xE2\x82", "a\xEF\xBF\xBD"},
        {"lone continuation", "\x80x", "\xEF\xBF\xBDx"},
        {"byte F8", "\xF8x", "\xEF\xBF\xBDx"},
        {"over-long slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"four bytes cut", "\xF0\x9F\x98!", "\xEF\xBF\xBD!"},
        {"umlaut", "Gr\xC3\xBC\xC3\x9F""e", "Gr\xC3\xBC\xC3\x9F""e"},
        {"astral", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        auto record = t->tessel_UnhandledNativeException_create(c.in, "");
        char* message = t->tessel_UnhandledNativeException_getMessage(record);
        const bool same = message && std::strcmp(message, c.out) == 0;
        if (!same)
            std::fprintf(stderr, "utf8 case %s differs\n", c.name);
        CHECK(same);
        // An empty text is a one-byte buffer, not a null pointer.
        CHECK(message != nullptr);
        t->ReleaseString(message);
        t->ReleaseHandle(record.pinned);
    }
    // A null where text is required is a reported caller error with a null result.
    HandlerLog& log = installHandler();
    auto none = t->tessel_UnhandledNativeException_create(nullptr, "x");
    CHECK(none.pinned == nullptr);
    CHECK(log.calls.load() == 1);
}

// The engine's number text form through the table.
void floatText()
{
    const libtessel_SymbolTable* t = table();
    struct Case
    {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.0"}, {-0.0, "-0.0"}, {std::nan(""), "NaN"}, {1.0E-4, "1.0E-4"}, {1.0E7, "1.0E7"},
        {1.5, "1.5"}, {-2.0, "-2.0"},
    };
    for (const Case& c : cases) {
        auto boxedDouble = t->BoxDouble(c.value);
        auto boxedFloat = t->BoxFloat(static_cast<float>(c.value));
        const std::string d = take(t->tessel_refToString({boxedDouble.pinned}));
        const std::string f = take(t->tessel_refToString({boxedFloat.pinned}));
        if (d != c.text || f != c.text)
            std::fprintf(stderr, "float text of %s: double \"%s\", float \"%s\"\n", c.text, d.c_str(), f.c_str());
        CHECK(d == c.text);
        CHECK(f == c.text);
        t->ReleaseHandle(boxedDouble.pinned);
        t->ReleaseHandle(boxedFloat.pinned);
    }
}

// Type records, wrong classes, null receivers, boxes and byte arrays.
void handles()
{
    const libtessel_SymbolTable* t = table();
    HandlerLog& log = installHandler();
    auto version = t->tessel_Version_instance();
    auto record = t->tessel_UnhandledNativeException_create("m", "s");
    CHECK(t->IsInstance(version.pinned, t->tessel_Version_type()));
    CHECK(!t->IsInstance(version.pinned, t->tessel_UnhandledNativeException_type()));
    CHECK(t->IsInstance(record.pinned, t->tessel_UnhandledNativeException_type()));
    CHECK(t->tessel_Version_type() == t->tessel_Version_type());

    // A handle of another class as the receiver: a clear failure and a null text.
    libtessel_kref_tessel_Version wrong{record.pinned};
    CHECK(t->tessel_Version_getValue(wrong) == nullptr);
    CHECK(log.calls.load() == 1);
    CHECK(log.lastMessage.find("expected") != std::string::npos);
    // A null receiver.
    CHECK(t->tessel_Version_getValue({nullptr}) == nullptr);
    CHECK(log.calls.load() == 2);
    // A null handle given to an unboxing slot.
    CHECK(t->UnboxLong({nullptr}) == 0);
    CHECK(log.calls.load() == 3);

    // Boxes of every kind read back what went in.
    auto b = t->BoxByte(-5);
    auto s = t->BoxShort(-300);
    auto l = t->BoxLong(int64_t(1) << 40);
    auto c = t->BoxChar(0x263A);
    auto z = t->BoxBoolean(true);
    auto u = t->BoxULong(~uint64_t(0));
    auto unit = t->BoxUnit();
    CHECK(t->UnboxByte(b) == -5 && t->UnboxShort(s) == -300 && t->UnboxLong(l) == (int64_t(1) << 40));
    CHECK(t->UnboxChar(c) == 0x263A && t->UnboxBoolean(z) == true && t->UnboxULong(u) == ~uint64_t(0));
    CHECK(unit.pinned != nullptr);
    for (void* h : {b.pinned, s.pinned, l.pinned, c.pinned, z.pinned, u.pinned, unit.pinned})
        t->ReleaseHandle(h);

    // Arrays from caller memory, and the checks on their counts.
    const uint8_t bytes[3] = {1, 2, 3};
    auto array = t->tessel_readBytes(const_cast<uint8_t*>(bytes), 3);
    auto* first = static_cast<uint8_t*>(t->tessel_pointerToByteArray(array));
    CHECK(first && first[0] == 1 && first[2] == 3 && first != bytes);
    auto empty = t->tessel_readBytes(nullptr, 0);
    CHECK(empty.pinned != nullptr);
    const int before = log.calls.load();
    CHECK(t->tessel_pointerToByteArray(empty) == nullptr);
    CHECK(t->tessel_readBytes(nullptr, 4).pinned == nullptr);
    CHECK(t->tessel_readFloats(const_cast<uint8_t*>(bytes), -1).pinned == nullptr);
    CHECK(t->tessel_readFloats(const_cast<uint8_t*>(bytes), 0x7FFFFFFF).pinned == nullptr);
    CHECK(log.calls.load() == before + 4);
    const float floats[3] = {1.5f, -2.0f, 3.25f};
    auto floatArray = t->tessel_readFloats(const_cast<float*>(floats), 3);
    auto* firstFloat = static_cast<float*>(t->tessel_refToFloatArray(floatArray));
    CHECK(firstFloat && firstFloat[0] == 1.5f && firstFloat[2] == 3.25f);

    // The occasion table through the root package.
    CHECK(take(t->findOccasionKeyword("no such label")) == "");
    CHECK(t->isKnownOccasion("no such label") == false);

    for (void* h : {array.pinned, empty.pinned, floatArray.pinned, version.pinned, record.pinned})
        t->ReleaseHandle(h);

    // With a null context the handler is not called.
    t->tessel_registerExceptionPrintHandler(nullptr, reinterpret_cast<void*>(&printHandler));
    const int calls = log.calls.load();
    CHECK(t->UnboxInt({nullptr}) == 0);
    CHECK(log.calls.load() == calls);
}

// The fixed-name entry points are the slots' own functions and callable by name.
void builders()
{
    const libtessel_SymbolTable* t = table();
    CHECK(t->tessel_geometry_tessel_geometry_size == &tessel_geometry_size);
    CHECK(t->tessel_geometry_tessel_geometry_rect == &tessel_geometry_rect);
    auto width = t->BoxInt(3);
    auto height = t->BoxDouble(4.5);
    auto size = tessel_geometry_size({width.pinned}, {height.pinned});
    CHECK(size.pinned != nullptr);
    CHECK(t->tessel_geometry_Size_getWidth(size) == 3.0f);
    CHECK(t->tessel_geometry_Size_getHeight(size) == 4.5f);
    auto bigger = t->tessel_geometry_Size_create2(30.0f, 40.0f);
    auto rect = tessel_geometry_rect(10.0f, 20.0f, bigger);
    CHECK(t->tessel_geometry_Rect_getLeft(rect) == 10.0f && t->tessel_geometry_Rect_getTop(rect) == 20.0f);
    CHECK(t->tessel_geometry_Rect_getWidth(rect) == 30.0f && t->tessel_geometry_Rect_getHeight(rect) == 40.0f);
    // Not a boxed number: a clear failure and a null handle.
    HandlerLog& log = installHandler();
    auto version = t->tessel_Version_instance();
    CHECK(tessel_geometry_size({version.pinned}, {height.pinned}).pinned == nullptr);
    CHECK(log.calls.load() == 1);
    for (void* h : {width.pinned, height.pinned, size.pinned, bigger.pinned, rect.pinned, version.pinned})
        t->ReleaseHandle(h);
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string, void (*)()> cases = {
        {"references", references}, {"doubleRelease", doubleRelease}, {"reclaim", reclaim},
        {"errorSlots", errorSlots},  {"firstCalls", firstCalls},       {"utf8", utf8},
        {"floatText", floatText},    {"handles", handles},           {"builders", builders},
    };
    const auto found = argc == 2 ? cases.find(argv[1]) : cases.end();
    if (found == cases.end()) {
        std::fprintf(stderr, "usage: %s <case>\n", argv[0]);
        return 2;
    }
    found->second();
    if (failures)
        std::fprintf(stderr, "%d checks failed\n", failures);
    return failures ? 1 : 0;
}
