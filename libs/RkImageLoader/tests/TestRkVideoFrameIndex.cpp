#include <QDomDocument>
#include <QTest>
#include <QUrlQuery>

#include "RkFramesPerSecond.h"
#include "RkTestRegistry.h"
#include "RkVideoFrameIndex.h"
#include "RkVideoFrameIndexList.h"

class TestRkVideoFrameIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arithmeticNormalisesOnlyNewIndexes()
    {
        QCOMPARE(RkVideoFrameIndex(-5).frame(), -1);
        QVERIFY(!RkVideoFrameIndex(-5).isValid());
        QVERIFY(!(RkVideoFrameIndex(3) - RkVideoFrameIndex(5)).isValid());
        QCOMPARE((RkVideoFrameIndex(3) - RkVideoFrameIndex(5)).frame(), -1);
        RkVideoFrameIndex inPlace(3);
        inPlace -= RkVideoFrameIndex(5);
        QCOMPARE(inPlace.frame(), -2);
        QVERIFY(!inPlace.isValid());
        QVERIFY(RkVideoFrameIndex() < RkVideoFrameIndex(0));
        QCOMPARE((-RkVideoFrameIndex()).frame(), 1);
        QCOMPARE((-RkVideoFrameIndex(4)).frame(), -1);
        QCOMPARE((-RkVideoFrameIndex(0)).frame(), 0);
        QCOMPARE((RkVideoFrameIndex(7) / 2).frame(), 3);
        QCOMPARE((RkVideoFrameIndex(7) % 4).frame(), 3);
        QCOMPARE((RkVideoFrameIndex(7) * -1).frame(), -1);
        QCOMPARE(RkVideoFrameIndex(9) / RkVideoFrameIndex(4), 2);
        RkVideoFrameIndex grown(1);
        grown += 4;
        grown *= 3;
        grown %= 7;
        QCOMPARE(grown.frame(), 1);
    }

    void rates_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("description");
        QTest::newRow("25 fps") << 25.0 << 3774 << QStringLiteral("2:30,24");
        QTest::newRow("29.97 divides by 30") << 29.97 << 3774 << QStringLiteral("2:5,24");
        QTest::newRow("no rate divides by 1") << 0.0 << 125 << QStringLiteral("2:5,0");
        QTest::newRow("low rate at least 1") << 0.3 << 61 << QStringLiteral("1:1,0");
    }
    void rates()
    {
        QFETCH(double, fps);
        QFETCH(int, frame);
        QFETCH(QString, description);
        QCOMPARE(RkFramesPerSecond(fps).describe(RkVideoFrameIndex(frame)), description);
    }

    void conversionsAt25()
    {
        const RkFramesPerSecond rate(25.0);
        QCOMPARE(rate.ms2frameIndex(1000).frame(), 25);
        QCOMPARE(rate.ms2frameIndex(20).frame(), 1);
        QCOMPARE(rate.frameIndex2ms(RkVideoFrameIndex(1)), 40LL);
        QCOMPARE(rate.frameIndex2ms(RkVideoFrameIndex(3)), 120LL);
        QCOMPARE(rate.moveMs(RkVideoFrameIndex(10), 100).frame(), 12);
        QVERIFY(!rate.moveMs(RkVideoFrameIndex(10), -500).isValid());
        QCOMPARE(RkFramesPerSecond().frameIndex2ms(RkVideoFrameIndex(99)), 0LL);
        QVERIFY(RkFramesPerSecond().isNull());
        QVERIFY(!RkFramesPerSecond().isValid());
        QVERIFY(RkFramesPerSecond(25.0) == rate);
        // Out-of-range millisecond values saturate instead of overflowing.
        QCOMPARE(rate.ms2frameIndex(std::numeric_limits<long long>::max()).frame(), std::numeric_limits<int>::max());
    }

    void urlsAndFileNames()
    {
        QUrl url(QStringLiteral("file:///x/clip.mp4?a=1"));
        RkVideoFrameIndex().addToUrl(url);
        QCOMPARE(url.query(), QStringLiteral("a=1"));
        RkVideoFrameIndex(7).addToUrl(url);
        QCOMPARE(url.query(), QStringLiteral("a=1&frame=7"));
        QCOMPARE(RkVideoFrameIndex::extractFromUrl(url).frame(), 7);

        QString name = QStringLiteral("clip");
        RkVideoFrameIndex().addToFilename(name);
        QCOMPARE(name, QStringLiteral("clip"));
        RkVideoFrameIndex(12).addToFilename(name);
        QCOMPARE(name, QStringLiteral("clip-12"));
    }

    void extractInvalid_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("letters") << QStringLiteral("frame=abc");
        QTest::newRow("negative") << QStringLiteral("frame=-3");
        QTest::newRow("empty") << QStringLiteral("frame=");
        QTest::newRow("missing") << QStringLiteral("other=3");
        QTest::newRow("beyond int") << QStringLiteral("frame=3000000000");
    }
    void extractInvalid()
    {
        QFETCH(QString, query);
        QUrl url(QStringLiteral("file:///v.mp4"));
        url.setQuery(query);
        QVERIFY(!RkVideoFrameIndex::extractFromUrl(url).isValid());
    }

    void listForms()
    {
        const RkVideoFrameIndexList list{RkVideoFrameIndex(1), RkVideoFrameIndex(5), RkVideoFrameIndex(9)};
        QCOMPARE(list.toCsv(), QStringLiteral("1,5,9"));
        const RkVideoFrameIndexList parsed = RkVideoFrameIndexList::fromCsv(QStringLiteral(",,4,x,-2"));
        QCOMPARE(parsed.size(), 2);
        QCOMPARE(parsed.at(0).frame(), 4);
        QVERIFY(!parsed.at(1).isValid());
        QCOMPARE(parsed.toCsv(), QStringLiteral("4,-1"));

        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("video"));
        list.encode(element);
        QCOMPARE(element.attribute(QStringLiteral("frameNumbers")), QStringLiteral("1,5,9"));
        QCOMPARE(RkVideoFrameIndexList::decode(element), list);
        QVERIFY(RkVideoFrameIndexList::decode(document.createElement(QStringLiteral("x"))).isEmpty());
    }

    void listHash()
    {
        QCOMPARE(RkVideoFrameIndexList().hash(), 0u);
        QCOMPARE((RkVideoFrameIndexList{RkVideoFrameIndex(1), RkVideoFrameIndex(2)}).hash(), 8u);
        QCOMPARE(RkVideoFrameIndexList(RkVideoFrameIndex(1500000000)).hash(), 3000000000u);
        QCOMPARE(RkVideoFrameIndexList(RkVideoFrameIndex(2000000000)).hash(), 2000000000u);
    }
};

RK_REGISTER_TEST(TestRkVideoFrameIndex)
#include "TestRkVideoFrameIndex.moc"
