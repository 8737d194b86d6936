#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "RkMediaDescriptor.h"
#include "RkTestRegistry.h"

class TestRkMediaDescriptor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultIsInvalid()
    {
        const RkMediaDescriptor descriptor;
        QVERIFY(!descriptor.isValid());
        QVERIFY(descriptor.absoluteFilePath().isEmpty());
        QVERIFY(descriptor.url().isEmpty());
        QVERIFY(!descriptor.frameIndex().isValid());
    }

    void relativeAndAbsoluteAreEqual()
    {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        const RkMediaDescriptor relative(QFileInfo(QStringLiteral("photo.jpg")), RkVideoFrameIndex());
        const RkMediaDescriptor absolute(QFileInfo(dir.filePath(QStringLiteral("photo.jpg"))), RkVideoFrameIndex());
        const RkMediaDescriptor inDir(QDir(dir.path()), QStringLiteral("photo.jpg"), RkVideoFrameIndex());
        QVERIFY(relative == absolute);
        QVERIFY(inDir == absolute);
        QCOMPARE(relative.hash(), absolute.hash());
        // The file does not exist, yet a descriptor with a file name is valid.
        QVERIFY(relative.isValid());
        QCOMPARE(relative.fileInfo().filePath(), QStringLiteral("photo.jpg"));
    }

    void framesDistinguish()
    {
        const RkMediaDescriptor three(QFileInfo(QStringLiteral("/v/clip.mp4")), RkVideoFrameIndex(3));
        const RkMediaDescriptor four(QFileInfo(QStringLiteral("/v/clip.mp4")), RkVideoFrameIndex(4));
        QVERIFY(three != four);
        QVERIFY(three.hash() != four.hash());
        const RkMediaDescriptor photo(QFileInfo(QStringLiteral("/p/IMG_1.JPG")), RkVideoFrameIndex());
        QCOMPARE(photo.hash(), qHash(QStringLiteral("IMG_1.JPG"), 0) - 1);
    }

    void urls()
    {
        QUrl withFrame = QUrl::fromLocalFile(QStringLiteral("/v/clip.mp4"));
        withFrame.setQuery(QStringLiteral("frame=7"));
        const RkMediaDescriptor fromUrl(withFrame, RkVideoFrameIndex());
        QVERIFY(!fromUrl.frameIndex().isValid());
        QCOMPARE(fromUrl.absoluteFilePath(), QStringLiteral("/v/clip.mp4"));

        RkMediaDescriptor seven(QFileInfo(QStringLiteral("/v/clip.mp4")), RkVideoFrameIndex());
        seven.setFrame(RkVideoFrameIndex(7));
        const QUrl url = seven.url();
        QCOMPARE(url.toLocalFile(), QStringLiteral("/v/clip.mp4"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("frame")), QStringLiteral("7"));
        QCOMPARE(RkMediaDescriptor(url, RkVideoFrameIndex(7)), seven);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<qint64>("format");
        QTest::newRow("upper-case JPEG") << QStringLiteral("IMG_0001.JPEG") << QByteArray("jpeg") << qint64(MEDIA_FORMAT_JPEG);
        QTest::newRow("no dot") << QStringLiteral("README") << QByteArray() << qint64(MEDIA_FORMAT_UNKNOWN);
        QTest::newRow("last dot counts") << QStringLiteral("holiday.tar.mov") << QByteArray("mov") << qint64(MEDIA_FORMAT_MOV);
    }
    void formats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, suffix);
        QFETCH(qint64, format);
        if (format == MEDIA_FORMAT_UNKNOWN)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^RkMediaFormat no RkMediaFormat for")));
        const RkMediaDescriptor descriptor(QFileInfo(QStringLiteral("/d/") + name), RkVideoFrameIndex());
        QCOMPARE(descriptor.fileFormatAsByteArray(), suffix);
        QCOMPARE(static_cast<qint64>(descriptor.mediaFormat().fileFormatEnum()), format);
        QVERIFY(descriptor.hasMediaFormat(RkMediaFormat(static_cast<RkMediaFormatEnum>(format))));
    }

    void refreshSeesNewFile()
    {
        QTemporaryDir dir;
        RkMediaDescriptor descriptor(QDir(dir.path()), QStringLiteral("late.png"), RkVideoFrameIndex());
        QVERIFY(!descriptor.fileInfo().exists());
        QFile file(dir.filePath(QStringLiteral("late.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        descriptor.refresh();
        QVERIFY(descriptor.fileInfo().exists());
    }
};

RK_REGISTER_TEST(TestRkMediaDescriptor)
#include "TestRkMediaDescriptor.moc"
