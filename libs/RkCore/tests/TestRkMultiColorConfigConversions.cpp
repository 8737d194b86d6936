#include <QColor>
#include <QImage>
#include <QTest>

#include "RkMultiColorConfig.h"
#include "RkTestRegistry.h"

namespace {
QImage singlePixel(const QColor& color, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(1, 1, format);
    image.fill(color);
    return image;
}
} // namespace

class TestRkMultiColorConfigConversions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void configurationSets()
    {
        const QSet<RkMultiColorConfig> classic = RkMultiColorConfig::classicalConfigurations();
        const QSet<RkMultiColorConfig> newer = RkMultiColorConfig::configurations2021();
        QCOMPARE(classic.size(), 36);
        QCOMPARE(newer.size(), 36);
        QVERIFY(classic.contains(RkMultiColorConfig(330, 2)));
        QVERIFY(!classic.contains(RkMultiColorConfig(330, 3)));
        QVERIFY(newer.contains(RkMultiColorConfig(0, 5)));
        QVERIFY(!newer.contains(RkMultiColorConfig(15, 4)));
        QVERIFY(!classic.intersects(newer));
    }

    void classic()
    {
        const QImage result = RkMultiColorConfig(90, 1).convertImage(singlePixel(Qt::red));
        // Hue 90, half the saturation (255 >> 1), the value, opaque.
        QCOMPARE(result.pixel(0, 0), QColor::fromHsv(90, 127, 255).rgba());
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        // Fading 2 keeps a quarter of the saturation; transparency is lost.
        const QImage source = singlePixel(QColor::fromHsv(0, 200, 100, 40));
        const QColor read = QColor::fromRgb(source.pixel(0, 0) | 0xff000000);
        const QImage quarter = RkMultiColorConfig(210, 2).convertImageClassic(source);
        QCOMPARE(quarter.pixel(0, 0), QColor::fromHsv(210, read.hsvSaturation() >> 2, read.value()).rgba());
        QCOMPARE(qAlpha(quarter.pixel(0, 0)), 255);
    }

    void damped2021()
    {
        // The most saturated pixel has saturation 100; fading 4 gives the factor 0.9.
        // (200, 120, 120) has saturation 102 and (200, 160, 160) saturation 51.
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(200, 120, 120));
        image.setPixel(1, 0, qRgb(200, 160, 160));
        QCOMPARE(QColor(200, 120, 120).hsvSaturation(), 102);
        QCOMPARE(QColor(200, 160, 160).hsvSaturation(), 51);
        const QImage result = RkMultiColorConfig(30, 4).convertImage(image);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        // Factor 2^(3 - 4) * 180 / 102: the most saturated pixel gets 90, the other half of it.
        QCOMPARE(result.pixel(0, 0), QColor::fromHsv(30, 90, 200).rgba());
        QCOMPARE(result.pixel(1, 0), QColor::fromHsv(30, 45, 200).rgba());
        // Fading 3 gives the most saturated pixel 180.
        QCOMPARE(RkMultiColorConfig(0, 3).convertImage(image).pixel(0, 0), QColor::fromHsv(0, 180, 200).rgba());
    }

    void invalidConfigurationKeepsTheImage()
    {
        const QImage image = singlePixel(QColor(10, 200, 30, 128));
        QCOMPARE(RkMultiColorConfig(-1, 0).convertImage(image), image);
        QCOMPARE(RkMultiColorConfig::anyMultiColorConfig().convertImage(image), image);
    }

    void narrowSourceKeepsItsFormat()
    {
        QImage image(4, 4, QImage::Format_RGB888);
        image.fill(QColor(Qt::red));
        const QImage result = RkMultiColorConfig(120, 0).convertImage(image);
        QCOMPARE(result.format(), QImage::Format_RGB888);
        QCOMPARE(result.size(), QSize(4, 4));
        QCOMPARE(result.pixel(3, 3), QColor::fromHsv(120, 255, 255).rgba());
    }
};

RK_REGISTER_TEST(TestRkMultiColorConfigConversions)
#include "TestRkMultiColorConfigConversions.moc"
