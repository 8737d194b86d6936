#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "RkFfmpegBridgeLame.h"
#include "RkVideoDecoderDummy.h"
#include "RkVideoDecoderFfmpeg.h"
#include "RkVideoDecoderRegistry.h"
#include "RkVideoLoader.h"
#include "RkTestRegistry.h"

// Real videos made by the ffmpeg program: a 2-second H.264 clip at 25 frames
// per second with a key frame every 10 frames, one turned by a display
// matrix, one in an MPEG transport stream and one with sound only.
class TestRkVideoDecoders : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    QString myPlain;
    QString myRotated;
    QString myTransport;
    QString mySoundOnly;
    QString myTurnedReference;

    static bool near(const QColor& a, const QColor& b)
    {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
    }

    bool make(const QStringList& arguments, const QString& target)
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y"} + arguments + QStringList{target});
        return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 && QFile::exists(target);
    }

    static QStringList clip(int width, int height)
    {
        return {"-f", "lavfi", "-i", QStringLiteral("testsrc=size=%1x%2:rate=25").arg(width).arg(height), "-t", "2",
                "-c:v", "libx264", "-g", "10", "-bf", "0", "-pix_fmt", "yuv420p"};
    }

    static RkMediaDescriptor at(const QString& path, int frame = -1)
    {
        return RkMediaDescriptor(QFileInfo(path), RkVideoFrameIndex(frame));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("the ffmpeg program makes the test videos");
        myPlain = myDir.filePath(QStringLiteral("plain.mp4"));
        myRotated = myDir.filePath(QStringLiteral("portrait.mp4"));
        myTransport = myDir.filePath(QStringLiteral("camera.mts"));
        mySoundOnly = myDir.filePath(QStringLiteral("sound.mp4"));
        QVERIFY(make(clip(320, 240) + QStringList{"-metadata", "creation_time=2023-07-14T18:30:05.000000Z",
                                                  "-metadata", "com.android.version=13", "-movflags",
                                                  "use_metadata_tags"},
                     myPlain));
        // The rotation tag becomes a display matrix when the stream is copied.
        QVERIFY(make({"-i", myPlain, "-c", "copy", "-metadata:s:v:0", "rotate=90"}, myRotated));
        // What ffmpeg itself shows of frame 5, turned by the display matrix.
        myTurnedReference = myDir.filePath(QStringLiteral("turned5.png"));
        QVERIFY(make({"-i", myRotated, "-vf", "select=eq(n\\,5)", "-frames:v", "1"}, myTurnedReference));
        QVERIFY(make(clip(320, 240) + QStringList{"-f", "mpegts"}, myTransport));
        QVERIFY(make({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "aac"}, mySoundOnly));
    }

    void facts()
    {
        RkFfmpegBridge bridge(myPlain);
        QVERIFY(bridge.isOpenFile());
        QCOMPARE(bridge.framesPerSecond().fps(), 25.0);
        QCOMPARE(bridge.videoLengthMs(), 2000);
        QCOMPARE(bridge.videoSize(), QSize(320, 240));
        QCOMPARE(bridge.rotation(), 0);
        QVERIFY(!bridge.shouldApplyRotation());
        QCOMPARE(bridge.usedCodec(), QStringLiteral("h264"));
        QCOMPARE(bridge.videoTaken(), QDateTime(QDate(2023, 7, 14), QTime(18, 30, 5)));
        QCOMPARE(bridge.cameraModel(), QStringLiteral("Android 13"));
    }

    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("zone ignored") << "2023-07-14T18:30:05.000000Z" << QDateTime(QDate(2023, 7, 14), QTime(18, 30, 5));
        QTest::newRow("date only") << "2023-07-14" << QDateTime(QDate(2023, 7, 14), QTime(0, 0));
        QTest::newRow("minutes") << "2023-07-14 18:30" << QDateTime(QDate(2023, 7, 14), QTime(18, 30));
        QTest::newRow("german date") << "14.07.2023" << QDateTime();
    }
    void dateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(RkFfmpegBridge::parseDateTime(text), expected);
    }

    void rotationFromDisplayMatrix()
    {
        RkFfmpegBridge bridge(myRotated);
        QVERIFY(bridge.rotation() == 90 || bridge.rotation() == 270);
        QVERIFY(bridge.shouldApplyRotation());
        QCOMPARE(bridge.sourceVideoSize(), QSize(320, 240));
        QCOMPARE(bridge.videoSize(), QSize(240, 320));
        const QImage frame = bridge.decodeFrame(5);
        QCOMPARE(frame.size(), QSize(240, 320));

        // Turned the way ffmpeg turns it for display.
        const QImage reference(myTurnedReference);
        QCOMPARE(reference.size(), QSize(240, 320));
        for (const QPoint& point : {QPoint(20, 20), QPoint(220, 20), QPoint(20, 300), QPoint(220, 300), QPoint(120, 60)})
            QVERIFY2(near(frame.pixelColor(point), reference.pixelColor(point)),
                     qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    }

    // Every frame looks the same whether it is reached by reading on, by a
    // seek forward or by a seek back.
    void seeksGiveTheFramesOfSequentialReading()
    {
        RkFfmpegBridge sequential(myPlain);
        QList<QImage> frames;
        for (int i = 0; i < 50; ++i) {
            frames.append(sequential.decodeFrame(i));
            QVERIFY2(!frames.last().isNull(), qPrintable(QString::number(i)));
        }
        QVERIFY(frames.at(0) != frames.at(1));
        QVERIFY(frames.at(1) != frames.at(2));

        RkFfmpegBridge random(myPlain);
        for (int i : {37, 3, 49, 0, 21, 20, 22, 9, 10, 11, 48, 1}) {
            const QImage frame = random.decodeFrame(i);
            QVERIFY2(frame == frames.at(i), qPrintable(QStringLiteral("frame %1").arg(i)));
        }
        // The same frame again, and once more after others.
        QVERIFY(random.decodeFrame(11) == frames.at(11));
    }

    void framesBeyondTheEndGiveNoPicture()
    {
        RkFfmpegBridge bridge(myPlain);
        QVERIFY(!bridge.decodeFrame(10).isNull());
        QVERIFY(bridge.decodeFrame(500).isNull());
        QVERIFY(!bridge.decodeFrame(12).isNull());
    }

    void fileWithoutVideo()
    {
        RkFfmpegBridge bridge(mySoundOnly);
        QVERIFY(!bridge.isOpenFile());
        QCOMPARE(bridge.videoLengthMs(), -1);
        QCOMPARE(bridge.videoSize(), QSize(-1, -1));
        QCOMPARE(bridge.rotation(), std::numeric_limits<int>::min());
        QVERIFY(bridge.decodeFrame(0).isNull());
        QCOMPARE(bridge.usedCodec(), QString());
    }

    void lameReadsForwardAndCaches()
    {
        RkFfmpegBridge reference(myTransport);
        RkFfmpegBridgeLame lame(myTransport);
        QVERIFY(!lame.decodeFrame(2).isNull());
        const QImage five = lame.decodeFrame(5);
        QVERIFY(!five.isNull());
        // From the start up to 2, then 3, 4 and 5 on the way to 5.
        QCOMPARE(lame.cachedFrames(), (QList<qint64>{0, 1, 2, 3, 4, 5}));
        QVERIFY(!lame.decodeFrame(20).isNull());
        QCOMPARE(lame.cachedFrames(), (QList<qint64>{0, 1, 2, 3, 4, 5, 20}));
        // Back to an uncached frame: the file is read again from its start.
        const QImage one = lame.decodeFrame(1);
        QVERIFY(!one.isNull());
        QVERIFY(one != five);
        QVERIFY(lame.decodeFrame(5) == five);
        QVERIFY(lame.decodeFrame(400).isNull());

        RkFfmpegBridgeLame fresh(myTransport);
        for (int i = 0; i <= 21; ++i)
            fresh.recordInCache(i, five);
        QList<qint64> expected;
        for (int i = 11; i <= 21; ++i)
            expected.append(i);
        QCOMPARE(fresh.cachedFrames(), expected);
    }

    void decoderAnswers()
    {
        const RkVideoDecoderRegistry* registry = RkVideoDecoderRegistry::instance();
        QCOMPARE(registry->defaultFrameIndex(at(myPlain)).frame(), 25);
        QCOMPARE(registry->size(at(myRotated)), QSize(240, 320));
        QCOMPARE(registry->decodeDrawable(at(myPlain, 0), QSize(320, 320)).size(), QSize(320, 240));
        QCOMPARE(RkVideoLoader::instance()->drawable(at(myPlain), QSize(-1, -1), IMAGE_OPTION_DEFAULT).size(),
                 QSize(320, 240));
        QCOMPARE(registry->durationInMS(at(myPlain)), 2000);
        QCOMPARE(registry->usedCodec(at(myPlain)), QStringLiteral("h264"));

        const RkMetaData metaData = registry->metaData(at(myPlain, 7));
        QCOMPARE(metaData.unrotatedSize(), QSize(320, 240));
        QCOMPARE(metaData.pictureTaken(), QDateTime(QDate(2023, 7, 14), QTime(18, 30, 5)));
        QCOMPARE(metaData.read(RkMetaDataField(META_DATA_FIELD_EXIF_MODEL)), QStringLiteral("Android 13"));
        QCOMPARE(metaData.read(RkMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)), QStringLiteral("7"));

        // The loader's recording date is the file's, not the one inside the video.
        QCOMPARE(RkVideoLoader::instance()->recordingDate(at(myPlain)), QFileInfo(myPlain).lastModified());
        QVERIFY(!RkVideoLoader::instance()->save(at(myPlain), RkMetaData()));

        const RkMediaDescriptor unknown(QFileInfo(myDir.filePath(QStringLiteral("clip.xyz"))), RkVideoFrameIndex());
        QCOMPARE(registry->defaultFrameIndex(unknown).frame(), 0);
        QCOMPARE(registry->size(unknown), QSize(-1, -1));
        QVERIFY(registry->hasSupportedFileFormat(QFileInfo(QStringLiteral("HOLIDAY.MP4"))));
        QVERIFY(!registry->hasSupportedFileFormat(QFileInfo(QStringLiteral("holiday.jpg"))));
    }

    void bridgesPerFileAreBounded()
    {
        RkVideoDecoderFfmpeg decoder;
        QStringList copies;
        for (int i = 0; i < 52; ++i) {
            copies.append(myDir.filePath(QStringLiteral("copy%1.mp4").arg(i)));
            QVERIFY(QFile::copy(myPlain, copies.last()));
        }
        for (int i = 0; i < 51; ++i)
            QCOMPARE(decoder.size(at(copies.at(i))), QSize(320, 240));
        QCOMPARE(decoder.openBridges(), 51);
        QCOMPARE(decoder.size(at(copies.at(51))), QSize(320, 240));
        QCOMPARE(decoder.openBridges(), 1);

        decoder.freeResource(at(copies.at(51)));
        QCOMPARE(decoder.openBridges(), 0);
        QVERIFY(!decoder.decode(at(copies.at(51), 0), QSize(-1, -1)).isNull());
        QCOMPARE(decoder.openBridges(), 1);
        for (const QString& copy : copies)
            QFile::remove(copy);
    }

    void dummyPlaceholder()
    {
        const RkVideoDecoderDummy dummy;
        QCOMPARE(RkVideoDecoderDummy::placeholderFont(QSize(300, 200)).pointSize(), 26);
        const QImage picture = dummy.decode(at(QStringLiteral("/videos/clip.avi"), 3), QSize(-1, 100));
        QCOMPARE(picture.size(), QSize(640, 480));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(dummy.durationInMS(at(QStringLiteral("/videos/clip.avi"))), 5400000);
        QCOMPARE(dummy.defaultFrameIndex(at(QStringLiteral("/videos/clip.avi"))).frame(), 125);
    }
};

RK_REGISTER_TEST(TestRkVideoDecoders)
#include "TestRkVideoDecoders.moc"
