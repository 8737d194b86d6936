#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>
#include <atomic>
#include <memory>

#include "RkBackgroundJobManager.h"
#include "RkDocumentCache.h"
#include "RkSVGComposition.h"
#include "RkSVGCompositionOptions.h"
#include "RkSVGImage.h"
#include "RkSVGImageCacheLoadingJob.h"
#include "RkSVGImageRendererCache.h"
#include "RkTestRegistry.h"
#include "RkXMLTestHelpers.h"

namespace {
// 200 × 100 in four coloured quarters.
const char* const QUARTERS =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
    "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
    "<rect x=\"100\" y=\"0\" width=\"100\" height=\"50\" fill=\"#0000ff\"/>"
    "<rect x=\"0\" y=\"50\" width=\"100\" height=\"50\" fill=\"#00ff00\"/>"
    "<rect x=\"100\" y=\"50\" width=\"100\" height=\"50\" fill=\"#ffff00\"/>"
    "</svg>";

using RkXMLTestHelpers::writeFile;

QImage blankImage()
{
    QImage image(140, 140, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

const RkCachingOption CACHING(ENABLE_CACHING);
const RkCachingOption NO_CACHING(DISABLE_CACHING);
} // namespace

class TestRkSVGImageRendererCache : public QObject
{
    Q_OBJECT

private:
    RkSVGImage* image(const QByteArray& content)
    {
        const QString path = myDir->filePath(QStringLiteral("picture%1.svg").arg(myImages.size()));
        // Record a failed write but still hand out the image, as the case expects one.
        if (!writeFile(path, content))
            QTest::qFail("writeFile(path, content)", __FILE__, __LINE__);
        myImages.emplace_back(std::make_unique<RkSVGImage>(QFileInfo(path), RkCssSheetTitleIdMap(),
                                                           QMap<QString, QString>(), false, false));
        return myImages.back().get();
    }

    RkSVGImageRendererCache* cache() { return RkSVGImageRendererCache::instance(); }

    std::unique_ptr<QTemporaryDir> myDir;
    std::vector<std::unique_ptr<RkSVGImage>> myImages;

private Q_SLOTS:
    void init()
    {
        myDir = std::make_unique<QTemporaryDir>();
        cache()->clearCache();
        cache()->setMaximumCacheSize(RkSVGImageRendererCache::DEFAULT_MAXIMUM_ENTRIES);
    }
    void cleanup()
    {
        RkBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(10);
        cache()->clearCache();
        RkDocumentCache::instance()->clearCache();
        myImages.clear();
    }

    void drawingFitsCentresAndMirrors_data();
    void drawingFitsCentresAndMirrors();
    void firstDrawingLoadsInBackground();
    void spotColorPassDrawsNothingWhileLoading();
    void immediateDrawings();
    void invalidRendererIsMadeAgain();
    void failedLoadingEntersNothing();
    void leastRecentlyUsedEntryGoes();
    void heldRendererOutlivesItsEntry();
    void drawingWhileEntriesGo();
    void monitoringFollowsTheTable();
    void loadingJobsMerge();
    void legacyStrokeHint();
};

void TestRkSVGImageRendererCache::drawingFitsCentresAndMirrors_data()
{
    QTest::addColumn<int>("mirror");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QList<QRgb>>("quarters"); // top left, top right, bottom left, bottom right
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0), yellow = qRgb(255, 255, 0);
    QTest::newRow("plain") << 0 << QPoint(0, 0) << QList<QRgb>{red, blue, green, yellow};
    QTest::newRow("plain, moved") << 0 << QPoint(30, 20) << QList<QRgb>{red, blue, green, yellow};
    QTest::newRow("y-axis") << int(MIRROR_Y) << QPoint(0, 0) << QList<QRgb>{blue, red, yellow, green};
    QTest::newRow("y-axis, moved") << int(MIRROR_Y) << QPoint(30, 20) << QList<QRgb>{blue, red, yellow, green};
    QTest::newRow("x-axis, moved") << int(MIRROR_X) << QPoint(30, 20) << QList<QRgb>{green, yellow, red, blue};
    QTest::newRow("both") << int(MIRROR_BOTH) << QPoint(10, 0) << QList<QRgb>{yellow, green, blue, red};
    QTest::newRow("other flag only") << int(MIRROR_X_NO_ROTATE) << QPoint(0, 0)
                                     << QList<QRgb>{red, blue, green, yellow};
}

void TestRkSVGImageRendererCache::drawingFitsCentresAndMirrors()
{
    QFETCH(int, mirror);
    QFETCH(QPoint, origin);
    QFETCH(QList<QRgb>, quarters);
    const auto renderer = RkSVGImageRendererCache::adopt(new QSvgRenderer(QByteArray(QUARTERS)));
    QVERIFY(renderer->isValid());
    QImage target = blankImage();
    QPainter painter(&target);
    const QTransform before = painter.transform();
    cache()->doRendering(renderer, &painter, QRectF(origin, QSizeF(100, 100)),
                         RkSVGCompositionOptions(Qt::KeepAspectRatio, RkMirrorRule(RkMirrorRuleEnum(mirror))));
    QCOMPARE(painter.transform(), before);
    painter.end();

    // The picture lands on (0, 25, 100, 50) relative to the rectangle.
    const int x = origin.x(), y = origin.y();
    QCOMPARE(target.pixel(x + 25, y + 37), quarters[0]);
    QCOMPARE(target.pixel(x + 75, y + 37), quarters[1]);
    QCOMPARE(target.pixel(x + 25, y + 62), quarters[2]);
    QCOMPARE(target.pixel(x + 75, y + 62), quarters[3]);
    QCOMPARE(qAlpha(target.pixel(x + 50, y + 20)), 0);
    QCOMPARE(qAlpha(target.pixel(x + 50, y + 80)), 0);
}

void TestRkSVGImageRendererCache::firstDrawingLoadsInBackground()
{
    const RkSVGComposition composition(image(QUARTERS), "a.css");
    QList<RkSVGComposition> loaded;
    // Emitted on the worker, received here in the graphical thread.
    connect(cache(), &RkSVGImageRendererCache::compositionLoaded, this,
            [&loaded](const RkSVGComposition& theSVGComposition) {
                QCOMPARE(QThread::currentThread(), qApp->thread());
                loaded.append(theSVGComposition);
            });

    const auto first = cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityNormal);
    QCOMPARE(first, cache()->dummySVGRenderer());
    // Drawing again while loading merges into the waiting or running job.
    cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityLow);
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(loaded.first() == composition);
    RkBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(10);
    QTest::qWait(50);
    QCOMPARE(loaded.size(), 1);

    const auto next = cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityNormal);
    QVERIFY(next);
    QVERIFY(next != cache()->dummySVGRenderer());
    QVERIFY(next->isValid());
    QCOMPARE(next->defaultSize(), QSize(200, 100));
    disconnect(cache(), nullptr, this, nullptr);
}

