#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "RkImageLoaderConfig.h"
#include "RkTestRegistry.h"

namespace {
// A fresh configuration read from the file set last; the singleton itself
// reads only once per process.
class ConfigUnderTest : public RkImageLoaderConfig
{
public:
    ConfigUnderTest() = default;
};
} // namespace

class TestRkImageLoaderConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir myDir;

    QString write(const QByteArray& content)
    {
        static int counter = 0;
        const QString path = myDir.filePath(QStringLiteral("imageloader%1.xml").arg(++counter));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        return path;
    }

private Q_SLOTS:
    void values_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("extended");
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("minFactor");
        QTest::newRow("empty root") << QByteArray("<config/>") << 90 << 90 << 0.0;
        QTest::newRow("jpg without attribute") << QByteArray("<c><jpg/></c>") << 90 << 90 << 0.0;
        QTest::newRow("above 100") << QByteArray("<c><jpg compression=\"150\"/></c>") << 100 << 100 << 0.0;
        QTest::newRow("negative") << QByteArray("<c><jpg compression=\"-80\"/></c>") << -80 << 80 << 0.0;
        QTest::newRow("below -100") << QByteArray("<c><jpg compression=\"-300\"/></c>") << -100 << 100 << 0.0;
        // A broken entry must not make every JPEG quality 0.
        QTest::newRow("not a number") << QByteArray("<c><jpg compression=\"high\"/></c>") << 90 << 90 << 0.0;
        QTest::newRow("beyond 32 bits") << QByteArray("<c><jpg compression=\"99999999999\"/></c>") << 90 << 90 << 0.0;
        QTest::newRow("scaling 50") << QByteArray("<c><scaling productionMaxScalePercent=\"50\"/></c>") << 90 << 90 << 0.5;
        QTest::newRow("scaling unlimited")
            << QByteArray("<c><scaling productionMaxScalePercent=\"250\"/><jpg compression=\"75\"/></c>") << 75 << 75 << 2.5;
        QTest::newRow("scaling not a number") << QByteArray("<c><scaling productionMaxScalePercent=\"x\"/></c>") << 90 << 90 << 0.0;
        QTest::newRow("nested elements are not read")
            << QByteArray("<c><inner><jpg compression=\"10\"/></inner></c>") << 90 << 90 << 0.0;
    }
    void values()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, extended);
        QFETCH(int, quality);
        QFETCH(double, minFactor);
        RkImageLoaderConfig::setConfigFile(QFileInfo(write(xml)));
        ConfigUnderTest config;
        QCOMPARE(config.jpgQualityExtended(), extended);
        QCOMPARE(config.jpgQuality(), quality);
        QCOMPARE(config.scalingMinFactor(), minFactor);
        QCOMPARE(config.scalingOption().value(), SCALING_SMOOTH);
    }

    void missingFileWarnsOnceAndKeepsDefaults()
    {
        RkImageLoaderConfig::setConfigFile(QFileInfo(myDir.filePath(QStringLiteral("absent.xml"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^-- file does not exist: .*absent\\.xml$")));
        ConfigUnderTest config;
        QCOMPARE(config.jpgQuality(), 90);
        QVERIFY(config.findDomElement(QStringLiteral("jpg")).isNull());
    }

    void malformedFileWarnsAndKeepsDefaults()
    {
        RkImageLoaderConfig::setConfigFile(QFileInfo(write("<c><jpg compression=\"10\"></c>")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^-- error parsing .*, line 1, column \\d+: ")));
        ConfigUnderTest config;
        QCOMPARE(config.jpgQuality(), 90);
    }

    void singletonReadsOnce()
    {
        RkImageLoaderConfig::setConfigFile(QFileInfo(write("<c><jpg compression=\"33\"/></c>")));
        QCOMPARE(RkImageLoaderConfig::instance()->jpgQuality(), 33);
        RkImageLoaderConfig::setConfigFile(QFileInfo(write("<c><jpg compression=\"44\"/></c>")));
        QCOMPARE(RkImageLoaderConfig::instance()->jpgQuality(), 33);
    }
};

RK_REGISTER_TEST(TestRkImageLoaderConfig)
#include "TestRkImageLoaderConfig.moc"
