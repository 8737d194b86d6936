#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <lcms2.h>

#include "RkColorProfileConverter.h"
#include "RkColorProfileConverterCmm.h"
#include "RkColorProfileConverterLookupTable.h"
#include "RkTestRegistry.h"

namespace {

QByteArray profileBytes(cmsHPROFILE profile)
{
    cmsMD5computeID(profile);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// An RGB profile with Adobe RGB primaries and the given gamma: different
// gammas make different profiles.
QByteArray rgbProfile(double gamma)
{
    cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    QByteArray bytes = profileBytes(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return bytes;
}

QByteArray greyProfile()
{
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    QByteArray bytes = profileBytes(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    return bytes;
}

// What LittleCMS makes of one colour with that profile, independently of the
// converter.
QRgb reference(const QByteArray& source, QRgb colour)
{
    cmsHPROFILE in = cmsOpenProfileFromMem(source.constData(), static_cast<cmsUInt32Number>(source.size()));
    cmsHPROFILE out = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(in, TYPE_RGB_8, out, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    quint8 rgb[3] = {quint8(qRed(colour)), quint8(qGreen(colour)), quint8(qBlue(colour))};
    quint8 result[3] = {0, 0, 0};
    cmsDoTransform(transform, rgb, result, 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return qRgb(result[0], result[1], result[2]);
}

QImage sample(QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 16, y * 32, 200 - x * 8, 255 - y));
    return image.convertToFormat(format);
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

class TestRkColorProfileConverter : public QObject
{
    Q_OBJECT

    RkColorProfileConverter* converter() { return RkColorProfileConverter::instance(); }

private Q_SLOTS:
    void init()
    {
        converter()->setCacheCapacity(4);
        converter()->resetCache();
    }

    void notConverted_data()
    {
        QTest::addColumn<QByteArray>("icc");
        QTest::addColumn<bool>("adobe");
        QTest::newRow("no profile, no declaration") << QByteArray() << false;
        QTest::newRow("unreadable profile, even with Adobe RGB") << QByteArray("garbage, not a profile") << true;
        QTest::newRow("grey profile") << greyProfile() << false;
    }
    void notConverted()
    {
        QFETCH(QByteArray, icc);
        QFETCH(bool, adobe);
        const QImage image = sample();
        bool converted = true;
        const QImage result = converter()->convert(image, icc, adobe, &converted);
        QVERIFY(!converted);
        QCOMPARE(result, image);
        QCOMPARE(converter()->cachedTableCount(), 0);
    }

    void convertsLikeTheColourModule()
    {
        const QByteArray adobe = rgbProfile(563.0 / 256.0);
        const QImage image = sample();
        bool converted = false;
        const QImage result = converter()->convert(image, adobe, false, &converted);
        QVERIFY(converted);
        QCOMPARE(result.size(), image.size());
        QCOMPARE(result.format(), image.format());
        bool anyChanged = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb in = image.pixel(x, y);
                const QRgb out = result.pixel(x, y);
                QCOMPARE(qAlpha(out), qAlpha(in));
                QVERIFY2(near(out, reference(adobe, in)), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                anyChanged = anyChanged || (out & 0xFFFFFF) != (in & 0xFFFFFF);
            }
        }
        QVERIFY(anyChanged);
    }

    void declaredAdobeUsesBuiltInProfile()
    {
        bool converted = false;
        const QImage result = converter()->convert(sample(), QByteArray(), true, &converted);
        QVERIFY(converted);
        QVERIFY(result != sample());
    }

    void secondConversionUsesTheTable()
    {
        const QByteArray adobe = rgbProfile(2.2);
        const QImage image = sample();
        const qint64 before = converter()->conversionsRun();
        const QImage first = converter()->convert(image, adobe, false, nullptr);
        const qint64 afterFirst = converter()->conversionsRun();
        QVERIFY(afterFirst > before);
        // A byte-identical profile of another photo shares the table.
        const QImage second = converter()->convert(image, QByteArray(adobe), false, nullptr);
        QCOMPARE(converter()->conversionsRun(), afterFirst);
        QCOMPARE(second, first);
        QCOMPARE(converter()->cachedTableCount(), 1);
    }

    void leastRecentlyUsedTableGoes()
    {
        converter()->setCacheCapacity(2);
        const QByteArray p1 = rgbProfile(1.8);
        const QByteArray p2 = rgbProfile(2.0);
        const QByteArray p3 = rgbProfile(2.4);
        const QImage image = sample();
        converter()->convert(image, p1, false, nullptr);
        converter()->convert(image, p2, false, nullptr);
        converter()->convert(image, p1, false, nullptr); // p1 is now the most recent
        converter()->convert(image, p3, false, nullptr); // p2 goes
        QCOMPARE(converter()->cachedTableCount(), 2);
        qint64 before = converter()->conversionsRun();
        converter()->convert(image, p1, false, nullptr);
        QCOMPARE(converter()->conversionsRun(), before);
        converter()->convert(image, p2, false, nullptr);
        QVERIFY(converter()->conversionsRun() > before);
        QCOMPARE(converter()->cachedTableCount(), 2);
    }

    void capacityZeroConvertsWithoutKeeping()
    {
        converter()->setCacheCapacity(0);
        const QImage image = sample();
        bool converted = true;
        const QImage result = converter()->convert(image, rgbProfile(2.2), false, &converted);
        QCOMPARE(converted, true);
        QCOMPARE(converter()->cachedTableCount(), 0);
        QVERIFY(result != image);
    }

    void noTableMeansNotConverted()
    {
        // Without memory for a table nothing is converted: the caller must
        // hear so instead of taking the old colours for converted ones.
        const QByteArray profile = rgbProfile(2.2);
        const QImage image = sample();
        converter()->convert(image, rgbProfile(1.8), false, nullptr);
        QCOMPARE(converter()->cachedTableCount(), 1);
        RkColorProfileConverterLookupTable::refuseAllocations(true);
        bool converted = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no memory for the colour table")));
        const QImage result = converter()->convert(image, profile, false, &converted);
        RkColorProfileConverterLookupTable::refuseAllocations(false);
        QVERIFY(!converted);
        QCOMPARE(result, image);
        // The other tables were let go in the attempt to make room.
        QCOMPARE(converter()->cachedTableCount(), 0);
        converter()->convert(image, profile, false, &converted);
        QVERIFY(converted);
    }

    void formats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("resultFormat");
        QTest::newRow("indexed opaque") << int(QImage::Format_Indexed8) << int(QImage::Format_RGB32);
        QTest::newRow("premultiplied stays") << int(QImage::Format_ARGB32_Premultiplied) << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("rgb888") << int(QImage::Format_RGB888) << int(QImage::Format_RGB32);
        QTest::newRow("rgba8888") << int(QImage::Format_RGBA8888) << int(QImage::Format_ARGB32);
    }
    void formats()
    {
        QFETCH(int, format);
        QFETCH(int, resultFormat);
        QImage image = sample(QImage::Format_RGB32).convertToFormat(static_cast<QImage::Format>(format));
        bool converted = false;
        const QImage result = converter()->convert(image, rgbProfile(2.2), false, &converted);
        QVERIFY(converted);
        QCOMPARE(int(result.format()), resultFormat);
    }

    void cmykInputOfBlack()
    {
        RkColorProfileConverterLookupTable table;
        float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        table.rgbToCmyk(values);
        QCOMPARE(values[0], 0.0f);
        QCOMPARE(values[1], 0.0f);
        QCOMPARE(values[2], 0.0f);
        QCOMPARE(values[3], 1.0f);
        float red[4] = {1.0f, 0.0f, 0.0f, 0.0f};
        table.rgbToCmyk(red);
        QCOMPARE(red[0], 0.0f);
        QCOMPARE(red[1], 1.0f);
        QCOMPARE(red[2], 1.0f);
        QCOMPARE(red[3], 0.0f);
        // A table without memory hands the image back unchanged.
        QCOMPARE(table.convertImage(sample(), nullptr), sample());
    }

    void threadsConvertOneAtATime()
    {
        const QByteArray adobe = rgbProfile(2.2);
        const QImage image = sample();
        const QImage expected = converter()->convert(image, adobe, false, nullptr);
        converter()->resetCache();
        QList<QImage> results(6);
        QList<QThread*> threads;
        for (int i = 0; i < results.size(); ++i) {
            threads.append(QThread::create([&, i] {
                results[i] = converter()->convert(image, i % 2 ? adobe : rgbProfile(2.2), false, nullptr);
                if (i == 3)
                    converter()->resetCache();
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        for (const QImage& result : results)
            QCOMPARE(result, expected);
    }
};

RK_REGISTER_TEST(TestRkColorProfileConverter)
#include "TestRkColorProfileConverter.moc"