void TestRkSVGImageRendererCache::spotColorPassDrawsNothingWhileLoading()
{
    RkSVGComposition composition(image(QUARTERS), "a.css");
    composition.setVariant(RkSVGComposition::SpotColorOnly);
    QVERIFY(!cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityNormal));
    QVERIFY(!cache()->retrieveRenderer(composition, NO_CACHING, RkBackgroundJobPriorityHigh));
}

void TestRkSVGImageRendererCache::immediateDrawings()
{
    const RkSVGComposition composition(image(QUARTERS), "a.css");
    const auto once = cache()->retrieveRenderer(composition, NO_CACHING, RkBackgroundJobPriorityImmediate);
    QVERIFY(once && once->isValid());
    QVERIFY(cache()->isEmpty());

    const auto kept = cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityImmediate);
    QVERIFY(kept && kept->isValid());
    QCOMPARE(cache()->findRenderer(composition), kept);
    QCOMPARE(cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityLowest), kept);

    QImage target = blankImage();
    QPainter painter(&target);
    composition.render(&painter, QRectF(0, 0, 100, 100), RkBackgroundJobPriorityLowest, CACHING,
                       RkSVGCompositionOptions(Qt::KeepAspectRatio, RkMirrorRule()));
    painter.end();
    QCOMPARE(target.pixel(25, 37), qRgb(255, 0, 0));
}

