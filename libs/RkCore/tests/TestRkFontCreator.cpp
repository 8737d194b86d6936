#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include "RkDirectoryConfig.h"
#include "RkFontCreator.h"
#include "RkProgramConfig.h"
#include "RkTestRegistry.h"

class TestRkFontCreator : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir myResources;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(myResources.isValid());
        QVERIFY(QDir(myResources.path()).mkpath("config"));
        QFile file(myResources.filePath("config/default.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<default><defaultDocumentFont family=\"Not Installed Sans\"/></default>");
        file.close();
        QVERIFY(RkDirectoryConfig::instance()->setResourcePath(myResources.path()));
    }

    void configuredFontWinsEvenWhenNotInstalled()
    {
        QCOMPARE(RkFontCreator::instance()->defaultFontFamily(), QString("Not Installed Sans"));
        QCOMPARE(RkFontCreator::instance()->createDefaultFont().family(), QString("Not Installed Sans"));
    }

    void candidatesFollowTheInstalledFamilies()
    {
        const QStringList installed = QFontDatabase::families();
        const QStringList candidates = {"Noto Sans", "Nimbus Sans L", "Nimbus Sans", "URW Chancery L",
                                        "Century Schoolbook L", "Arezzo"};
        QString expected = "helvetica";
        for (const QString& candidate : candidates) {
            if (installed.contains(candidate)) {
                expected = candidate;
                break;
            }
        }
        QCOMPARE(RkFontCreator::instance()->computeDefaultFontFamily(), expected);

        const QString ui = RkFontCreator::instance()->computeDefaultUIFontFamily();
        QVERIFY(installed.contains(ui) || ui == expected);
        QCOMPARE(RkFontCreator::instance()->defaultUIFontFamily(), ui);
    }

    void paintDeviceHasDocumentResolution()
    {
        const QImage& device = RkFontCreator::instance()->defaultPaintDevice();
        QCOMPARE(device.size(), QSize(1, 1));
        QCOMPARE(device.format(), QImage::Format_RGB32);
        QCOMPARE(device.logicalDpiX(), 254);
        QCOMPARE(device.logicalDpiY(), 254);
    }

    void createdFonts()
    {
        const RkFontCreator* creator = RkFontCreator::instance();
        const QFont sized = creator->createFont("Arezzo", 12);
        QCOMPARE(sized.family(), QString("Arezzo"));
        QCOMPARE(sized.pointSize(), 12);
        QCOMPARE(sized.hintingPreference(), QFont::PreferNoHinting);

        const QFont unsized = creator->createFont("Arezzo", 0);
        QCOMPARE(unsized.pointSizeF(), QFont("Arezzo").pointSizeF());
        QCOMPARE(unsized.hintingPreference(), QFont::PreferDefaultHinting);

        QFont source("Arezzo");
        source.setPixelSize(20);
        const QFont copy = creator->createFont(source);
        QCOMPARE(copy.pixelSize(), 20);
        QCOMPARE(copy.hintingPreference(), QFont::PreferNoHinting);
        // Metrics for 254 dots per inch: a 72 point font is an inch high.
        const QFont inch = creator->createFont(QString(), 72);
        QVERIFY(QFontMetricsF(inch).height() > 150);
    }

    void updateDefaultFontFollowsConfiguration()
    {
        QFile file(myResources.filePath("config/default.xml"));
        QVERIFY(file.remove());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- unable to open file: "));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^-- Could not open config file: "));
        RkProgramConfig::instance()->reload();
        // The program configuration keeps the font it read at construction.
        RkFontCreator::instance()->updateDefaultFont();
        QCOMPARE(RkFontCreator::instance()->defaultFontFamily(), QString("Not Installed Sans"));
    }

    void fontSizes()
    {
        QFont pixels;
        pixels.setPixelSize(10);
        RkFontCreator::setFontSize(pixels, 12.7);
        QCOMPARE(pixels.pixelSize(), 12);
        QCOMPARE(RkFontCreator::fontSize(pixels), 12.0);

        QFont points;
        points.setPointSizeF(10);
        RkFontCreator::setFontSize(points, 12.7);
        QCOMPARE(points.pointSizeF(), 12.7);
        QCOMPARE(RkFontCreator::fontSize(points), 12.7);
    }

    void multiplyFontSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank dropped") << "<span style=\"font-size: 12pt;\">a</span>" << 1.5
                                       << "<span style=\"font-size:18pt;\">a</span>";
        QTest::newRow("factor 1 keeps text") << "font-size: 12pt" << 1.0 << "font-size: 12pt";
        QTest::newRow("truncated") << "font-size:10pt" << 0.95 << "font-size:9pt";
        QTest::newRow("two sizes") << "a font-size:9pt b font-size: 12pt c" << 2.0
                                   << "a font-size:18pt b font-size:24pt c";
        QTest::newRow("four digits untouched") << "font-size:1000pt" << 2.0 << "font-size:1000pt";
        QTest::newRow("pixels untouched") << "font-size:12px" << 2.0 << "font-size:12px";
        QTest::newRow("case-sensitive") << "Font-Size:12pt" << 2.0 << "Font-Size:12pt";
        QTest::newRow("grows longer") << "x font-size:99pt y" << 1.5 << "x font-size:148pt y";
    }

    void multiplyFontSizes()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QFETCH(QString, expected);
        QCOMPARE(RkFontCreator::multiplyFontSizes(text, factor), expected);
    }

    void multiplyFontSizesFromManyThreads()
    {
        QList<QString> texts(200, QString("font-size:10pt font-size: 20pt"));
        QtConcurrent::blockingMap(texts, [](QString& text) { text = RkFontCreator::multiplyFontSizes(text, 2); });
        for (const QString& text : texts)
            QCOMPARE(text, QString("font-size:20pt font-size:40pt"));
    }
};

RK_REGISTER_TEST(TestRkFontCreator)
#include "TestRkFontCreator.moc"
