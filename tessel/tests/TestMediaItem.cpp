#include <QTest>

#include <cmath>

#include "RkTestRegistry.h"
#include "TesselTestHelpers.h"
#include "data/media/MediaItemBuilder.h"
#include "data/media/MediaItemFunctions.h"

using namespace tessel::data;
using namespace tesseltest;

class TestMediaItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mediaIds()
    {
        QCOMPARE(failureOf([] { MediaId(""); }),
                 QString("InvalidArgument: Requires a non blank String as identifier"));
        QCOMPARE(failureOf([] { MediaId("  "); }),
                 QString("InvalidArgument: Requires a non blank String as identifier"));
        QCOMPARE(failureOf([] { MediaId("\t\u00a0\u3000"); }),
                 QString("InvalidArgument: Requires a non blank String as identifier"));
        QCOMPARE(q(MediaId(" a ").value()), QString(" a "));
        QVERIFY(MediaId("B") < MediaId("a"));
        QVERIFY(MediaId("ab") < MediaId("abc"));
        // U+FF21 (one UTF-16 unit) sorts after U+1F600 (a surrogate pair starting 0xD83D)
        QVERIFY(MediaId("\U0001F600") < MediaId("\uFF21"));
        QCOMPARE(q(MediaId("x1").toString()), QString("MediaId(value=x1)"));
        QCOMPARE(MediaId("photo-7").hashCode(), asciiHash("photo-7"));
    }

    void buildFailures_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("expected");
        const int absent = -999;
        QTest::newRow("empty") << false << absent << absent << "InvalidArgument: Required id was null.";
        QTest::newRow("no id but size") << false << 10 << 10 << "InvalidArgument: Required id was null.";
        QTest::newRow("no width") << true << absent << 5
                                  << "InvalidArgument: Required width was null. ID: MediaId(value=a)";
        QTest::newRow("missing height before bad width")
            << true << 0 << absent << "InvalidArgument: Required height was null. ID: MediaId(value=a)";
        QTest::newRow("bad width before bad height")
            << true << 0 << 0 << "InvalidArgument: Width must be greater than 0 but was 0. ID: MediaId(value=a)";
        QTest::newRow("bad height") << true << 3 << -7
                                    << "InvalidArgument: Height must be greater than 0 but was -7. ID: MediaId(value=a)";
    }
    void buildFailures()
    {
        QFETCH(bool, withId);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, expected);
        MediaItemBuilder builder;
        if (withId)
            builder.setId(MediaId("a"));
        if (width != -999)
            builder.setWidth(width);
        if (height != -999)
            builder.setHeight(height);
        QCOMPARE(failureOf([&] { builder.build(); }), expected);
        QVERIFY(!builder.buildOrNull());
    }

    void normalisation()
    {
        MediaItemBuilder builder;
        builder.setId(MediaId("a")).setWidth(4000).setHeight(3000).setTimestamp(-5).setRating(6);
        MediaItemPtr item = builder.build();
        QCOMPARE(item->timestamp(), int64_t(0));
        QCOMPARE(item->rating(), 0);
        QCOMPARE(item->screenshot(), false);
        QCOMPARE(item->favorite(), false);
        QCOMPARE(item->aspectRatio(), 1.3333334f);
        QCOMPARE(builder.setRating(-2).build()->rating(), 0);
        QCOMPARE(builder.setRating(-1).build()->rating(), -1);
        QCOMPARE(builder.setRating(5).build()->rating(), 5);
        QVERIFY(!builder.setDigitalZoomRatio(-0.5).build()->digitalZoomRatio());
        QVERIFY(!builder.setDigitalZoomRatio(NAN).build()->digitalZoomRatio());
        QVERIFY(builder.setDigitalZoomRatio(0.0).build()->digitalZoomRatio());
        QVERIFY(builder.setDigitalZoomRatio(-0.0).build()->digitalZoomRatio());
        // the builder keeps what was set, normalised or not
        QCOMPARE(*builder.timestamp(), int64_t(-5));
    }

    void failedBuildCanBeCorrected()
    {
        MediaItemBuilder builder;
        builder.setId(MediaId("a")).setWidth(0).setHeight(10);
        QVERIFY(!builder.buildOrNull());
        QCOMPARE(*builder.width(), 0);
        QCOMPARE(builder.setWidth(20).build()->width(), 20);
    }

    void roundTripAndEquality()
    {
        MediaItemBuilder builder;
        builder.setId(MediaId("p1")).setWidth(640).setHeight(480).setTimestamp(1700000000000)
            .setCoordinate(Coordinate(48.1, 11.5)).setScreenshot(true).setRating(4).setFavorite(true)
            .setDigitalZoomRatio(1.5);
        const MediaItemPtr first = builder.build();
        const MediaItemPtr again = MediaItemBuilder(*first).build();
        QVERIFY(first->equals(*again));
        QCOMPARE(first->hashCode(), again->hashCode());
        QVERIFY(!first->equals(*builder.setRating(3).build()));
        QVERIFY(!first->equals(*builder.setRating(4).setCoordinate(std::nullopt).build()));

        const MediaItemBuilder fromItem(*first);
        QVERIFY(fromItem.coordinate().has_value());
        QCOMPARE(*fromItem.digitalZoomRatio(), 1.5);
    }

    void hashAndText()
    {
        const MediaItemPtr minimal = mediaItem([](MediaItemBuilder& b) { b.setId(MediaId("a")).setWidth(1).setHeight(1); });
        QCOMPARE(q(minimal->toString()),
                 QString("MediaItem(id=MediaId(value=a), timestamp=0, width=1, height=1, coordinate=null, "
                         "screenshot=false, rating=0, favorite=false, digitalZoomRatio=null)"));
        int32_t expected = asciiHash("a");
        for (int32_t field : {0 /*timestamp*/, 1, 1, 0 /*coordinate*/, 1237, 0, 1237, 0 /*ratio*/})
            expected = mix(expected, field);
        QCOMPARE(minimal->hashCode(), expected);

        const MediaItemPtr full = mediaItem([](MediaItemBuilder& b) {
            b.setId(MediaId("b")).setWidth(2).setHeight(3).setTimestamp(5000000000LL).setCoordinate(Coordinate(1.5, -2))
                .setScreenshot(true).setRating(-1).setFavorite(true).setDigitalZoomRatio(2.0);
        });
        QCOMPARE(q(full->toString()),
                 QString("MediaItem(id=MediaId(value=b), timestamp=5000000000, width=2, height=3, "
                         "coordinate=Coordinate(lat=1.5, lon=-2.0), screenshot=true, rating=-1, favorite=true, "
                         "digitalZoomRatio=2.0)"));
        const int64_t ts = 5000000000LL;
        int32_t h = asciiHash("b");
        h = mix(h, static_cast<int32_t>(uint32_t(ts) ^ uint32_t(uint64_t(ts) >> 32)));
        h = mix(h, 2);
        h = mix(h, 3);
        h = mix(h, mix(doubleBits(1.5), doubleBits(-2.0)));
        h = mix(h, 1231);
        h = mix(h, -1);
        h = mix(h, 1231);
        h = mix(h, doubleBits(2.0));
        QCOMPARE(full->hashCode(), h);

        const auto zero = [](double ratio) {
            return mediaItem([ratio](MediaItemBuilder& b) { b.setId(MediaId("z")).setWidth(1).setHeight(1).setDigitalZoomRatio(ratio); });
        };
        QVERIFY(zero(0.0)->equals(*zero(-0.0)));
        QCOMPARE(zero(0.0)->hashCode(), zero(-0.0)->hashCode());
    }

    void effectiveSizes()
    {
        const auto withZoom = [](std::optional<double> ratio) {
            return mediaItem([ratio](MediaItemBuilder& b) {
                b.setId(MediaId("z")).setWidth(4001).setHeight(3001).setDigitalZoomRatio(ratio);
            });
        };
        QCOMPARE(effectiveWidth(*withZoom(2.0)), 2000);
        QCOMPARE(effectiveHeight(*withZoom(2.0)), 1500);
        QCOMPARE(effectiveWidth(*withZoom(0.5)), 4001);
        QCOMPARE(effectiveWidth(*withZoom(std::nullopt)), 4001);
        QCOMPARE(effectiveWidth(*withZoom(1.0)), 4001);
        QCOMPARE(effectiveWidth(*withZoom(INFINITY)), 0);
        QVERIFY(effectiveSize(*withZoom(2.0)) == tessel::geometry::Size(2000, 1500));
    }
};

RK_REGISTER_TEST(TestMediaItem)
#include "TestMediaItem.moc"