void TestRkSVGImageRendererCache::invalidRendererIsMadeAgain()
{
    RkSVGImage* picture = image("<svg><rect");
    const RkSVGComposition composition(picture, "a.css");
    const auto broken = cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityImmediate);
    QVERIFY(broken && !broken->isValid());
    QCOMPARE(cache()->findRenderer(composition), broken);

    // The template is mended; its parsed document is no longer cached.
    QVERIFY(writeFile(picture->absoluteFilePath(), QUARTERS));
    RkDocumentCache::instance()->clearCache();
    const auto mended = cache()->retrieveRenderer(composition, CACHING, RkBackgroundJobPriorityImmediate);
    QVERIFY(mended && mended->isValid());
    QCOMPARE(cache()->findRenderer(composition), mended);
    QCOMPARE(cache()->getRenderer(composition), mended);
}

void TestRkSVGImageRendererCache::failedLoadingEntersNothing()
{
    const RkSVGComposition composition(image("not an svg"), "a.css");
    QList<RkSVGComposition> loaded;
    connect(cache(), &RkSVGImageRendererCache::compositionLoaded, this,
            [&loaded](const RkSVGComposition& c) { loaded.append(c); }, Qt::DirectConnection);
    const RkSVGImageCacheLoadingJob job(composition);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^result is not valid. myCacheKey=.*picture0.svg$"));
    QVERIFY(!job.doStuff());
    QVERIFY(cache()->isEmpty());

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^ konnte QSvgRenderer für key .*picture0.svg nicht erzeugen \\(SVG defekt!\\)$"));
    cache()->updateCacheData(composition, RkSVGImageRendererCache::adopt(new QSvgRenderer(QByteArray("x"))));
    QVERIFY(cache()->isEmpty());
    QVERIFY(loaded.isEmpty());
    disconnect(cache(), nullptr, this, nullptr);
}

void TestRkSVGImageRendererCache::leastRecentlyUsedEntryGoes()
{
    cache()->setMaximumCacheSize(2);
    const RkSVGComposition a(image(QUARTERS), "a.css");
    const RkSVGComposition b(image(QUARTERS), "a.css");
    const RkSVGComposition c(image(QUARTERS), "a.css");
    cache()->getRenderer(a);
    cache()->getRenderer(b);
    QVERIFY(cache()->findRenderer(a)); // a is now the more recent one
    cache()->getRenderer(c);
    QCOMPARE(cache()->currentCacheSize(), 2);
    QVERIFY(cache()->findRenderer(a));
    QVERIFY(!cache()->findRenderer(b));
    QVERIFY(cache()->findRenderer(c));

    cache()->setMaximumCacheSize(1);
    QCOMPARE(cache()->currentCacheSize(), 1);
    QVERIFY(cache()->findRenderer(c));
}

void TestRkSVGImageRendererCache::heldRendererOutlivesItsEntry()
{
    const RkSVGComposition composition(image(QUARTERS), "a.css");
    auto held = cache()->getRenderer(composition);
    QWeakPointer<QSvgRenderer> watch = held.toWeakRef();
    composition.invalidateMeInCache();
    QVERIFY(!cache()->findRenderer(composition));

    QImage target = blankImage();
    QPainter painter(&target);
    cache()->doRendering(held, &painter, QRectF(0, 0, 100, 100),
                         RkSVGCompositionOptions(RkMirrorRule(), Qt::KeepAspectRatio));
    painter.end();
    QCOMPARE(target.pixel(75, 62), qRgb(255, 255, 0));

    // Freed once nobody holds it any more.
    QVERIFY(!watch.isNull());
    held.reset();
    QVERIFY(watch.isNull());
}

