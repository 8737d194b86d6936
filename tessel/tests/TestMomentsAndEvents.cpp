#include <QCryptographicHash>
#include <QTest>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/moments/Event.h"
#include "data/ids/EventId.h"
#include "data/ids/MomentId.h"
#include "data/ids/SceneId.h"
#include "data/ids/SeriesId.h"
#include "data/ids/GenerateId.h"
#include "geometry/geo/GeoFunctions.h"

using namespace tessel::data;
using namespace tesseltest;

namespace {

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

const Coordinate paris(48.8566, 2.3522);
const Coordinate berlin(52.52, 13.405);

} // namespace

class TestMomentsAndEvents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void identifiers()
    {
        for (const char* blank : {"", "  "}) {
            const std::string text = blank;
            const QString expected("InvalidArgument: Requires a non blank String as identifier");
            QCOMPARE(failureOf([&] { EventId{text}; }), expected);
            QCOMPARE(failureOf([&] { MomentId{text}; }), expected);
            QCOMPARE(failureOf([&] { SceneId{text}; }), expected);
            QCOMPARE(failureOf([&] { SeriesId{text}; }), expected);
        }
        QCOMPARE(q(SeriesId(" 7 ").value()), QString(" 7 "));
        QVERIFY(EventId("10") < EventId("9"));
        QVERIFY(!EventId("a").equals(MomentId("a")));
        QVERIFY(EventId("a").equals(EventId("a")));
        QCOMPARE(EventId("a").hashCode(), EventId("a").hashCode());
        QCOMPARE(EventId("abc").hashCode(), asciiHash("abc"));
        QCOMPARE(q(EventId("3").toString()), QString("EventId(value=3)"));
        QCOMPARE(q(MomentId("3").toString()), QString("MomentId(value=3)"));
        QCOMPARE(q(SceneId("3").toString()), QString("SceneId(value=3)"));
        QCOMPARE(q(SeriesId("3").toString()), QString("SeriesId(value=3)"));
    }

    void generatedIds()
    {
        using tessel::internal::generateId;
        const std::string ba = generateId({MediaId("b"), MediaId("a")});
        QCOMPARE(q(ba), sha256("ab"));
        QCOMPARE(ba, generateId({MediaId("a"), MediaId("b")}));
        QCOMPARE(q(generateId({})), sha256(""));
        QCOMPARE(generateId({MediaId("ab"), MediaId("c")}), generateId({MediaId("a"), MediaId("bc")}));
        QCOMPARE(q(generateId({MediaId("ü"), MediaId("IMG_1")})), sha256(QString("IMG_1ü").toUtf8()));
        QCOMPARE(q(EventId::fromMediaIds({MediaId("x"), MediaId("x")}).value()), sha256("xx"));
        // a malformed byte is digested as U+FFFD
        QCOMPARE(q(generateId({MediaId("a\xff")})), sha256(QByteArray("a\xef\xbf\xbd")));
    }

    void moments()
    {
        const auto a = photo("a", 1000, paris);
        const auto b = photo("b", 2000);
        const auto c = photo("c", 3000, berlin);
        const Moment forward = Moment::fromMediaItems({a, b, c});
        const Moment backward = Moment::fromMediaItems({c, b, a});
        QVERIFY(forward.id() == backward.id());
        QVERIFY(!(forward == backward));
        QVERIFY(backward.mediaItems().front() == c);
        QCOMPARE(forward.startTimestamp(), int64_t(1000));
        QCOMPARE(backward.endTimestamp(), int64_t(3000));
        QVERIFY(*forward.coordinate() == *tessel::internal::geo::centerOf({paris, berlin}));
        QVERIFY(hasCoordinate(forward));

        const Moment unlocated = Moment::fromMediaItems({b});
        QVERIFY(!unlocated.coordinate());
        QVERIFY(!hasCoordinate(unlocated));
        const Moment empty(MomentId("e"), {});
        QCOMPARE(empty.startTimestamp(), int64_t(0));
        QCOMPARE(empty.medianTimestamp(), int64_t(0));

        const Moment four = Moment::fromMediaItems({photo("1", 1), photo("2", 2), photo("3", 3), photo("4", 10)});
        QCOMPARE(four.medianTimestamp(), int64_t(2));
        const Moment three = Moment::fromMediaItems({photo("1", 4), photo("2", 1), photo("3", 2)});
        QCOMPARE(three.medianTimestamp(), int64_t(2));

        QCOMPARE(forward.hashCode(), mix(forward.id().hashCode(),
                                         mix(mix(mix(1, a->hashCode()), b->hashCode()), c->hashCode())));
        QCOMPARE(q(Moment(MomentId("m"), {}).toString()), QString("Moment(id=MomentId(value=m), mediaItems=[])"));
    }

    void events()
    {
        std::vector<MediaItemPtr> inParis;
        for (int i = 0; i < 9; ++i)
            inParis.push_back(photo("p" + std::to_string(i), 1000 + i, paris));
        const Moment parisMoment = Moment::fromMediaItems(inParis);
        const Moment berlinMoment = Moment::fromMediaItems({photo("b", 99999, berlin), photo("u", 5)});
        const Event event(EventId("e"), {parisMoment, berlinMoment}, true);
        QCOMPARE(event.mediaItems().size(), size_t(11));
        QVERIFY(event.mediaItems()[9]->id() == MediaId("b"));
        QCOMPARE(event.startTimestamp(), int64_t(5));
        QCOMPARE(event.endTimestamp(), int64_t(99999));
        // each moment counts once: the centre of Paris and Berlin, not near Paris
        const Coordinate centre = *event.coordinate();
        const Coordinate expected = *tessel::internal::geo::centerOf({paris, berlin});
        QVERIFY(std::fabs(centre.lat() - expected.lat()) < 1e-9 && std::fabs(centre.lon() - expected.lon()) < 1e-9);
        QVERIFY(hasCoordinate(event));

        const Event empty(EventId("n"), {}, false);
        QVERIFY(empty.mediaItems().empty());
        QCOMPARE(empty.startTimestamp(), int64_t(0));
        QCOMPARE(empty.endTimestamp(), int64_t(0));
        QVERIFY(!empty.coordinate());
        QVERIFY(!hasCoordinate(empty));
        const Event unlocated(EventId("u"), {Moment::fromMediaItems({photo("x", 1)})}, false);
        QVERIFY(!unlocated.coordinate());
        QVERIFY(!hasCoordinate(unlocated));

        const Event other(EventId("e"), {parisMoment, berlinMoment}, false);
        QVERIFY(!(event == other));
        QVERIFY(event == Event(EventId("e"), {parisMoment, berlinMoment}, true));
        int32_t h = asciiHash("e");
        h = mix(h, 1231);
        h = mix(h, mix(mix(1, parisMoment.hashCode()), berlinMoment.hashCode()));
        int32_t items = 1;
        for (const auto& item : event.mediaItems())
            items = mix(items, item->hashCode());
        QCOMPARE(event.hashCode(), mix(h, items));
        QCOMPARE(q(empty.toString()), QString("Event(id=EventId(value=n), moments=[], mediaItems=[], relevant=false)"));
    }

    void atHome()
    {
        const Coordinate home(50.0, 8.0);
        // 0.08 km north of home: 0.08 / 6371.0088 rad
        const double step = 0.08 / 6371.0088 * 57.29577951308232;
        const auto eventAt = [](double lat) {
            return Event(EventId("e"), {Moment::fromMediaItems({photo("a", 1, Coordinate(lat, 8.0))})}, false);
        };
        QVERIFY(isAtHome(eventAt(50.0 + step * 0.999), home));
        QVERIFY(!isAtHome(eventAt(50.0 + step * 1.001), home));
        QVERIFY(!isAtHome(eventAt(50.0), std::nullopt));
        QVERIFY(!isAtHome(Event(EventId("e"), {Moment::fromMediaItems({photo("a", 1)})}, false), home));
    }
};

RK_REGISTER_TEST(TestMomentsAndEvents)
#include "TestMomentsAndEvents.moc"
