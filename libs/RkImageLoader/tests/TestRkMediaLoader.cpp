#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkImageLoader.h"
#include "RkImageLoaderConfig.h"
#include "RkMediaLoader.h"
#include "RkTestRegistry.h"
#include "RkVideoLoader.h"

class TestRkMediaLoader : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;
    RkMediaLoader* loader() { return RkMediaLoader::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        const QString config = myDir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<imageloader/>");
        file.close();
        RkImageLoaderConfig::setConfigFile(QFileInfo(config));
    }

    void noLoaderAnswers()
    {
        const RkMediaDescriptor none;
        QVERIFY(loader()->drawable(none, QSize(10, 10), IMAGE_OPTION_DEFAULT).isNull());
        QCOMPARE(loader()->size(none), QSize(-1, -1));
        QCOMPARE(loader()->unrotatedSize(none), QSize(-1, -1));
        QVERIFY(loader()->recordingDate(none).isNull());
        const RkMediaDescriptor unknown(QFileInfo(myDir.filePath(QStringLiteral("notes.xyz"))), RkVideoFrameIndex());
        QVERIFY(loader()->drawable(unknown, QSize(10, 10), IMAGE_OPTION_DEFAULT).isNull());
        QVERIFY(!loader()->save(unknown, RkDrawable(QImage(8, 8, QImage::Format_RGB32))));
        QCOMPARE(loader()->imageOrientation(unknown), IMAGE_ORIENTATION_NORMAL);
        loader()->invalidateMetaData(unknown);
        QVERIFY(!QFileInfo::exists(unknown.absoluteFilePath()));
    }

    void imagesBeforeVideos()
    {
        const RkMediaFormatList formats = loader()->supportedMediaFormats();
        const RkMediaFormatList images = RkImageLoader::instance()->supportedMediaFormats();
        const RkMediaFormatList videos = RkVideoLoader::instance()->supportedMediaFormats();
        QCOMPARE(formats.size(), images.size() + videos.size());
        QCOMPARE(formats.mid(0, images.size()), images.mid(0));
        QVERIFY(loader()->supportsMediaFormat(RkMediaFormat(MEDIA_FORMAT_JPEG)));
        QCOMPARE(loader()->supportedFormatFileExtensionFilters(), formats.fileExtensionFilters());
        QVERIFY(loader()->supportedFormatFileExtensionFilters().contains(QStringLiteral("*.jpg")));
    }

    void forwardsToTheImageLoader()
    {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(qRgb(20, 40, 60));
        const RkMediaDescriptor png(QFileInfo(myDir.filePath(QStringLiteral("a.png"))), RkVideoFrameIndex());
        QVERIFY(loader()->save(png, RkDrawable(image)));
        QCOMPARE(loader()->size(png), QSize(120, 80));
        QCOMPARE(loader()->drawable(png, QSize(60, 60), IMAGE_OPTION_DEFAULT).size(), QSize(60, 40));
        QCOMPARE(loader()->bitmap(png, QSize(-1, -1)).size(), QSize(120, 80));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(loader()->save(&buffer, RkMediaFormat(MEDIA_FORMAT_PNG), RkDrawable(image)));
        QVERIFY(buffer.data().startsWith("\x89PNG"));
        QVERIFY(!loader()->save(&buffer, RkMediaFormat(MEDIA_FORMAT_NEF), RkDrawable(image)));
    }
};

RK_REGISTER_TEST(TestRkMediaLoader)
#include "TestRkMediaLoader.moc"