void TestRkSVGImageRendererCache::drawingWhileEntriesGo()
{
    // Several threads draw while another one keeps removing, evicting and
    // clearing entries: every drawing keeps its renderer and draws correctly.
    cache()->setMaximumCacheSize(2);
    QList<RkSVGComposition> compositions;
    for (int i = 0; i < 4; ++i)
        compositions.append(RkSVGComposition(image(QUARTERS), "a.css"));
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    QFuture<void> churn = QtConcurrent::run([this, &stop, compositions] {
        for (int round = 0; !stop.load(); ++round) {
            compositions[round % 4].invalidateMeInCache();
            if (round % 7 == 0)
                cache()->clearCache();
            QThread::yieldCurrentThread();
        }
    });
    QList<QFuture<void>> painters;
    for (int t = 0; t < 4; ++t) {
        painters.append(QtConcurrent::run([this, &wrong, compositions, t] {
            QImage target = blankImage();
            QPainter painter(&target);
            for (int i = 0; i < 40; ++i) {
                const RkSVGComposition& composition = compositions[(t + i) % 4];
                target.fill(Qt::transparent);
                cache()->render(composition, &painter, QRectF(0, 0, 100, 100), RkBackgroundJobPriorityImmediate,
                                CACHING, RkSVGCompositionOptions(Qt::KeepAspectRatio, RkMirrorRule()));
                if (target.pixel(75, 62) != qRgb(255, 255, 0))
                    ++wrong;
            }
        }));
    }
    for (QFuture<void>& future : painters)
        future.waitForFinished();
    stop = true;
    churn.waitForFinished();
    QCOMPARE(wrong.load(), 0);
    QVERIFY(cache()->currentCacheSize() <= 2);
}

void TestRkSVGImageRendererCache::monitoringFollowsTheTable()
{
    QVERIFY(cache()->isEmpty());
    QCOMPARE(cache()->currentCacheSize(), 0);
    QCOMPARE(cache()->maximumCacheSize(), RkSVGImageRendererCache::DEFAULT_MAXIMUM_ENTRIES);
    const RkSVGComposition composition(image(QUARTERS), "a.css");
    RkSVGComposition other(composition);
    other.setVariant(RkSVGComposition::DropSpotColor);
    cache()->getRenderer(composition);
    cache()->getRenderer(other);
    QVERIFY(!cache()->isEmpty());
    QCOMPARE(cache()->currentCacheSize(), 2);

    const auto placeholder = cache()->dummySVGRenderer();
    QVERIFY(placeholder);
    cache()->clearCache();
    QVERIFY(cache()->isEmpty());
    QCOMPARE(cache()->dummySVGRenderer(), placeholder);
}

void TestRkSVGImageRendererCache::loadingJobsMerge()
{
    RkSVGImage* picture = image(QUARTERS);
    const RkSVGComposition composition(picture, "a.css");
    RkSVGComposition spotOnly(composition);
    spotOnly.setVariant(RkSVGComposition::SpotColorOnly);
    const RkSVGImageCacheLoadingJob job(composition);
    const RkSVGImageCacheLoadingJob same(RkSVGComposition(picture, "a.css"));
    const RkSVGImageCacheLoadingJob other(spotOnly);
    QVERIFY(job == same);
    QVERIFY(!(job == other));
    QVERIFY(job != other);
    QCOMPARE(job.hash(), quint64(composition.hashValue()));
    std::unique_ptr<RkBackgroundJob> copy(job.clone());
    QVERIFY(*copy == job);
}

void TestRkSVGImageRendererCache::legacyStrokeHint()
{
    RkSVGImage* picture = image(QUARTERS);
    picture->setUseLegacyBrokenSvgUnscaledTextStrokeWidth();
    const RkSVGComposition composition(picture, "a.css");
    QImage target = blankImage();
    QPainter painter(&target);
    QVERIFY(!painter.testRenderHint(QPainter::RenderHint(0x10)));
    composition.render(&painter, QRectF(0, 0, 100, 100), RkBackgroundJobPriorityImmediate, NO_CACHING,
                       RkSVGCompositionOptions(Qt::KeepAspectRatio, RkMirrorRule()));
    QVERIFY(painter.testRenderHint(QPainter::RenderHint(0x10)));
    painter.end();
    QCOMPARE(target.pixel(25, 37), qRgb(255, 0, 0));
}

RK_REGISTER_TEST(TestRkSVGImageRendererCache)
#include "TestRkSVGImageRendererCache.moc"
